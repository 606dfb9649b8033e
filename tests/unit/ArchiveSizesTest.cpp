// SPDX-License-Identifier: GPL-3.0-or-later
// A copy's size (its page and its "_files", apparent bytes) and the store's real size on disk (allocated
// blocks, a hard-linked file once), over stores with links, sparse files and folders nobody may read.

#include "tools/ArchiveSizes.h"

#include "fakes/ReadOnlyFolder.h"
#include "fakes/SkippedLines.h"
#include "fakes/StoreTree.h"
#include "platform/PathText.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Two measures are tested that differ on purpose. copySize adds up the lengths of a copy's page
// and of the files in its folder, and names the links it passes over; storeSpaceOnDisk walks a
// whole store and adds the blocks of files, folders and links. For the first, a table of cases
// builds a store, lists its one copy, may change the store and then measures. For the second, the
// expected sums come from allocated, so they hold whatever block size the disk has.
const char *const Paper = "Deutschland-Bayern-Tagblatt";
// The product starts with a std::uintmax_t, since 2 * 1024 * 1024 * 1024 as int would overflow.
const std::uintmax_t TwoGigabytes = std::uintmax_t { 2 } * 1024 * 1024 * 1024;
const std::uintmax_t OneMegabyte = 1024 * 1024;

// lstat measures a link itself and not its target, which the tests with links rely on. On Linux
// st_blocks counts units of 512 bytes whatever the file system's own block size.
std::uintmax_t allocated(const fs::path &path)
{
    // Set to zero first, so a failed lstat gives 0 bytes and a reported failure, not a random
    // number.
    struct stat attributes { };
    EXPECT_EQ(::lstat(path.c_str(), &attributes), 0) << path;
    return static_cast<std::uintmax_t>(attributes.st_blocks) * 512;
}

// The paper's only copy as the listing finds it.
ArchiveCopy onlyCopy(const StoreTree &store)
{
    const std::vector<ArchiveCopy> copies = copiesIn(store / Paper);
    EXPECT_EQ(copies.size(), 1u);
    // The failed count is already reported above; the empty copy avoids front() on an empty
    // vector.
    return copies.empty() ? ArchiveCopy {} : copies.front();
}

struct CopyCase {
    const char *name;
    // Builds the paper folder; may change the store after the copy was listed.
    std::function<void(StoreTree &)> build;
    // Runs between the listing and the measuring, so the copy in hand can name files that no
    // longer exist.
    std::function<void(StoreTree &)> afterListing;
    std::uintmax_t bytes;
    std::vector<Skip> skipped;
};

// For cases that change nothing after the listing. An empty std::function would throw when called.
void nothing(StoreTree &) { }

const std::string Page100(100, 'p');

const CopyCase CopyCases[] = {
    { "page-and-its-files",
        [](StoreTree &s) {
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Page100);
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/stil.css", std::string(30, 'c'));
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/skript.js", std::string(20, 'j'));
            // In a folder inside the "_files", so the sum is right only if subfolders are entered:
            // 100 + 30 + 20 + 7 = 157.
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/bilder/logo.png", std::string(7, 'b'));
        },
        nothing, 157, {} },
    { "page-without-files", [](StoreTree &s) { s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Page100); },
        nothing, 100, {} },
    { "empty-page-and-empty-files",
        [](StoreTree &s) {
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm");
            // Zero here is a true size: unlike for a folder that has vanished, nothing is
            // reported.
            s.folder("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files");
        },
        nothing, 0, {} },
    { "sparse-2-GB-page",
        [](StoreTree &s) { s.sparse("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", TwoGigabytes); }, nothing,
        TwoGigabytes, {} },
    { "link-in-files-neither-followed-nor-counted",
        [](StoreTree &s) {
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Page100);
            // A megabyte, so following the link would stand out against the expected 100 bytes.
            const fs::path outside = s.write("../draussen.bin", std::string(OneMegabyte, 'x'));
            s.link("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/gross.bin", outside);
            // Points to the folder that also holds the store, so a walk that followed it would
            // come back to where it began.
            s.link("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/ordner", outside.parent_path());
        },
        nothing, 100,
        { { LinkSkipped, "Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/gross.bin" },
            { LinkSkipped, "Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/ordner" } } },
    { "unreadable-folder-in-files-said-the-rest-counted",
        [](StoreTree &s) {
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Page100);
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/stil.css", std::string(30, 'c'));
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/gesperrt/geheim.js", std::string(50, 'g'));
            // The 50 bytes inside are lost to the sum and the folder is named; the page and the
            // style sheet still give 130.
            s.makeUnreadable("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/gesperrt");
        },
        nothing, 130, { { Unreadable, "Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/gesperrt" } } },
    { "page-removed-after-listing",
        [](StoreTree &s) {
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Page100);
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/stil.css", std::string(30, 'c'));
        },
        [](StoreTree &s) { fs::remove(s / "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm"); }, 30,
        { { Unreadable, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm" } } },
    { "files-removed-after-listing",
        [](StoreTree &s) {
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Page100);
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/stil.css", std::string(30, 'c'));
        },
        [](StoreTree &s) { fs::remove_all(s / "Deutschland-Bayern-Tagblatt/Tagblatt20240314_files"); }, 100,
        { { Unreadable, "Deutschland-Bayern-Tagblatt/Tagblatt20240314_files" } } },
};

TEST(ArchiveSizes, CopySizeIsItsPageAndItsFilesInApparentBytes)
{
    for (const CopyCase &c : CopyCases) {
        SCOPED_TRACE(c.name);
        StoreTree store;
        c.build(store);
        // Listed before afterListing runs and outside the guard below, so the copy always
        // describes the store as it was built.
        const ArchiveCopy copy = onlyCopy(store);
        c.afterListing(store);
        QStringList skipped;
        std::uintmax_t bytes = 0;
        {
            // Lets folders made unreadable stay so even for a test run as root. It ends with the
            // block, before the tree is cleaned up.
            const WithoutFileOverrides likeAUser;
            bytes = copySize(copy, &skipped);
        }
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(sortedLines(skipped), sortedLines(store.root(), c.skipped));
    }
}

// A file two copies share through a hard link is part of each copy.
TEST(ArchiveSizes, CopySizeCountsASharedFileInEachCopy)
{
    StoreTree store;
    store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240313.htm", Page100);
    const fs::path logo
        = store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240313_files/logo.png", std::string(40, 'l'));
    store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Page100);
    // One file on disk under two names. The size of a copy takes no account of that: 100 + 40 =
    // 140 for both.
    store.hardLink("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files/logo.png", logo);

    const std::vector<ArchiveCopy> copies = copiesIn(store / Paper);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copySize(copies[0]), 140u);
    EXPECT_EQ(copySize(copies[1]), 140u);
}

// Three copies of one megabyte each, two of them one file under two names: the store takes two megabytes
// and the folders, not three.
TEST(ArchiveSizes, StoreSpaceCountsAHardLinkedFileOnce)
{
    StoreTree store;
    const fs::path first
        = store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240313.htm", std::string(OneMegabyte, 'a'));
    // Taken while the file has one name, to show what the next two files add.
    const StoreSpace before = storeSpaceOnDisk(store.root());

    const fs::path linked = store.hardLink("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", first);
    const fs::path plain
        = store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240315.htm", std::string(OneMegabyte, 'a'));
    const StoreSpace after = storeSpaceOnDisk(store.root());

    // Makes sure the megabyte really takes up blocks. On a disk that stored it in less, the
    // comparison below would say little.
    ASSERT_GE(allocated(first), OneMegabyte);
    // The second name adds nothing and the separate file adds its own blocks, although its
    // contents are the same: what counts is the file, not its bytes. The paper's folder must not
    // need more blocks for the two new names.
    EXPECT_EQ(after.bytesOnDisk, before.bytesOnDisk + allocated(plain));
    // Folders take up blocks too, so the root and the paper's folder are part of the sum.
    EXPECT_EQ(before.bytesOnDisk, allocated(store.root()) + allocated(store / Paper) + allocated(first));
    EXPECT_TRUE(after.skipped.isEmpty()) << after.skipped.join(u'\n').toStdString();
    EXPECT_TRUE(after.complete);
}

TEST(ArchiveSizes, StoreSpaceCountsTheBlocksOfASparseFile)
{
    StoreTree store;
    const fs::path huge = store.sparse("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", TwoGigabytes);
    const StoreSpace space = storeSpaceOnDisk(store.root());
    EXPECT_EQ(space.bytesOnDisk, allocated(store.root()) + allocated(store / Paper) + allocated(huge));
    // Two gigabytes long, yet with the folders under one megabyte on disk. Adding up file lengths
    // would fail here.
    EXPECT_LT(space.bytesOnDisk, OneMegabyte);
}

// A link adds its own blocks at most, never what it points at, and leads the walk nowhere.
TEST(ArchiveSizes, StoreSpaceFollowsNoLink)
{
    StoreTree store;
    store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Page100);
    const StoreSpace before = storeSpaceOnDisk(store.root());
    // Written after the first measurement and outside the store, so it must not show in the
    // second.
    const fs::path outside = store.write("../draussen/gross.bin", std::string(OneMegabyte, 'x'));
    const fs::path toFile = store.link("Deutschland-Bayern-Tagblatt/gross.htm", outside);
    const fs::path toFolder = store.link("Deutschland-Bayern-Tagblatt/draussen", outside.parent_path());
    const fs::path dangling = store.link("Deutschland-Bayern-Tagblatt/nirgends.htm", store / "fehlt");
    // A walk that followed this link would never end.
    const fs::path loop = store.link("Deutschland-Bayern-Tagblatt/zurueck", store.root());

    const StoreSpace after = storeSpaceOnDisk(store.root());
    // Measured link by link, since some file systems keep a short target inside the inode and then
    // a link takes 0 blocks.
    EXPECT_EQ(after.bytesOnDisk,
        before.bytesOnDisk + allocated(toFile) + allocated(toFolder) + allocated(dangling) + allocated(loop));
    // Here links aren't named as skipped, as they are by copySize: their own blocks are counted,
    // so nothing is left out.
    EXPECT_TRUE(after.skipped.isEmpty()) << after.skipped.join(u'\n').toStdString();
}

// The store itself may be a link, to a folder on another disk.
TEST(ArchiveSizes, StoreSpaceEntersAStoreThatIsALink)
{
    StoreTree store;
    const fs::path page
        = store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", std::string(OneMegabyte, 'a'));
    const fs::path elsewhere = store.link("../woanders", store.root());
    // The sum is that of the folder behind the link; the blocks of the link itself aren't part of
    // it.
    EXPECT_EQ(
        storeSpaceOnDisk(elsewhere).bytesOnDisk, allocated(store.root()) + allocated(store / Paper) + allocated(page));
}

TEST(ArchiveSizes, StoreSpaceSaysWhatItCannotReadAndCountsTheRest)
{
    StoreTree store;
    const fs::path page
        = store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", std::string(OneMegabyte, 'a'));
    store.write("Deutschland-Bayern-Kurier/Kurier20240314.htm", std::string(OneMegabyte, 'k'));
    // The megabyte inside can't be reached from now on.
    store.makeUnreadable("Deutschland-Bayern-Kurier");

    StoreSpace space;
    {
        const WithoutFileOverrides likeAUser;
        space = storeSpaceOnDisk(store.root());
    }
    // The closed folder's own blocks still count, as its attributes are read from outside; its
    // page is missing from the sum.
    EXPECT_EQ(space.bytesOnDisk,
        allocated(store.root()) + allocated(store / Paper) + allocated(page)
            + allocated(store / "Deutschland-Bayern-Kurier"));
    EXPECT_EQ(sortedLines(space.skipped), sortedLines(store.root(), { { Unreadable, "Deutschland-Bayern-Kurier" } }));
    // complete tells whether the walk ran to its end, not whether everything could be read. For
    // that there is skipped.
    EXPECT_TRUE(space.complete);
}

TEST(ArchiveSizes, StoreSpaceOfAMissingStoreIsNothingAndSaysSo)
{
    StoreTree store;
    const StoreSpace space = storeSpaceOnDisk(store / "fehlt");
    EXPECT_EQ(space.bytesOnDisk, 0u);
    // A size of 0 alone could also mean an empty result, so the missing store has to be named.
    EXPECT_EQ(sortedLines(space.skipped), sortedLines(store.root(), { { Unreadable, "fehlt" } }));
}

TEST(ArchiveSizes, StoreSpaceEndsEarlyWhenAskedToStop)
{
    StoreTree store;
    store.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", std::string(OneMegabyte, 'a'));
    std::stop_source stop;
    // Asked before the walk begins, so the result doesn't depend on how fast a second thread would
    // be.
    stop.request_stop();
    const StoreSpace space = storeSpaceOnDisk(store.root(), stop.get_token());
    EXPECT_FALSE(space.complete);
    // The page alone takes a megabyte, so the walk must have ended before counting it. Such a sum
    // is partial, and complete is what tells a caller so.
    EXPECT_LT(space.bytesOnDisk, OneMegabyte);
}

} // namespace
