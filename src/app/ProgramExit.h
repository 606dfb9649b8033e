// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the program and releasing the dial-up connection: the hang-up command, and the question at exit
// whether to hang up, asked only while a connection the program asked for may still be up.

#include "platform/UserFiles.h"

#include <functional>

class DialUp;

// What the exit steps need of the main window.
class ProgramExitHost {
public:
    virtual ~ProgramExitHost() = default;
    // ConnectionOpenedFlag: set by every show, cleared when the connection was let go.
    virtual bool connectionOpened() const = 0;
    virtual void setConnectionOpened(bool opened) = 0;
    // Closes a page's open dialog as cancelled and lets no page ask anything more; then runs once the page
    // has that answer.
    virtual void endPageDialogs(const std::function<void()> &then) = 0;
    // Shows the disconnect question modally and returns once an answer closed it.
    virtual void showExitQuestion() = 0;
    // Stops the event loop without closing the main window; the windows are destroyed afterwards.
    virtual void endProgram() = 0;
};

class ProgramExit {
public:
    ProgramExit(ProgramExitHost &host, DialUp &dialUp, UserFiles userFiles);

    // The exit steps, the same for every way of ending the program. Once they ran, a later request (the
    // window closing as the program ends) changes nothing, so the question is asked at most once a run.
    void exit();
    // Clears ConnectionOpenedFlag and asks the system to hang up; harmless without a connection.
    void hangUp();

    bool ending() const { return ending_; }

private:
    ProgramExitHost &host_;
    DialUp &dialUp_;
    UserFiles userFiles_;
    bool ending_ = false;
};
