#include "ProgramBrowser.h"

#include "WebEngineBrowser.h"

WebBrowser *lesariumProgramBrowser(QWidget *parent)
{
    return new WebEngineBrowser(parent, QStringLiteral("Lesarium"));
}
