// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the program and releasing the dial-up connection: the hang-up command, and the question at exit
// whether to hang up, asked only while a connection the program asked for may still be up.

class DialUp;
class Session;
class WebBrowser;

// What the exit steps need of the main window.
class ProgramExitHost {
public:
    virtual ~ProgramExitHost() = default;
    // Shows the disconnect question modally and returns once an answer closed it.
    virtual void showExitQuestion() = 0;
    // Stops the event loop without closing the main window; the windows are destroyed afterwards.
    virtual void endProgram() = 0;
};

class ProgramExit {
public:
    // A page's open dialog in the browser closes first.
    ProgramExit(ProgramExitHost &window, Session &session, WebBrowser &browser, DialUp &dialUp);

    // The exit steps, the same for every way of ending the program. Once they ran, a later request (the
    // window closing as the program ends) changes nothing, so the question is asked at most once a run.
    void exit();
    // Clears ConnectionOpenedFlag and asks the system to hang up; harmless without a connection.
    void hangUp();

    bool ending() const { return ending_; }

private:
    ProgramExitHost &window_;
    Session &session_;
    WebBrowser &browser_;
    DialUp &dialUp_;
    bool ending_ = false;
};
