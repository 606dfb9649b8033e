// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom in the real main window with the fake browser: the three items of "Anzeige" with their keys, pressed
// with the focus in the browser, step the browser's zoom; the zoom is kept per site in the user's settings and
// given to every page of that site, also in a new window; Ctrl and the mouse wheel go the same way.

#include "app/TForm1.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

class ZoomDriver : public FakeProgramWindow {
public:
    ZoomDriver() { open(); }

    // A new main window on the same program folder and settings, as after a restart of the program.
    void open()
    {
        openWindow();
        QApplication::setActiveWindow(form.get());
    }

    QAction *item(const char *name) const { return form->findChild<QAction *>(QString::fromLatin1(name)); }
    double zoom() const { return browser->zoomFactor(); }
    std::optional<QString> remembered(const char *site) const
    {
        return program.settings->value(QStringLiteral("Zoom/") + QString::fromLatin1(site));
    }
    void show(const char *url) const { browser->playLoad(QString::fromLatin1(url)); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(form->WebBrowser1View, key, modifiers);
    }
};

TEST(PageZoom, TheAnzeigeMenuHoldsTheThreeItemsWithTheirKeys)
{
    ZoomDriver d;
    const struct {
        const char *name, *caption;
        QList<QKeySequence> keys;
    } rows[] = {
        { "zoomIn", "V&ergrößern", { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) } },
        { "zoomOut", "Ver&kleinern", { QKeySequence(Qt::CTRL | Qt::Key_Minus) } },
        { "zoomReset", "&Originalgröße", { QKeySequence(Qt::CTRL | Qt::Key_0) } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QAction *action = d.item(row.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->shortcuts(), row.keys);
        EXPECT_EQ(action->parent(), d.form->Anzeige1);
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    }
    // The menu shows the keys of a German keyboard's plus and minus.
    EXPECT_EQ(d.item("zoomIn")->shortcut().toString(QKeySequence::PortableText), QStringLiteral("Ctrl++"));
}

TEST(PageZoom, TheItemsWaitForTheFirstPageAndThenStay)
{
    ZoomDriver d;
    for (const char *name : { "zoomIn", "zoomOut", "zoomReset" })
        EXPECT_FALSE(d.item(name)->isEnabled()) << name << " before any page";
    d.press(Qt::Key_Plus);
    d.browser->playZoomWheel(1);
    EXPECT_DOUBLE_EQ(d.zoom(), 1);

    d.browser->playBeforeNavigate(QStringLiteral("http://a.example/"));
    EXPECT_FALSE(d.item("zoomIn")->isEnabled()) << "no page shown yet";
    d.browser->playNavigateComplete(QStringLiteral("http://a.example/"));
    for (const char *name : { "zoomIn", "zoomOut", "zoomReset" })
        EXPECT_TRUE(d.item(name)->isEnabled()) << name << " once a page is shown";

    // The page stays on screen after a restart and while the next one loads.
    d.form->Neustart1->trigger();
    d.browser->playBeforeNavigate(QStringLiteral("http://b.example/"));
    for (const char *name : { "zoomIn", "zoomOut", "zoomReset" })
        EXPECT_TRUE(d.item(name)->isEnabled()) << name << " after restart";
}

struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    double zoom;
};

class PageZoomKeys : public testing::TestWithParam<KeyCase> { };

TEST_P(PageZoomKeys, WithTheFocusInTheBrowserStepTheZoom)
{
    ZoomDriver d;
    d.show("http://a.example/");
    d.form->WebBrowser1View->setFocus();
    d.press(GetParam().key, GetParam().modifiers);
    EXPECT_DOUBLE_EQ(d.zoom(), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Keyboards, PageZoomKeys,
    testing::Values(KeyCase { "CtrlPlus", Qt::Key_Plus, Qt::ControlModifier, 1.1 },
        KeyCase { "CtrlEqual", Qt::Key_Equal, Qt::ControlModifier, 1.1 },
        KeyCase { "CtrlKeypadPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1.1 },
        KeyCase { "CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, 0.9 },
        KeyCase { "CtrlKeypadMinus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 0.9 },
        KeyCase { "PlusWithoutCtrl", Qt::Key_Plus, Qt::NoModifier, 1 }),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST(PageZoom, EachSiteKeepsItsZoomAcrossPagesAndRestarts)
{
    ZoomDriver d;
    d.show("http://a.example/1");
    d.press(Qt::Key_Plus);
    d.press(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(d.zoom(), 1.25);
    EXPECT_EQ(d.remembered("a.example"), QStringLiteral("1.25"));

    d.show("http://b.example/");
    EXPECT_DOUBLE_EQ(d.zoom(), 1) << "another site has its own size";
    d.press(Qt::Key_Minus);
    EXPECT_EQ(d.remembered("b.example"), QStringLiteral("0.9"));

    d.show("http://a.example/2");
    EXPECT_DOUBLE_EQ(d.zoom(), 1.25);

    d.open();
    d.show("http://a.example/3");
    EXPECT_DOUBLE_EQ(d.zoom(), 1.25) << "after a restart";
    d.press(Qt::Key_0);
    EXPECT_DOUBLE_EQ(d.zoom(), 1);
    EXPECT_EQ(d.remembered("a.example"), std::nullopt);
    d.show("http://b.example/");
    EXPECT_DOUBLE_EQ(d.zoom(), 0.9) << "the other site keeps its zoom";
}

// The zoom is kept under the host alone: the same site on another port shares it, and local files, which have no
// host, share one of their own.
TEST(PageZoom, TheSiteIsTheHostWhateverThePortAndLocalFilesAreOneSite)
{
    ZoomDriver d;
    d.show("http://a.example:8080/1");
    d.press(Qt::Key_Plus);
    EXPECT_EQ(d.remembered("a.example"), QStringLiteral("1.1"));
    d.show("http://a.example/2");
    EXPECT_DOUBLE_EQ(d.zoom(), 1.1);

    d.show("file:///home/leser/lesarium/offline/Land-Nord/a.htm");
    EXPECT_DOUBLE_EQ(d.zoom(), 1);
    d.press(Qt::Key_Minus);
    EXPECT_EQ(d.remembered("local files"), QStringLiteral("0.9"));
    d.show("file:///home/leser/lesarium/offline/Land-Sued/b.htm");
    EXPECT_DOUBLE_EQ(d.zoom(), 0.9);
}

TEST(PageZoom, TheMenuItemsDoWhatTheKeysDo)
{
    ZoomDriver d;
    d.show("http://a.example/");
    d.item("zoomIn")->trigger();
    EXPECT_DOUBLE_EQ(d.zoom(), 1.1);
    d.item("zoomOut")->trigger();
    d.item("zoomOut")->trigger();
    EXPECT_DOUBLE_EQ(d.zoom(), 0.9);
    d.item("zoomReset")->trigger();
    EXPECT_DOUBLE_EQ(d.zoom(), 1);
    EXPECT_EQ(d.remembered("a.example"), std::nullopt);
}

TEST(PageZoom, TheWheelWithCtrlStepsThroughTheSameLevelsAndIsRemembered)
{
    ZoomDriver d;
    d.show("http://a.example/");
    d.browser->playZoomWheel(3);
    EXPECT_DOUBLE_EQ(d.zoom(), 1.5);
    d.browser->playZoomWheel(-1);
    EXPECT_DOUBLE_EQ(d.zoom(), 1.25);
    EXPECT_EQ(d.remembered("a.example"), QStringLiteral("1.25"));
    d.show("http://a.example/weiter");
    EXPECT_DOUBLE_EQ(d.zoom(), 1.25);
}

TEST(PageZoom, AValueThatIsNoZoomShowsTheOwnSizeAndIsReplacedByTheNextChoice)
{
    ZoomDriver d;
    d.program.settings->values[QStringLiteral("Zoom/a.example")] = QStringLiteral("riesig");
    d.show("http://a.example/");
    EXPECT_DOUBLE_EQ(d.zoom(), 1);
    d.press(Qt::Key_Plus);
    EXPECT_EQ(d.remembered("a.example"), QStringLiteral("1.1"));
}

} // namespace
