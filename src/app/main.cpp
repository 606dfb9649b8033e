// SPDX-License-Identifier: GPL-3.0-or-later
// Lesarium: German-language newspapers from all over the world.

#include "app/ProgramIcon.h"
#include "app/ProgramWindows.h"
#include "app/Skin.h"
#include "platform/qt/DesktopPlatform.h"
#include "platform/qt/GermanTranslations.h"
#include "platform/qt/LateEngine.h"
#include "widgets/ProgramAccessibility.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char **argv)
{
    // The engine reports its graphics set-up at every start; a user's own QT_LOGGING_RULES still win.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    // The rendering contexts the embedded browser shares with the windows are set up when the engine is loaded,
    // after the title picture shows (LateEngine).
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("lesarium"));
    QApplication::setWindowIcon(ProgramIcon::icon());
    installGermanTranslations(application);
    applySkin(application);
    installProgramAccessibility();
    Platform platform = makeDesktopPlatform();
    platform.createBrowser = lateEngineBrowsers(platform.programDirectory);
    return runProgram(application, platform);
}
