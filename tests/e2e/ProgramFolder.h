// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A runnable program folder in a temporary directory: the built help programs and start picture, and a
// catalogue of the test's own (or the delivered one), so no test touches the build's program folder.

#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

class ProgramFolder {
public:
    // Copies the named files of the built program folder.
    explicit ProgramFolder(const std::vector<std::string> &builtFiles);

    std::filesystem::path path() const { return folder_.path().toStdString(); }
    void writeCatalogue(const std::vector<std::string> &lines) const;

private:
    QTemporaryDir folder_;
};
