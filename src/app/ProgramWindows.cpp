// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindows.h"

#include "TAboutBox.h"
#include "TForm1.h"
#include "TForm7.h"
#include "catalogue/widgets/TForm2.h"
#include "tools/widgets/OfflineSearch.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"
#include "tools/widgets/TForm8.h"

#include <QApplication>

ProgramWindows::ProgramWindows(const Platform &platform)
    : Form1_(std::make_unique<TForm1>(platform))
    , Form2_(std::make_unique<TForm2>(platform, Form1_->selectionEditorRoles()))
    , AboutBox_(std::make_unique<TAboutBox>(platform.shell))
    , Form6_(std::make_unique<TForm6>())
    , Form5_(std::make_unique<TForm5>())
    , Form7_(std::make_unique<TForm7>(*platform.dialUp, platform.userFiles(), Form1_->handlerGuard()))
    , Form8_(std::make_unique<TForm8>())
{
    Form1_->setSelectionEditor(Form2_.get());
    Form1_->attachListWindows(*Form6_, *Form5_);
    Form6_->hide();
    Form5_->hide();
    Form7_->hide();
    Form1_->setExitQuestion(Form7_.get());
    Form1_->setAboutBox(AboutBox_.get());
    Form1_->offlineSearch().setResultWindow(Form8_.get());
}

ProgramWindows::~ProgramWindows()
{
    Form1_->offlineSearch().setResultWindow(nullptr);
}

int runProgram(QApplication &application, const Platform &platform)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lesarium 1.5"));
    ProgramWindows windows(platform);
    windows.Form1().show();
    windows.Form1().activateWindow();
    if (platform.quitRequest->requested())
        return 0;
    return application.exec();
}
