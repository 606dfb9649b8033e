#include "RealPlatform.h"

#include "DesktopPlatform.h"
#include "ProgramBrowser.h"

Platform makeRealPlatform()
{
    Platform platform = makeDesktopPlatform();
    platform.createBrowser
        = [](QWidget *parent) { return std::unique_ptr<WebBrowser>(lesariumProgramBrowser(parent)); };
    return platform;
}
