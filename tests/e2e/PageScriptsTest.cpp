// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts the engine runs in pages: every script of the source folder is built in as written, and the
// function a script defines gets the values given to it as they are, whatever characters they hold.

#include "platform/qt/PageScripts.h"

#include "EventWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <gtest/gtest.h>

namespace {

class ConsolePage : public QWebEnginePage {
public:
    QStringList messages;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int, const QString &) override
    {
        messages << message;
    }
};

TEST(PageScripts, EveryScriptOfTheSourceFolderIsBuiltInAsWritten)
{
    const QDir folder(QStringLiteral(LESARIUM_SOURCE_DIR "/src/platform/qt/scripts"));
    const QStringList names = folder.entryList({ QStringLiteral("*.js") }, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(pageScript(QFileInfo(name).completeBaseName()), QString::fromUtf8(file.readAll()))
            << name.toStdString();
    }
}

TEST(PageScripts, AFunctionGetsItsValuesAsTheyAreAndRunsNoneOfThem)
{
    ConsolePage page;
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setHtml(QStringLiteral("<html><body></body></html>"));
    ASSERT_TRUE(waitUntil([&loaded] { return !loaded.isEmpty(); }));

    // The script writes its first value to the console.
    const QStringList values = { QStringLiteral("'); console.debug('eingeschleust'); ('"),
        QStringLiteral("\"\\\n</script>\u2028 Grüße %1"), QStringLiteral("*/ \\u0041 ${window}") };
    for (const QString &value : values) {
        page.runJavaScript(pageScriptCall(u"announce-document", u"announceDocument", { value, QStringLiteral("-") }),
            QWebEngineScript::ApplicationWorld);
    }
    ASSERT_TRUE(waitUntil([&page, &values] { return page.messages.size() >= values.size(); }));
    EXPECT_EQ(page.messages.join(u'|').toStdString(), values.join(u'|').toStdString());
}

} // namespace
