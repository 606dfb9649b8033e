// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program, created once at start in their fixed order and kept for the whole run.

#include "platform/Platform.h"

#include <memory>

class QApplication;
class TAboutBox;
class TForm1;
class TForm2;
class TForm5;
class TForm6;
class TForm7;
class TForm8;

class ProgramWindows {
public:
    // Creates the main window first (its creation runs the start-up checks), then the others, and hides
    // the floating lists and the exit question. The main window gets the windows it opens.
    explicit ProgramWindows(const Platform &platform);
    ~ProgramWindows();

    TForm1 &Form1() const { return *Form1_; }
    TForm2 &Form2() const { return *Form2_; }
    TAboutBox &AboutBox() const { return *AboutBox_; }
    TForm6 &Form6() const { return *Form6_; }
    TForm5 &Form5() const { return *Form5_; }
    TForm7 &Form7() const { return *Form7_; }
    TForm8 &Form8() const { return *Form8_; }

private:
    std::unique_ptr<TForm1> Form1_;
    std::unique_ptr<TForm2> Form2_;
    std::unique_ptr<TAboutBox> AboutBox_;
    std::unique_ptr<TForm6> Form6_;
    std::unique_ptr<TForm5> Form5_;
    std::unique_ptr<TForm7> Form7_;
    std::unique_ptr<TForm8> Form8_;
};

// The whole run: sets the application title, creates the windows, shows the main window and runs the
// event loop, unless a quit was requested during start-up. Returns the program's exit code.
int runProgram(QApplication &application, const Platform &platform);
