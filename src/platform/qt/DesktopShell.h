// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands addresses to the desktop's programs and starts program files as processes of their own.

#include "platform/Shell.h"

class DesktopShell : public Shell {
public:
    void openAddress(const QString &address) override;
    // A maximised start asks the program for it with the argument "--maximized". The program is started from
    // its path's bytes, so a program folder whose name is no valid UTF-8 still finds it.
    void startProgram(const std::filesystem::path &program, const QStringList &arguments, ShowMode mode) override;
};
