// SPDX-License-Identifier: GPL-3.0-or-later
// The about box and the help command with the fake platform: one about box however often it is asked for,
// the addresses its buttons hand to the desktop, and the help program started maximised on every use.

#include "MakerAddresses.h"
#include "app/ProgramWindows.h"
#include "app/TAboutBox.h"
#include "app/TForm1.h"
#include "catalogue/widgets/TForm2.h"
#include "fakes/FakePlatform.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

int visibleAboutBoxes()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<TAboutBox *>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

TEST(AboutBox, ShownOnceHoweverOftenItIsAskedForAndHiddenByOk)
{
    FakeProgram program;
    ProgramWindows windows(program.platform());
    windows.Form1().show();
    TAboutBox &about = windows.AboutBox();
    EXPECT_FALSE(about.isVisible());

    windows.Form1().Programmautor1->trigger();
    const QPoint shownAt = about.pos();
    windows.Form1().Programmautor1->trigger();
    windows.Form1().Programmautor1->trigger();
    EXPECT_EQ(visibleAboutBoxes(), 1);
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.pos(), shownAt);

    about.OKButton->click();
    EXPECT_EQ(visibleAboutBoxes(), 0);
    windows.Form1().Programmautor1->trigger();
    EXPECT_EQ(visibleAboutBoxes(), 1);
    EXPECT_TRUE(program.shell->calls.isEmpty());
}

TEST(AboutBox, ButtonsHandTheMakersAddressesToTheDesktopAndStayOpen)
{
    FakeProgram program;
    ProgramWindows windows(program.platform());
    TAboutBox &about = windows.AboutBox();
    about.show();

    about.Button1->click();
    about.Button3->click();
    about.Button2->click();

    // The mail link joins scheme, address and subject without blanks and encodes nothing.
    const QString open = QStringLiteral("open ");
    EXPECT_EQ(program.shell->calls,
        (QStringList { open + QString::fromUtf8(HomepageAddress), open + QString::fromUtf8(ProductPageAddress),
            open + QStringLiteral("mailto:") + QString::fromUtf8(AuthorMailAddress)
                + QStringLiteral("?subject=Zur Lesarium ...") }));
    EXPECT_TRUE(about.isVisible());
}

TEST(AboutBox, LooksAsDesigned)
{
    FakeProgram program;
    ProgramWindows windows(program.platform());
    const TAboutBox &about = windows.AboutBox();

    EXPECT_EQ(about.windowTitle(), QStringLiteral("Lesarium"));
    EXPECT_EQ(about.size(), QSize(407, 383));
    EXPECT_EQ(about.Panel1->size(), QSize(385, 208));
    EXPECT_EQ(about.ProgramIcon->size(), QSize(129, 70));
    EXPECT_FALSE(about.ProgramIcon->pixmap().isNull());
    EXPECT_EQ(about.ProductName->text(), QStringLiteral("Lesarium 1.5 "));
    EXPECT_EQ(about.Version->text(), QStringLiteral("deutschsprachige Zeitungen... Weltweit !"));
    EXPECT_TRUE(about.Version->wordWrap());
    EXPECT_EQ(about.ListBox1->count(), 4);
    EXPECT_FALSE(about.ListBox1->isEnabled());
    EXPECT_TRUE(about.OKButton->isDefault());
    struct ButtonDesign {
        const QPushButton *button;
        QString caption;
        const char *hint;
    };
    for (const ButtonDesign &b : {
             ButtonDesign { about.Button1, QStringLiteral("&Homepage - ") + QString::fromUtf8(HomepageAddress),
                 "Die Homepage der Lesarium besuchen..." },
             ButtonDesign { about.Button3, QStringLiteral("&Produktseite - ") + QString::fromUtf8(ProductPageAddress),
                 "Die spezielle Produktseite der Lesarium besuchen..." },
             ButtonDesign { about.Button2, QStringLiteral("&Email - ") + QString::fromUtf8(AuthorMailAddress),
                 "eine Email an den Autor der Lesarium..." },
             ButtonDesign { about.OKButton, QStringLiteral("&OK"), "Fenster schließen..." },
         }) {
        SCOPED_TRACE(b.caption.toStdString());
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
    }
    // Top to bottom across the whole width, below the panel.
    EXPECT_LT(about.Button1->y(), about.Button3->y());
    EXPECT_LT(about.Button3->y(), about.Button2->y());
    EXPECT_GT(about.Button1->y(), about.Panel1->geometry().bottom());
    EXPECT_EQ(about.Button1->width(), about.Panel1->width());
}

TEST(Help, ToolButtonAndMenuItemStartTheHelpProgramMaximisedOnEveryUse)
{
    FakeProgram program;
    ProgramWindows windows(program.platform());
    TForm1 &form = windows.Form1();
    form.show();

    form.SpeedButton9->click();
    form.Hilfe2->trigger();
    form.SpeedButton9->click();

    const QString start = QStringLiteral("start %1 [] maximized")
                              .arg(QString::fromStdString((program.directory() / "LRhlp1.exe").string()));
    EXPECT_EQ(program.shell->calls, (QStringList { start, start, start }));
}

// Under a program folder whose name is no valid UTF-8 each help program is handed over with the folder's bytes;
// a path made from text would name a folder the user never had.
TEST(Help, EachHelpProgramIsStartedFromTheBytesOfAProgramFolderOfNoValidUtf8)
{
    struct Row {
        const char *name;
        const char *program;
        std::function<void(ProgramWindows &)> ask;
    };
    const Row rows[] = {
        { "main window", "LRhlp1.exe", [](ProgramWindows &windows) { windows.Form1().SpeedButton9->click(); } },
        { "selection editor", "LRhlp2.exe",
            [](ProgramWindows &windows) {
                windows.Form1().SpeedButton12->click();
                windows.Form2().SpeedButton5->click();
            } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FakeProgram program;
        const std::filesystem::path folder = program.directory() / std::string("Zeitungen-\xE4\xFF");
        std::filesystem::create_directories(folder);
        for (const char *name : { "LRhlp1.exe", "LRhlp2.exe" })
            std::ofstream(folder / name) << "";
        Platform platform = program.platform();
        platform.programDirectory = folder;
        {
            ProgramWindows windows(platform);
            windows.Form1().show();
            row.ask(windows);
        }

        EXPECT_EQ(program.shell->programs, std::vector { folder / row.program });
        std::filesystem::remove_all(folder); // Qt's own removal cannot name it
    }
}

} // namespace
