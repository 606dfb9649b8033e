// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run's state that every command shares: whether the program asked for a connection since it was last
// let go (ConnectionOpenedFlag), where the user's files are, and the switch to reading offline.

#include "platform/UserFiles.h"

#include <filesystem>

class DialUp;
class WebBrowser;

class Session {
public:
    virtual ~Session() = default;
    // ConnectionOpenedFlag: set by every show, cleared when the connection was let go.
    virtual bool connectionOpened() const = 0;
    virtual void setConnectionOpened(bool opened) = 0;
    virtual const UserFiles &userFiles() const = 0;
    // Saved pages are read offline: the browser blocks the network, the connection is hung up and the flag
    // cleared, in that order.
    virtual void goOffline() = 0;

    std::filesystem::path offlineStore() const { return userFiles().offlineStore(); }
};

// The session over the program's browser and dial-up service.
class ProgramSession : public Session {
public:
    ProgramSession(UserFiles userFiles, WebBrowser &browser, DialUp &dialUp);

    bool connectionOpened() const override { return connectionOpened_; }
    void setConnectionOpened(bool opened) override { connectionOpened_ = opened; }
    const UserFiles &userFiles() const override { return userFiles_; }
    void goOffline() override;

private:
    UserFiles userFiles_;
    WebBrowser &browser_;
    DialUp &dialUp_;
    bool connectionOpened_ = false;
};
