// SPDX-License-Identifier: GPL-3.0-or-later
// A new copy's files that an earlier copy of the paper holds byte for byte become hard links to them; anything
// else stays a plain file, also when linking fails at any step. Replacing, sealing or deleting one copy never
// changes another.

#include "platform/CopySharing.h"

#include "fakes/FileText.h"
#include "fakes/StoreTree.h"
#include "platform/PathText.h"
#include "platform/SavedCopySeal.h"
#include "tools/CopyPlacement.h"

#include <QTemporaryDir>

#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The paper's folder, relative to the root of the store; the copies of all days lie side by side
// in it.
const char *const Paper = "Land-Nord-Blatt";

// Uses lstat, so a symbolic link is described itself and not its target. A missing file fails the
// test here, but the zeroed attributes are still returned and the caller runs on.
struct stat attributesOf(const fs::path &file)
{
    struct stat attributes { };
    EXPECT_EQ(::lstat(file.c_str(), &attributes), 0) << file;
    return attributes;
}

// Two names are hard links to one file when device and inode both agree. The inode alone is not
// enough, as its number is unique only within one file system.
bool sameFile(const fs::path &a, const fs::path &b)
{
    const struct stat first = attributesOf(a);
    const struct stat second = attributesOf(b);
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Every entry below the folder by its path inside: a file with its bytes, a folder as "/".
std::map<fs::path, std::string> contentsBelow(const fs::path &folder)
{
    std::map<fs::path, std::string> contents;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        contents[fs::relative(entry.path(), folder)] = entry.is_directory() ? "/" : fileText(entry.path());
    return contents;
}

class CopySharing : public testing::Test {
protected:
    fs::path files(const std::string &day) const { return store / Paper / ("Blatt" + day + "_files"); }
    fs::path write(const std::string &day, const std::string &name, const std::string &bytes) const
    {
        return store.write(fs::path(Paper) / ("Blatt" + day + "_files") / name, bytes);
    }
    // A new copy of the 14th beside two earlier ones.
    void saveThreeDays() const
    {
        // Each file of the 14th stands for one case: logo.png matches by name and bytes, stil.css
        // by name and size only, neu.js by the bytes of skript.js two days earlier, leer.txt is
        // empty on both days, bild.png has no counterpart, and tief/logo.png matches a file one
        // folder higher.
        write("20240312", "skript.js", "var a;");
        write("20240313", "logo.png", "LOGO");
        write("20240313", "stil.css", "AAAA");
        write("20240313", "leer.txt", "");
        write("20240314", "logo.png", "LOGO");
        write("20240314", "stil.css", "BBBB");
        write("20240314", "neu.js", "var a;");
        write("20240314", "leer.txt", "");
        write("20240314", "bild.png", "nur heute");
        write("20240314", "tief/logo.png", "LOGO");
    }
    SharedFiles share(const HardLink &link = systemHardLink) const
    {
        // The newer folder is given first, and the tests rely on that order. Unless a test passes
        // its own function, real hard links are made.
        return shareIdenticalFiles(files("20240314"), { files("20240313"), files("20240312") }, link);
    }

    StoreTree store;
};

TEST_F(CopySharing, IdenticalFilesBecomeLinksAndOthersStayPlain)
{
    saveThreeDays();

    const SharedFiles shared = share();

    // The three are logo.png, tief/logo.png and neu.js; their bytes are the 4 of "LOGO" twice and
    // the 6 of "var a;".
    EXPECT_EQ(shared.linked, 3u);
    EXPECT_EQ(shared.bytes, 4u + 6u + 4u);
    EXPECT_TRUE(sameFile(files("20240314") / "logo.png", files("20240313") / "logo.png"));
    EXPECT_TRUE(sameFile(files("20240314") / "tief/logo.png", files("20240313") / "logo.png"));
    // Found by its bytes, whatever its name.
    EXPECT_TRUE(sameFile(files("20240314") / "neu.js", files("20240312") / "skript.js"));
    // A link count of 1 means the file has no second name, so nothing was shared. The empty file
    // stays plain too, although an equally empty one lies in the earlier copy.
    EXPECT_EQ(attributesOf(files("20240314") / "stil.css").st_nlink, 1u);
    EXPECT_EQ(attributesOf(files("20240314") / "leer.txt").st_nlink, 1u);
    EXPECT_EQ(attributesOf(files("20240314") / "bild.png").st_nlink, 1u);
    EXPECT_EQ(fileText(files("20240314") / "stil.css"), "BBBB");
    EXPECT_EQ(fileText(files("20240313") / "stil.css"), "AAAA");
    // Seven entries are the six files of the 14th and the folder tief.
    EXPECT_EQ(contentsBelow(files("20240314")).size(), 7u) << "no temporary name may stay behind";
}

TEST_F(CopySharing, TheFirstFolderGivenIsTakenAndAFileAlreadySharedStaysAsItIs)
{
    write("20240312", "logo.png", "LOGO");
    write("20240313", "logo.png", "LOGO");
    write("20240314", "logo.png", "LOGO");
    const fs::path elsewhere = store.write("eigene/logo.png", "LOGO");
    // This file holds the same bytes as the logo but already has a second name outside the copy.
    // It must keep that partner instead of being linked anew, so only logo.png counts below.
    store.hardLink(fs::path(Paper) / "Blatt20240314_files/geteilt.png", elsewhere);

    EXPECT_EQ(share().linked, 1u);

    EXPECT_TRUE(sameFile(files("20240314") / "logo.png", files("20240313") / "logo.png"));
    EXPECT_TRUE(sameFile(files("20240314") / "geteilt.png", elsewhere));
}

// The remainder by 10 keeps each picture at four bytes, from "BLD0" to "BLD9", the size of "LOGO".
// The one true match lies in the older folder, so a search that gave up after some candidates of
// equal size would miss it.
TEST_F(CopySharing, AFileOfTheSameNameIsFoundBehindManyOfTheSameSize)
{
    // The newer copy's twenty pictures of the day are all as large as the logo, yet none is it.
    for (int picture = 0; picture < 20; ++picture)
        write("20240313", "bild" + std::to_string(picture) + ".png", "BLD" + std::to_string(picture % 10));
    write("20240312", "logo.png", "LOGO");
    write("20240314", "logo.png", "LOGO");

    EXPECT_EQ(share().linked, 1u);

    EXPECT_TRUE(sameFile(files("20240314") / "logo.png", files("20240312") / "logo.png"));
}

TEST_F(CopySharing, ALinkIsNeitherFollowedNorTaken)
{
    const fs::path outside = store.write("../draussen.js", "extern");
    // The earlier copy offers "extern" only through a symbolic link, and the new copy has a plain
    // file with those bytes. Following the link would tie the copy to a file outside the paper's
    // folder.
    store.link(fs::path(Paper) / "Blatt20240313_files/extern.js", outside);
    write("20240314", "extern.js", "extern");
    store.link(fs::path(Paper) / "Blatt20240314_files/verweis.js", outside);

    EXPECT_EQ(share().linked, 0u);

    EXPECT_EQ(attributesOf(files("20240314") / "extern.js").st_nlink, 1u);
    EXPECT_EQ(attributesOf(outside).st_nlink, 1u);
    // A symbolic link in the new copy must also remain one and not be replaced by a hard link to
    // its target's bytes.
    EXPECT_TRUE(fs::is_symlink(files("20240314") / "verweis.js"));
}

// How a link fails: the file system's answer, or a step that half succeeded.
struct FailureCase {
    // Becomes the last part of the test's name, where GoogleTest accepts no blanks or hyphens.
    const char *name;
    // Called for each link the sharing asks for, numbered from 0.
    std::function<std::error_code(int, const fs::path &, const fs::path &)> link;
    // How many files must count as linked in spite of the failure.
    std::size_t linked;
};

// GoogleTest finds this function by its name and prints the case with it; otherwise it would dump
// the bytes of the struct.
void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

std::error_code failWith(int code)
{
    // The generic category is the one for errno values such as EXDEV.
    return std::error_code(code, std::generic_category());
}

const FailureCase FailureCases[] = {
    // Another file system.
    { "Exdev", [](int, const fs::path &, const fs::path &) { return failWith(EXDEV); }, 0 },
    { "TooManyLinks", [](int, const fs::path &, const fs::path &) { return failWith(EMLINK); }, 0 },
    // The first link is made, then the file system refuses.
    { "MidWay",
        [](int call, const fs::path &existing, const fs::path &link) {
            // Call 0 makes a real link and call 1 fails, so exactly one of the two files ends up
            // shared.
            return call == 0 ? systemHardLink(existing, link) : failWith(ENOSPC);
        },
        1 },
    // The temporary name is taken by something that cannot be renamed over a file.
    { "RenameFails",
        [](int, const fs::path &, const fs::path &link) {
            // Reports success although a folder now holds the name. A folder cannot be renamed
            // over a plain file, so the failure comes one step later, and the folder has to be
            // cleared away as well.
            fs::create_directory(link);
            return std::error_code();
        },
        0 },
};

class FailingLinks : public testing::TestWithParam<FailureCase> { };

// Both files of the later copy have an identical partner, so each case asks for two links. The
// whole store is compared before and after: a made link shows the same bytes as the plain file
// did, while a temporary name left behind would be an extra entry.
TEST_P(FailingLinks, LeaveEveryFileWholeAndNoTemporaryName)
{
    StoreTree store;
    store.write(fs::path(Paper) / "Blatt20240313_files/logo.png", "LOGO");
    store.write(fs::path(Paper) / "Blatt20240313_files/stil.css", "STIL");
    store.write(fs::path(Paper) / "Blatt20240314_files/logo.png", "LOGO");
    store.write(fs::path(Paper) / "Blatt20240314_files/stil.css", "STIL");
    const auto before = contentsBelow(store.root());
    int calls = 0;

    const SharedFiles shared = shareIdenticalFiles(store / Paper / "Blatt20240314_files",
        { store / Paper / "Blatt20240313_files" },
        [&calls](const fs::path &existing, const fs::path &link) { return GetParam().link(calls++, existing, link); });

    // Two calls in every case: a refused first link does not stop the second file from being
    // tried.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(shared.linked, GetParam().linked);
    EXPECT_EQ(contentsBelow(store.root()), before);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingLinks, testing::ValuesIn(FailureCases),
    [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

TEST(CopySharingAcrossFileSystems, FilesOnAnotherFileSystemAreNotTriedAndStayPlain)
{
    QTemporaryDir memory(QStringLiteral("/dev/shm/lesarium-teilen-XXXXXX"));
    StoreTree store;
    // Validity is checked first, because attributesOf would fail the test on a folder that could
    // not be made. With both folders on one device there is nothing to test, so the test is
    // skipped.
    if (!memory.isValid() || attributesOf(memory.path().toStdString()).st_dev == attributesOf(store.root()).st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const fs::path earlier = fs::path(memory.path().toStdString()) / "Blatt20240313_files";
    fs::create_directories(earlier);
    std::ofstream(earlier / "logo.png") << "LOGO";
    store.write(fs::path(Paper) / "Blatt20240314_files/logo.png", "LOGO");
    int calls = 0;

    const SharedFiles shared = shareIdenticalFiles(
        store / Paper / "Blatt20240314_files", { earlier }, [&calls](const fs::path &existing, const fs::path &link) {
            ++calls;
            return systemHardLink(existing, link);
        });

    EXPECT_EQ(shared.linked, 0u);
    // No call at all shows that the differing device is noticed beforehand, and not learnt from a
    // link that fails.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fileText(store / Paper / "Blatt20240314_files/logo.png"), "LOGO");
}

TEST(CopySharingFolders, TheCopiesFilesFoldersNewestFirstWithoutLinksOrTheOwn)
{
    StoreTree store;
    // The folders are made out of order, so the expected order cannot come from the order of
    // creation. Left out are the 15th as the copy's own folder, Bilder for its name, Datei_files
    // as a plain file and Fremd_files as a symbolic link.
    store.folder(fs::path(Paper) / "Blatt20240312_files");
    store.folder(fs::path(Paper) / "Blatt20240314_files");
    store.folder(fs::path(Paper) / "Blatt20240313_files");
    store.folder(fs::path(Paper) / "Blatt20240315_files");
    store.folder(fs::path(Paper) / "Bilder");
    store.write(fs::path(Paper) / "Datei_files", "kein Ordner");
    store.link(fs::path(Paper) / "Fremd_files", store / "anderswo");
    store.folder("anderswo");

    EXPECT_EQ(filesFoldersIn(store / Paper, store / Paper / "Blatt20240315_files"),
        (std::vector<fs::path> { store / Paper / "Blatt20240314_files", store / Paper / "Blatt20240313_files",
            store / Paper / "Blatt20240312_files" }));
    // Only the last extension gives way to "_files"; the other dots belong to the name and stay.
    EXPECT_EQ(filesFolderOf(store / Paper / "Blatt v. 3.4.htm"), store / Paper / "Blatt v. 3.4_files");
    // A folder that does not exist gives an empty list and no exception.
    EXPECT_TRUE(filesFoldersIn(store / "fehlt").empty());
}

// The copy of the 13th in the store, the 14th's placed beside it from a work folder as the front pages do.
class NoCopyChangesAnother : public testing::Test {
protected:
    fs::path pageFolder() const { return store / Paper; }
    fs::path place(const std::string &day, const std::string &logo) const
    {
        CopyWorkFolder work(store.root());
        const fs::path page = work.path() / ("Blatt" + day + ".htm");
        // The stream is a temporary, closed at the end of the statement, so the bytes are on file
        // before placeInto moves the page and its parts.
        std::ofstream(page) << "<img src=\"Blatt" << day << "_files/logo.png\">";
        fs::create_directories(filesFolderOf(page));
        std::ofstream(filesFolderOf(page) / "logo.png") << logo;
        work.placeInto(page, pageFolder());
        return pageFolder() / page.filename();
    }

    StoreTree store;
};

TEST_F(NoCopyChangesAnother, APlacedCopySharesAndItsReplacementOrDeletionLeavesTheEarlierAsItWas)
{
    fs::create_directories(pageFolder());
    const fs::path earlier = place("20240313", "LOGO");
    const fs::path earlierLogo = filesFolderOf(earlier) / "logo.png";
    const fs::path later = place("20240314", "LOGO");
    // Stops the test if nothing was shared, since the checks below prove something only while both
    // copies hold the same file.
    ASSERT_TRUE(sameFile(filesFolderOf(later) / "logo.png", earlierLogo));

    // As long as "LOGO", but different. Written into the shared file in place, it would show up in
    // the copy of the 13th too.
    place("20240314", "NEU!");
    EXPECT_EQ(fileText(filesFolderOf(later) / "logo.png"), "NEU!");
    EXPECT_EQ(fileText(earlierLogo), "LOGO");

    // Placing the first bytes again sets up the deletion. Removing the later folder takes away one
    // name only, so the earlier logo keeps its bytes and ends with a link count of 1.
    place("20240314", "LOGO");
    fs::remove_all(filesFolderOf(later));
    EXPECT_EQ(fileText(earlierLogo), "LOGO");
    EXPECT_EQ(attributesOf(earlierLogo).st_nlink, 1u);
}

TEST_F(NoCopyChangesAnother, SealingAPageWritesANewFileAndLeavesItsOtherNameAlone)
{
    const fs::path page = store.write(fs::path(Paper) / "Blatt20240314.htm", "<html><head></head>Blatt</html>");
    // The page gets a second name outside the paper's folder. Sealing in place would change the
    // text under both names, so the old text under this one shows that a new file was written.
    const fs::path otherName = store.hardLink("Blatt-anderswo.htm", page);

    ASSERT_TRUE(sealSavedCopy(displayText(page)));

    EXPECT_NE(fileText(page).find("script-src 'none'"), std::string::npos);
    EXPECT_EQ(fileText(otherName), "<html><head></head>Blatt</html>");
}

} // namespace
