#include "WebEngineSetup.h"

#include <QByteArray>
#include <QtGlobal>

void prepareWebEngine()
{
    // The engine reads its language from these flags when it starts; without one it follows LANG.
    // A language given there on purpose is kept.
    static const char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    const QByteArray flags = qgetenv(flagsVariable);
    if (flags.contains("--lang="))
        return;
    qputenv(flagsVariable, (flags + " --lang=de").trimmed());
}
