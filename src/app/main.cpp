// Lesarium: German-language newspapers from all over the world.

#include "app/ProgramWindows.h"
#include "app/Skin.h"
#include "platform/qt/GermanTranslations.h"
#include "platform/qt/RealPlatform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The embedded browser shares its rendering contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    installGermanTranslations(application);
    applySkin(application);
    return runProgram(application, makeRealPlatform());
}
