// SPDX-License-Identifier: GPL-3.0-or-later
// The page folder of a download from any tree path: the name holds no separator and no blank, and the
// folder is made inside the store or refused with an error; nothing is ever made beside the store, and the
// working directory stays.
//
// Input: the tree path text as UTF-8.

#include "FuzzCheck.h"
#include "FuzzFiles.h"
#include "platform/InOutError.h"
#include "tools/PageDownloadRules.h"

#include <QString>

#include <cstdint>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::size_t entriesIn(const fs::path &folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const fs::directory_entry &entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

void checkMadeInsideStore(const fs::path &store, const QString &name)
{
    static const fs::path start = fs::current_path();
    fs::path made;
    try {
        made = preparePageFolder(store, name);
    } catch (const StoreFolderError &) {
    } catch (const InOutError &) {
    }
    fuzzCheck(fs::current_path() == start, "the working directory stays");
    fuzzCheck(entriesIn(workFolder()) == 1, "nothing is made beside the store");
    if (made.empty()) {
        fuzzCheck(entriesIn(store) == 0, "a refused name makes nothing");
        return;
    }
    const fs::path folder = fs::canonical(made);
    fuzzCheck(folder.parent_path() == fs::canonical(store), "the page folder stands in the store");
    fuzzCheck(entriesIn(store) == 1, "one page folder is made");
    fs::remove(folder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString pathText = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString name = pageFolderName(pathText);
    fuzzCheck(!name.contains(u'/') && !name.contains(u' '), "the name holds no separator and no blank");
    static const fs::path store = workFolder() / "offline";
    checkMadeInsideStore(store, name);
    return 0;
}
