// SPDX-License-Identifier: GPL-3.0-or-later
// The store's papers and their copies as the archive lists them, over stores of every shape a disk may hold:
// each case states the whole listing and every line of what was skipped.

#include "tools/ArchiveListing.h"

#include "fakes/ReadOnlyFolder.h"
#include "fakes/SkippedLines.h"
#include "fakes/StoreTree.h"
#include "platform/PathText.h"
#include "tools/ArchiveSizes.h"
#include "tools/CopyNames.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Most tests build a store in a StoreTree, run listArchive over it with this catalogue and compare
// the result as plain lines of text. The catalogue fixes the order and the shown names: a paper's
// position here is the index in its line, and folders that match no entry follow with "-". A
// catalogue path matches a folder once its spaces are dropped and its slashes become hyphens, as
// Deutschland-Hessen-KurieramMain shows. The later tests read listed copies again after the store
// is gone and check how a day is taken from a file name.
const std::vector<FrontPage> Catalogue = {
    { QStringLiteral("Deutschland / Bayern / Tagblatt"), QStringLiteral("Tagblatt"), QStringLiteral("https://a.de/") },
    { QStringLiteral("Deutschland / Hessen / Kurier am Main"), QStringLiteral("Kurier am Main"),
        QStringLiteral("https://k.de/") },
    { QStringLiteral("Österreich / Wien / Morgenpost"), QStringLiteral("Morgenpost"), QStringLiteral("https://m.at/") },
    { QStringLiteral("Schweiz / Bern / Bote"), QStringLiteral("Bote"), QStringLiteral("https://b.ch/") },
};

// Fixed times a copy was saved, in UTC.
sys_seconds on(year_month_day day, int hour, int minute = 0)
{
    return sys_days(day) + hours(hour) + minutes(minute);
}

// The listing as lines, a paper's followed by one line for each of its copies: names as their bytes, the day
// as the window shows it, the time saved in UTC.
std::vector<std::string> linesOf(const ArchiveListing &listing)
{
    std::vector<std::string> lines;
    for (const ArchivePaper &paper : listing.papers) {
        // The folder is written with its raw bytes and the path text as UTF-8, so a name that is
        // no UTF-8 shows both what is on disk and what the reader sees. A dash stands for a folder
        // without a catalogue line.
        lines.push_back(paper.folder.filename().string() + " | " + paper.pathText.toStdString() + " | "
            + (paper.catalogueIndex ? std::to_string(*paper.catalogueIndex) : "-"));
        for (const ArchiveCopy &copy : paper.copies) {
            // These checks run for every case that is turned into lines: a page and its folder
            // must lie directly in the paper's folder, which the lines alone, holding bare file
            // names, wouldn't show.
            EXPECT_EQ(copy.page.parent_path(), paper.folder);
            // The window shows the reader's own clock.
            EXPECT_EQ(copy.savedAt.timeSpec(), Qt::LocalTime);
            if (copy.files) {
                EXPECT_EQ(copy.files->parent_path(), paper.folder);
            }
            // The first date comes from the name and the second from the time of saving, and the
            // two may differ. The saved time is turned back to UTC so that the lines are the same
            // in any time zone. An example: "  Tagblatt20240313.PDF | 13.03.2024 | 14.03.2024
            // 07:30 | PDF".
            lines.push_back("  " + copy.page.filename().string() + " | "
                + (copy.day.isValid() ? copy.day.toString(QStringLiteral("dd.MM.yyyy")).toStdString() : "ohne Tag")
                + " | " + copy.savedAt.toUTC().toString(QStringLiteral("dd.MM.yyyy HH:mm")).toStdString()
                + (copy.pdf ? " | PDF" : "") + (copy.files ? " | " + copy.files->filename().string() : ""));
        }
    }
    return lines;
}

// One store and all that is expected of it. The listing is compared in its exact order, the
// skipped entries without regard to order.
struct ListingCase {
    const char *name;
    // Fills a fresh tree; its paths are relative to the tree's root.
    std::function<void(StoreTree &)> build;
    std::vector<std::string> listing;
    // A reason and a path below the tree's root, also where the listed store is a folder further
    // down.
    std::vector<Skip> skipped;
    // The store's folder below the tree's root; empty for the root itself.
    fs::path store = {};
};

// A copy saved at a time, with or without its "_files" folder.
void copy(StoreTree &s, const fs::path &page, sys_seconds saved, bool withFiles = false)
{
    s.write(page, "<html></html>");
    // Set after the write, since writing gives the file a new time.
    s.setWritten(page, saved);
    if (withFiles)
        s.write(page.parent_path() / (page.stem().string() + "_files") / "stil.css", "p{}");
}

// Used where the time of saving doesn't matter to the case. Copies that share it are ordered by
// the day in their names.
const sys_seconds Morning = on(2024y / 3 / 14, 7, 30);

const ListingCase Cases[] = {
    { "catalogue-order-then-other-folders-by-name",
        [](StoreTree &s) {
            // Created in an order that is neither the catalogue's nor the alphabet's, so the
            // expected order can't come about by chance. Bayern, Hessen and Bern have the indexes
            // 0, 1 and 3; the paper with index 2 has no folder and leaves a gap. The two folders
            // outside the catalogue come last, by name.
            copy(s, "Schweiz-Bern-Bote/Bote20240314.htm", Morning);
            copy(s, "Zeitschrift-ohne-Zeile/Heft20240314.htm", Morning);
            copy(s, "Deutschland-Hessen-KurieramMain/Kurier20240314.htm", Morning);
            copy(s, "Alte-Sammlung/Blatt20240314.htm", Morning);
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning);
            // No copy: not listed, as is the catalogue's paper without a folder.
            s.write("Deutschland-Bayern-Leer/notiz.txt", "x");
            // A folder with neither a page nor a PDF is left out without a skipped line, since
            // nothing went wrong in reading it.
            s.folder("Deutschland-Bayern-Leer/Unterordner");
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 07:30",
            "Deutschland-Hessen-KurieramMain | Deutschland / Hessen / Kurier am Main | 1",
            "  Kurier20240314.htm | 14.03.2024 | 14.03.2024 07:30",
            "Schweiz-Bern-Bote | Schweiz / Bern / Bote | 3",
            "  Bote20240314.htm | 14.03.2024 | 14.03.2024 07:30",
            "Alte-Sammlung | Alte-Sammlung | -",
            "  Blatt20240314.htm | 14.03.2024 | 14.03.2024 07:30",
            "Zeitschrift-ohne-Zeile | Zeitschrift-ohne-Zeile | -",
            "  Heft20240314.htm | 14.03.2024 | 14.03.2024 07:30",
        },
        {} },
    { "copies-newest-day-first-then-latest-saved-then-no-day",
        [](StoreTree &s) {
            // Saved on the 20th but named for the 12th. Sorting by the time of saving would put it
            // first.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240312.htm", on(2024y / 3 / 20, 9));
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt.htm", on(2024y / 3 / 1, 9));
            // Shares its day with Tagblatt20240314.htm, saved at 06:45. The later one, at 18:05,
            // comes first.
            copy(s, "Deutschland-Bayern-Tagblatt/Abend20240314.htm", on(2024y / 3 / 14, 18, 5));
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240313.htm", on(2024y / 3 / 13, 7));
            // The two copies without a day come after all dated ones, even the one from 2023, and
            // among themselves by time of saving: 2 March before 1 March. This name also shows
            // that ".html" counts as a page.
            copy(s, "Deutschland-Bayern-Tagblatt/Sonderausgabe.html", on(2024y / 3 / 2, 9));
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", on(2024y / 3 / 14, 6, 45));
            // The year weighs more than month and day: the 31st of December 2023 comes after every
            // day of March 2024.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20231231.htm", on(2023y / 12 / 31, 23, 59));
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Abend20240314.htm | 14.03.2024 | 14.03.2024 18:05",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 06:45",
            "  Tagblatt20240313.htm | 13.03.2024 | 13.03.2024 07:00",
            // Saved later than its day says: the day in the name decides.
            "  Tagblatt20240312.htm | 12.03.2024 | 20.03.2024 09:00",
            "  Tagblatt20231231.htm | 31.12.2023 | 31.12.2023 23:59",
            "  Sonderausgabe.html | ohne Tag | 02.03.2024 09:00",
            "  Tagblatt.htm | ohne Tag | 01.03.2024 09:00",
        },
        {} },
    { "pdf-editions-marked",
        [](StoreTree &s) {
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.pdf", Morning);
            // Endings are compared without regard to case, for PDFs here and for pages in the next
            // line.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240313.PDF", Morning);
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240312.HTM", Morning);
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.pdf | 14.03.2024 | 14.03.2024 07:30 | PDF",
            "  Tagblatt20240313.PDF | 13.03.2024 | 14.03.2024 07:30 | PDF",
            "  Tagblatt20240312.HTM | 12.03.2024 | 14.03.2024 07:30",
        },
        {} },
    { "files-folder-matched-to-its-page-and-said-without-one",
        [](StoreTree &s) {
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning, true);
            // The folder's name is built from the name without its ending, so a page in ".html"
            // finds its folder just as one in ".htm" does.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240313.html", Morning, true);
            // The edition and the page of one day: the folder belongs to the page.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240312.htm", Morning, true);
            // Both names give Tagblatt20240312_files when the ending is dropped, and day and time
            // are equal too. The folder must appear once, with the page, and the page must come
            // before the PDF.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240312.pdf", Morning);
            // A page without its folder is a copy all the same.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240311.htm", Morning);
            // A folder without a page is no copy, but it is named among the skipped so that it
            // doesn't go unnoticed.
            s.folder("Deutschland-Bayern-Tagblatt/Tagblatt20240310_files");
            // Named like a page, yet a folder: no copy.
            s.folder("Deutschland-Bayern-Tagblatt/Tagblatt20240309.htm");
            // A plain file with such a name is neither a copy nor a folder without a page, so it
            // leaves no line at all.
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240308_files", "kein Ordner");
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 07:30 | Tagblatt20240314_files",
            "  Tagblatt20240313.html | 13.03.2024 | 14.03.2024 07:30 | Tagblatt20240313_files",
            "  Tagblatt20240312.htm | 12.03.2024 | 14.03.2024 07:30 | Tagblatt20240312_files",
            "  Tagblatt20240312.pdf | 12.03.2024 | 14.03.2024 07:30 | PDF",
            "  Tagblatt20240311.htm | 11.03.2024 | 14.03.2024 07:30",
        },
        { { FilesWithoutPage, "Deutschland-Bayern-Tagblatt/Tagblatt20240310_files" } } },
    { "names-that-are-no-utf-8",
        [](StoreTree &s) {
            // The literals are split after \xe4 because a hex escape takes in every hex digit that
            // follows; unsplit, the digits of the date would become part of it. The bytes \xff and
            // \xe4 can't stand in UTF-8 like this, so the listing has to carry such names
            // unchanged.
            copy(s,
                "Fremd\xff-Blatt/Zeitung\xe4"
                "20240314.htm",
                Morning, true);
            // Shown alike, yet another name: not the page's folder.
            s.folder("Fremd\xff-Blatt/Zeitung\xe5"
                     "20240314_files");
            // This folder differs from the other in one byte, and both are shown as the same text
            // with the replacement character U+FFFD. They must remain two papers, ordered by their
            // bytes: \xfe before \xff.
            copy(s,
                "Fremd\xfe-Blatt/Zeitung\xe4"
                "20240313.htm",
                Morning);
        },
        {
            "Fremd\xfe-Blatt | Fremd\xef\xbf\xbd-Blatt | -",
            "  Zeitung\xe4"
            "20240313.htm | 13.03.2024 | 14.03.2024 07:30",
            "Fremd\xff-Blatt | Fremd\xef\xbf\xbd-Blatt | -",
            "  Zeitung\xe4"
            "20240314.htm | 14.03.2024 | 14.03.2024 07:30 | Zeitung\xe4"
            "20240314_files",
        },
        { { FilesWithoutPage,
            "Fremd\xff-Blatt/Zeitung\xe5"
            "20240314_files" } } },
    { "names-without-a-day",
        [](StoreTree &s) {
            // The one name with a day. The copies below are saved ever earlier, from the 10th to
            // the 7th, which fixes their order after it.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning);
            // Eight digits, but month 13 and day 40 make no date. The copy is listed without a day
            // and isn't dropped.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20241340.htm", on(2024y / 3 / 10, 9));
            // Seven digits are one too few for a day.
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt2024031.htm", on(2024y / 3 / 9, 9));
            // A real date, but at the front: the digits have to stand right before the ending.
            copy(s, "Deutschland-Bayern-Tagblatt/20240314 Tagblatt.htm", on(2024y / 3 / 8, 9));
            // Nothing but an ending. std::filesystem takes such a name as a stem with no
            // extension, so a check resting on extension() alone would miss this copy.
            copy(s, "Deutschland-Bayern-Tagblatt/.htm", on(2024y / 3 / 7, 9));
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 07:30",
            "  Tagblatt20241340.htm | ohne Tag | 10.03.2024 09:00",
            "  Tagblatt2024031.htm | ohne Tag | 09.03.2024 09:00",
            "  20240314 Tagblatt.htm | ohne Tag | 08.03.2024 09:00",
            "  .htm | ohne Tag | 07.03.2024 09:00",
        },
        {} },
    { "empty-and-2-GB-files-listed-unread",
        [](StoreTree &s) {
            // A page of zero bytes is still a copy.
            s.write("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm");
            s.setWritten("Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning);
            // 2 << 30 is 2147483648, one more than a signed 32-bit number holds. The file is
            // sparse, so the test doesn't write two gigabytes.
            s.sparse("Deutschland-Bayern-Tagblatt/Tagblatt20240313.htm", std::uintmax_t { 2 } << 30);
            s.setWritten("Deutschland-Bayern-Tagblatt/Tagblatt20240313.htm", Morning);
            // An empty folder belongs to its page just like a filled one.
            s.folder("Deutschland-Bayern-Tagblatt/Tagblatt20240313_files");
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 07:30",
            "  Tagblatt20240313.htm | 13.03.2024 | 14.03.2024 07:30 | Tagblatt20240313_files",
        },
        {} },
    { "links-never-followed-and-said",
        [](StoreTree &s) {
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning);
            // The path leads out of the store's root, so this page and its folder are valid copies
            // that the listing could reach through links alone.
            copy(s, "../draussen/Fremd20240313.htm", Morning, true);
            s.link("Deutschland-Bayern-Tagblatt/Tagblatt20240313.htm", s / "../draussen/Fremd20240313.htm");
            // Named exactly like the folder of the page of the 14th. That page must be listed
            // without a folder, and the link named as skipped.
            s.link("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files", s / "../draussen/Fremd20240313_files");
            // A link to nothing is reported as a link, like the others, not as unreadable.
            s.link("Deutschland-Bayern-Tagblatt/Tagblatt20240312.htm", s / "nirgends.htm");
            // A paper folder that is a link, to a folder outside and back to the store.
            s.link("Deutschland-Hessen-KurieramMain", s / "../draussen");
            // Following this one would lead from the store into itself without end.
            s.link("Schweiz-Bern-Bote", s.root());
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 07:30",
        },
        {
            { LinkSkipped, "Deutschland-Bayern-Tagblatt/Tagblatt20240313.htm" },
            { LinkSkipped, "Deutschland-Bayern-Tagblatt/Tagblatt20240314_files" },
            { LinkSkipped, "Deutschland-Bayern-Tagblatt/Tagblatt20240312.htm" },
            { LinkSkipped, "Deutschland-Hessen-KurieramMain" },
            { LinkSkipped, "Schweiz-Bern-Bote" },
        } },
    { "unreadable-paper-folder-said-others-listed",
        [](StoreTree &s) {
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning);
            copy(s, "Schweiz-Bern-Bote/Bote20240314.htm", Morning);
            // The failure stays with this one paper: its folder is named, and the other paper is
            // listed as usual.
            s.makeUnreadable("Schweiz-Bern-Bote");
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 07:30",
        },
        { { Unreadable, "Schweiz-Bern-Bote" } } },
    { "unreadable-files-folder-still-the-page's",
        [](StoreTree &s) {
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning, true);
            // The listing matches the folder by its name and kind and doesn't need its contents,
            // so there is nothing to report here. The contents matter once the size is asked for.
            s.makeUnreadable("Deutschland-Bayern-Tagblatt/Tagblatt20240314_files");
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 07:30 | Tagblatt20240314_files",
        },
        {} },
    { "unreadable-store",
        [](StoreTree &s) {
            copy(s, "innen/Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning);
            // The case lists "innen" itself, so the store can't be opened. That gives an empty
            // listing with one skipped line, the same as for a missing store or one that is a file
            // in the next two cases.
            s.makeUnreadable("innen");
        },
        {}, { { Unreadable, "innen" } }, "innen" },
    { "missing-store", [](StoreTree &) {}, {}, { { Unreadable, "fehlt" } }, "fehlt" },
    { "store-that-is-a-file", [](StoreTree &s) { s.write("datei", "x"); }, {}, { { Unreadable, "datei" } }, "datei" },
    { "store-that-is-a-link-is-entered",
        [](StoreTree &s) {
            copy(s, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning);
            // Links inside the store are passed over, but the path given as the store is entered
            // even if it is a link.
            s.link("../verweis", s.root());
        },
        {
            "Deutschland-Bayern-Tagblatt | Deutschland / Bayern / Tagblatt | 0",
            "  Tagblatt20240314.htm | 14.03.2024 | 14.03.2024 07:30",
        },
        {}, "../verweis" },
};

TEST(ArchiveListing, ListsEveryStoreShapeAndSaysWhatItSkipped)
{
    for (const ListingCase &c : Cases) {
        SCOPED_TRACE(c.name);
        // A tree for each case, so no files or changed permissions carry over to the next one.
        StoreTree tree;
        c.build(tree);
        const fs::path store = tree / c.store;
        // Declared outside the block below so that the result outlives the guard.
        ArchiveListing listing;
        {
            // Covers the listing and nothing else. A process that may override file permissions,
            // as root may, would read the folders made unreadable, and those cases would fail.
            const WithoutFileOverrides likeAUser;
            // A case that names no store gets the root as it is, since an fs::path joined with an
            // empty one ends in a separator.
            listing = listArchive(c.store.empty() ? tree.root() : store, Catalogue);
        }
        EXPECT_EQ(linesOf(listing), c.listing);
        // Sorted on both sides because the order of skipped lines isn't part of what is promised,
        // unlike the order of papers and copies.
        EXPECT_EQ(sortedLines(listing.skipped), sortedLines(tree.root(), c.skipped));
    }
}

// The window reads a paper's copies again and their sizes after the listing; by then the store may be gone.
TEST(ArchiveListing, AStoreRemovedAfterTheListingGivesNoCopiesAndSaysSo)
{
    StoreTree tree;
    copy(tree, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm", Morning, true);
    const ArchiveListing listing = listArchive(tree.root(), Catalogue);
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_EQ(listing.papers.size(), 1u);
    const ArchivePaper &paper = listing.papers.front();
    ASSERT_EQ(paper.copies.size(), 1u);

    // From here on the paths held in paper and its copy lead to nothing.
    fs::remove_all(tree.root());
    QStringList skipped;
    EXPECT_TRUE(copiesIn(paper.folder, &skipped).empty());
    // The page and its folder are each tried, so this call adds two lines; copiesIn above adds
    // one, to the same list.
    EXPECT_EQ(copySize(paper.copies.front(), &skipped), 0u);
    const StoreSpace space = storeSpaceOnDisk(tree.root());
    EXPECT_EQ(space.bytesOnDisk, 0u);

    EXPECT_EQ(sortedLines(skipped),
        sortedLines(tree.root(),
            { { Unreadable, "Deutschland-Bayern-Tagblatt" },
                { Unreadable, "Deutschland-Bayern-Tagblatt/Tagblatt20240314.htm" },
                { Unreadable, "Deutschland-Bayern-Tagblatt/Tagblatt20240314_files" } }));
    // The empty path stands for the store's root. This result brings its own list of skipped
    // entries and isn't mixed into the one above.
    EXPECT_EQ(sortedLines(space.skipped), sortedLines(tree.root(), { { Unreadable, "" } }));
    EXPECT_TRUE(listArchive(tree.root(), Catalogue).papers.empty());
}

TEST(ArchiveListing, DayOfCopyName)
{
    // An invalid QDate stands for no day. 29 February exists in 2024 but not in 2023. Of the nine
    // digits in Tagblatt120240314 the last eight count, and the digits must be followed directly
    // by the ending of a copy: no ending, or ".part" after it, gives no day.
    const struct {
        const char *name;
        QDate day;
    } rows[] = {
        { "Tagblatt20240314.htm", QDate(2024, 3, 14) },
        { "Tagblatt20240229.pdf", QDate(2024, 2, 29) },
        { "Tagblatt20230229.htm", QDate() },
        { "Tagblatt20240314", QDate() },
        { "Tagblatt20240314.htm.part", QDate() },
        { "Tagblatt120240314.htm", QDate(2024, 3, 14) },
        { "20240314.htm", QDate(2024, 3, 14) },
        { "Tagblatt.htm", QDate() },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(dayInName(row.name), row.day);
    }
}

} // namespace
