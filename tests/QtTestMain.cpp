// Test entry for tests that need a QApplication: one for the whole run, made after the flags are read.
// Each test program sets the platform it runs on itself, so it runs the same from ctest and by hand.

#include <QApplication>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

void prepareTestEnvironment()
{
    qputenv("QT_QPA_PLATFORM", LESARIUM_TEST_QPA);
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
    prepareTestEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
