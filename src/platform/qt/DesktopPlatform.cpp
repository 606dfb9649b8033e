// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopPlatform.h"

#include "DesktopShell.h"
#include "DesktopTrash.h"
#include "KeyQueue.h"
#include "NetworkManagerDialUp.h"
#include "QtDialogs.h"
#include "SystemClock.h"
#include "platform/PathText.h"
#include "platform/SettingsFile.h"
#include "platform/SystemUserFolders.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace {

// The executable's folder as the system's bytes; a detour through QString would spoil a name that is no
// valid UTF-8 and make every file of the program look missing.
std::filesystem::path executableDirectory()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.is_absolute())
        return executable.parent_path();
    return pathOfText(QCoreApplication::applicationDirPath());
}

} // namespace

Platform makeDesktopPlatform()
{
    Platform platform;
    // NetworkManager lives on the system bus; without that bus there is nothing to dial through.
    const QDBusConnection systemBus = QDBusConnection::systemBus();
    if (systemBus.isConnected())
        platform.dialUp = std::make_shared<NetworkManagerDialUp>(systemBus);
    else
        platform.dialUp = std::make_shared<NoDialUp>();
    platform.shell = std::make_shared<DesktopShell>();
    platform.quitRequest = std::make_shared<QuitRequest>();
    platform.dialogs = std::make_shared<QtDialogs>(platform.quitRequest);
    platform.clock = std::make_shared<SystemClock>();
    platform.keystrokes = std::make_shared<KeyQueue>();
    platform.programDirectory = executableDirectory();
    platform.userFolders = std::make_shared<SystemUserFolders>();
    platform.settings = std::make_shared<SettingsFile>(SettingsFile::in(platform.userFolders->configHome()));
    platform.trash = std::make_shared<DesktopTrash>();
    return platform;
}
