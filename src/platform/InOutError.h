// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file could not be opened, read, written or closed.

#include <stdexcept>
#include <string>

class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
