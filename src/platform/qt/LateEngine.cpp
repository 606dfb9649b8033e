// SPDX-License-Identifier: GPL-3.0-or-later
#include "LateEngine.h"

#include "ProgramBrowser.h"
#include "platform/PathText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QSplashScreen>

#include <cstdlib>
#include <dlfcn.h>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

using BrowserEntry = WebBrowser *(*)(QWidget *parent);

QOpenGLContext *sharedContext = nullptr;

void dropSharedContext()
{
    qt_gl_set_global_share_context(nullptr);
    delete sharedContext;
    sharedContext = nullptr;
}

// The engine draws its pages in rendering contexts shared with the windows. Set before the application object,
// the attribute makes Qt create the shared context there, before any window could show; here it is made just
// before the engine is loaded, as the engine does itself when it is loaded after the application object.
void shareRenderingContexts()
{
    // Widgets that move to another window (the browser's view in fullscreen) keep their rendering context
    // when the attribute is set. Set this late, Qt warns about it, as it does when the engine sets it itself;
    // that one warning is left out.
    static QtMessageHandler otherMessages = nullptr;
    otherMessages = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("AA_ShareOpenGLContexts")))
            otherMessages(type, context, text);
    });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(otherMessages);
    sharedContext = new QOpenGLContext;
    sharedContext->setFormat(QSurfaceFormat::defaultFormat());
    sharedContext->create();
    qt_gl_set_global_share_context(sharedContext);
    qAddPostRoutine(dropSharedContext);
}

[[noreturn]] void endForMissingEngine(const std::filesystem::path &module, const char *reason)
{
    // The title picture stays on top of other windows; the message must not be left behind it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QSplashScreen *>(window))
            window->hide();
    }
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(),
        QStringLiteral("Die Programmdatei %1 fehlt oder lässt sich nicht laden:\n%2")
            .arg(displayText(module), QString::fromLocal8Bit(reason)));
    std::exit(EXIT_FAILURE);
}

BrowserEntry loadEngine(const std::filesystem::path &programDirectory)
{
    shareRenderingContexts();
    const std::filesystem::path module = programDirectory / "lesarium-engine.so";
    void *handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        endForMissingEngine(module, dlerror());
    auto entry = reinterpret_cast<BrowserEntry>(dlsym(handle, ProgramBrowserEntry));
    if (!entry)
        endForMissingEngine(module, dlerror());
    return entry;
}

} // namespace

decltype(Platform::createBrowser) lateEngineBrowsers(const std::filesystem::path &programDirectory)
{
    return [programDirectory](QWidget *parent) {
        // Loaded once for the whole run, whichever copy of the platform asks first.
        static const BrowserEntry entry = loadEngine(programDirectory);
        return std::unique_ptr<WebBrowser>(entry(parent));
    };
}
