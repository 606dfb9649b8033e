// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings in one text file of the user's config folder ("lesarium/lesarium.conf" in
// $XDG_CONFIG_HOME), written whole on each change through a temporary file, so a crash never leaves half a file.

#include "UserSettings.h"

#include <filesystem>

class SettingsFile : public UserSettings {
public:
    explicit SettingsFile(std::filesystem::path file);

    // The settings file inside the given config folder.
    static std::filesystem::path in(const std::filesystem::path &configHome);

    // Missing when the file cannot be read or the value is no single text.
    std::optional<QString> value(const QString &key) const override;
    // A file that cannot be read (a folder in its place, no permission) is left as it is. Lines of the file that
    // are not understood are dropped when it is written.
    void setValue(const QString &key, const QString &value) override;
    void remove(const QString &key) override;

private:
    std::filesystem::path file_;
};
