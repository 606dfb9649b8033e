// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "PathText.h"

#include <QSettings>
#include <QVariant>

#include <functional>

namespace {

// Runs the change on the file and writes it back; nothing when the file cannot be read.
void change(const std::filesystem::path &file, const std::function<void(QSettings &)> &step)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    QSettings settings(displayText(file), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return;
    step(settings);
    settings.sync();
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path file)
    : file_(std::move(file))
{
}

std::filesystem::path SettingsFile::in(const std::filesystem::path &configHome)
{
    return configHome / "lesarium" / "lesarium.conf";
}

std::optional<QString> SettingsFile::value(const QString &key) const
{
    const QSettings settings(displayText(file_), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void SettingsFile::setValue(const QString &key, const QString &value)
{
    change(file_, [&key, &value](QSettings &settings) { settings.setValue(key, value); });
}

void SettingsFile::remove(const QString &key)
{
    change(file_, [&key](QSettings &settings) { settings.remove(key); });
}
