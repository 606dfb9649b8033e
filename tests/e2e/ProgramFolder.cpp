// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include "catalogue/CatalogueFile.h"

ProgramFolder::ProgramFolder(const std::vector<std::string> &builtFiles)
{
    const std::filesystem::path built = LESARIUM_PROGRAM_DIR;
    for (const std::string &name : builtFiles)
        std::filesystem::copy_file(built / name, path() / name);
}

void ProgramFolder::writeCatalogue(const std::vector<std::string> &lines) const
{
    CatalogueFile::write(path() / "LesarDB.lrx", lines);
}
