// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a path becomes text and a file: address, the one rule for each. A path is the system's bytes; Qt's text
// is UTF-8, which cannot carry every byte: name bytes that are no valid UTF-8 show as U+FFFD.

#include <QString>

#include <filesystem>

// The path as text: what the user reads, and what Qt's file functions and dialogs take.
QString displayText(const std::filesystem::path &path);

// Whether the display text gives back exactly the path's bytes, so that the text, typed or handed on, names this
// path and no other.
bool displaysExactly(const std::filesystem::path &path);

// The path a text names: its UTF-8 bytes.
std::filesystem::path pathOfText(const QString &text);

// The file: address of an absolute path; every byte other than a letter, digit, "/" or one of "-._~" is
// percent-encoded, so the browser opens exactly those bytes, also for a name that is no valid UTF-8.
QString fileAddress(const std::filesystem::path &path);
