// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for tests that need a QApplication: one for the whole run, made after the flags are read.
// Each test program sets the platform it runs on itself, so it runs the same from ctest and by hand.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The browser's stored cookies and cache and the program's settings go to a folder of the test run, never to
// the user's.
void prepareTestEnvironment(const QTemporaryDir &home)
{
    qputenv("QT_QPA_PLATFORM", LESARIUM_TEST_QPA);
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
#ifdef LESARIUM_TEST_WEBENGINE
    // Tests run as root on the build machines, where the engine's sandbox cannot start; the program
    // itself never switches it off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
        "--disable-gpu --disable-background-networking --disable-component-update --no-first-run");
#endif
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    const QTemporaryDir home;
    prepareTestEnvironment(home);
#ifdef LESARIUM_TEST_WEBENGINE
    // Only the engine draws through OpenGL: a shared context made for the window tests would load the system's
    // GL driver from the offscreen platform whenever a display is set.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
