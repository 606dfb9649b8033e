// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenu.h"

#include "commands/widgets/CommandIcon.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

void buildMainMenu(QMenuBar *menuBar, TForm1Controls &controls, MainCommandControls &commands)
{
    controls.MainMenu1 = menuBar;
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    for (const MainMenuSpec &menuSpec : mainMenus()) {
        QMenu *menu = menuBar->addMenu(QString::fromUtf8(menuSpec.caption));
        menu->setObjectName(QString::fromLatin1(menuSpec.name));
        controls.*menuSpec.control = menu;
        for (CommandControls &row : commands.rows()) {
            const MenuItemSpec &item = row.entry->item;
            if (!item.name || item.menu != menuSpec.menu)
                continue;
            if (item.separatorBefore)
                menu->addSeparator();
            QAction *action = menu->addAction(commandIcon(row.entry->picture), QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            action->setEnabled(item.enabledInDesign);
            if (item.hasShortcut()) {
                QList<QKeySequence> keys { QKeySequence(item.shortcut) };
                for (const QKeyCombination key : item.moreShortcuts)
                    keys << QKeySequence(key);
                action->setShortcuts(keys);
                // The browser view holds the focus most of the time; the keys work anywhere in the main window.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            row.action = action;
            if (item.control)
                controls.*item.control = action;
        }
    }
}
