// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings in memory, for tests that need no settings file.

#include "platform/UserSettings.h"

#include <map>

class FakeUserSettings : public UserSettings {
public:
    std::optional<QString> value(const QString &key) const override
    {
        const auto entry = values.find(key);
        return entry == values.end() ? std::nullopt : std::optional<QString>(entry->second);
    }
    void setValue(const QString &key, const QString &value) override { values[key] = value; }
    void remove(const QString &key) override { values.erase(key); }
    std::map<QString, QString> values;
};
