// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainToolBar.h"

#include "commands/widgets/CommandIcon.h"
#include "widgets/ToolButtonLook.h"

#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include <array>
#include <limits>

namespace {

constexpr int ButtonWidth = 40;
constexpr int ButtonHeight = 31;
constexpr int ButtonTop = 3;

// Left edge of each button place, and of each separator, in the window's client area.
constexpr std::array<int, 18> ButtonLeft
    = { 4, 44, 84, 124, 164, 204, 256, 296, 336, 376, 416, 456, 512, 552, 600, 648, 698, 738 };
constexpr std::array<int, 5> SeparatorLeft = { 248, 504, 594, 642, 690 };

QToolButton *makeButton(QWidget *panel, const CommandSpec &design)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(design.button.name));
    button->setGeometry(
        ButtonLeft.at(static_cast<std::size_t>(design.button.place)), ButtonTop, ButtonWidth, ButtonHeight);
    setRaisedLook(button, false);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(commandIcon(design.picture));
    button->setIconSize(QSize(22, 22));
    setHint(button, QString::fromUtf8(design.button.hint));
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(design.button.enabledInDesign);
    return button;
}

QWidget *makeSeparator(QWidget *surface, const char *name, int left)
{
    auto *separator = new QFrame(surface);
    separator->setObjectName(QString::fromLatin1(name));
    separator->setGeometry(left, 5, 4, 31);
    separator->setAutoFillBackground(true);
    QPalette palette = separator->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    separator->setPalette(palette);
    return separator;
}

} // namespace

void buildMainToolBar(QWidget *surface, TForm1Controls &controls, MainCommandControls &commands)
{
    auto *panel = new QFrame(surface);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    controls.Panel2 = panel;

    // Made left to right, so that the panel's children stand in the order the user sees.
    for (int place = 0; place < static_cast<int>(ButtonLeft.size()); ++place) {
        for (CommandControls &row : commands.rows()) {
            if (!row.entry->button.name || row.entry->button.place != place)
                continue;
            row.button = makeButton(panel, *row.entry);
            if (row.entry->button.control)
                controls.*row.entry->button.control = row.button;
        }
    }

    controls.Edit1 = new QLineEdit(panel);
    controls.Edit1->setObjectName(QStringLiteral("Edit1"));
    controls.Edit1->setVisible(false);
    // Page addresses can be far longer than a line edit's usual limit; a cut one would show another page.
    controls.Edit1->setMaxLength(std::numeric_limits<int>::max());

    controls.Panel3 = makeSeparator(surface, "Panel3", SeparatorLeft[0]);
    controls.Panel4 = makeSeparator(surface, "Panel4", SeparatorLeft[1]);
    controls.Panel5 = makeSeparator(surface, "Panel5", SeparatorLeft[2]);
    controls.Panel6 = makeSeparator(surface, "Panel6", SeparatorLeft[3]);
    controls.Panel7 = makeSeparator(surface, "Panel7", SeparatorLeft[4]);
}
