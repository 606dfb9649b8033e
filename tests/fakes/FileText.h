// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file as the tests compare it: its bytes, unchanged.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// Nothing when the file cannot be opened.
inline std::optional<std::string> fileContent(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Empty when the file cannot be opened.
inline std::string fileText(const std::filesystem::path &file)
{
    return fileContent(file).value_or(std::string());
}
