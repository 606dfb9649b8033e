// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the README's picture of the main window: the delivered catalogue with one German group opened
// and a sample newspaper page, served on 127.0.0.1, shown in the browser. Runs the real program parts
// under an X display. Usage: readme-screenshot OUTPUT.png

#include "app/ProgramIcon.h"
#include "app/ProgramWindows.h"
#include "app/Skin.h"
#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "e2e/EventWait.h"
#include "e2e/LocalHttpServer.h"
#include "e2e/ProgramFolder.h"
#include "fakes/CatalogueLines.h"
#include "fakes/StatusTexts.h"
#include "platform/Ansi.h"
#include "platform/qt/GermanTranslations.h"
#include "platform/qt/RealPlatform.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace {

QTreeWidgetItem *child(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &text)
{
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int index = 0; index < count; ++index) {
        QTreeWidgetItem *item = parent ? parent->child(index) : tree->topLevelItem(index);
        if (item->text(0).trimmed() == text)
            return item;
    }
    return nullptr;
}

TForm1 *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TForm1 *>(widget); form && form->isVisible())
            return form;
    }
    return nullptr;
}

bool failed(const char *step)
{
    std::fprintf(stderr, "readme-screenshot: %s\n", step);
    return false;
}

// Opens Deutschland / Überregional, shows the sample paper and saves the window's picture.
bool photograph(const QUrl &page, const QString &output)
{
    TForm1 *form = nullptr;
    if (!waitUntil([&form] { return (form = mainWindow()) && form->StatusBar1->currentMessage() == StatusComplete; }))
        return failed("the start page did not load");
    QTreeWidget *tree = form->TreeView1;
    QTreeWidgetItem *country = child(tree, nullptr, QStringLiteral("Deutschland"));
    if (!country)
        return failed("no node Deutschland");
    tree->expandItem(country);
    QTreeWidgetItem *group = child(tree, country, QStringLiteral("Überregional"));
    if (!group)
        return failed("no node Überregional");
    tree->expandItem(group);
    QTreeWidgetItem *paper = child(tree, group, QStringLiteral("Beispielzeitung"));
    if (!paper)
        return failed("no node Beispielzeitung");
    tree->setCurrentItem(paper);
    form->SpeedButton3Click();
    // The tree's choice already wrote the address; the page counts once it has completed.
    if (!waitUntil([form, page] {
            return form->StatusBar1->currentMessage() == StatusComplete && form->navigation().history.HistoryCount == 1
                && form->Edit1->text() == page.toString();
        }))
        return failed("the sample page did not load");
    settle(1500); // let the page paint completely before the picture is taken
    return form->grab().save(output) || failed("the picture could not be written");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: readme-screenshot AUSGABE.png\n");
        return 2;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    installGermanTranslations(application);
    applySkin(application);
    QApplication::setWindowIcon(ProgramIcon::icon());

    LocalHttpServer server;
    QFile sample(QStringLiteral(LESARIUM_SOURCE_DIR "/tests/screenshot/Beispielzeitung.html"));
    if (!sample.open(QIODevice::ReadOnly))
        return 1;
    server.setPage(QStringLiteral("/"), sample.readAll());

    const ProgramFolder folder({ "LRhlp1.exe", "LRhlp2.exe", "erde.jpg" });
    std::vector<std::string> lines = CatalogueFile::read(std::filesystem::path(LESARIUM_PROGRAM_DIR) / "LesarDB.lrx");
    lines.push_back(catalogueLine(Ansi::fromUnicode(QStringLiteral("Deutschland")),
        Ansi::fromUnicode(QStringLiteral("Überregional")), "Beispielzeitung",
        server.url(QStringLiteral("/")).toString().toStdString()));
    folder.writeCatalogue(lines);

    Platform platform = makeRealPlatform();
    platform.programDirectory = folder.path();
    const QString output = QString::fromLocal8Bit(argv[1]);
    bool saved = false;
    // The windows are built inside runProgram and may run events meanwhile; the pictures are taken once
    // the main window shows, and the end is asked for until the program's own event loop takes it.
    bool started = false, done = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, qApp, [&] {
        if (done)
            QCoreApplication::exit(0);
        if (started || !mainWindow())
            return;
        started = true;
        saved = photograph(server.url(QStringLiteral("/")), output);
        done = true;
    });
    driver.start(100);
    runProgram(application, platform);
    if (!saved)
        std::fprintf(stderr, "Das Bild konnte nicht aufgenommen werden.\n");
    return saved ? 0 : 1;
}
