// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings: texts under keys, kept across runs. Reading never fails: a value that cannot be read
// is missing. A value that cannot be written is lost unseen; the program works on without it.

#include <QString>

#include <optional>

class UserSettings {
public:
    virtual ~UserSettings() = default;
    // Keys may hold "/" to group them ("Zoom/example.de").
    virtual std::optional<QString> value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;
};
