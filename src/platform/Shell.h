// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands addresses and program files to the desktop. Results are not reported.

#include <QString>
#include <QStringList>

#include <filesystem>

class Shell {
public:
    enum class ShowMode { Normal, Maximized };

    virtual ~Shell() = default;
    // A web or mail address, opened by the program the desktop chooses for it.
    virtual void openAddress(const QString &address) = 0;
    // Starts a program file as a process of its own; arguments are passed as they are, never through a shell.
    // The program is named by its path's bytes, which stay as they are even where they are no valid text.
    virtual void startProgram(const std::filesystem::path &program, const QStringList &arguments, ShowMode mode) = 0;
};
