// SPDX-License-Identifier: GPL-3.0-or-later
// The rooms below the application shell never reach up into it: no source file of the catalogue, browsing,
// page tools, command table, shared widgets or platform includes a header of app/.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(DependencyDirection, NothingBelowAppIncludesFromApp)
{
    const std::filesystem::path sources = std::filesystem::path(LESARIUM_SOURCE_DIR) / "src";
    std::vector<std::string> offenders;
    int files = 0;
    for (const char *room : { "catalogue", "browsing", "tools", "platform", "commands", "widgets" }) {
        if (!std::filesystem::exists(sources / room))
            continue;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(sources / room)) {
            if (!entry.is_regular_file())
                continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                if (line.rfind("#include", 0) == 0 && line.find("\"app/") != std::string::npos)
                    offenders.push_back(entry.path().lexically_relative(sources).string() + ": " + line);
            }
        }
    }
    EXPECT_GT(files, 20);
    EXPECT_EQ(offenders, std::vector<std::string> {});
}

} // namespace
