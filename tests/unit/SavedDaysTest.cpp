// SPDX-License-Identifier: GPL-3.0-or-later
// Which papers the store holds copies of, and the day of each one's newest copy: read folder by folder by the
// listing's rules, looked up by a paper's tree path, read again for one paper after a save.

#include "tools/SavedDays.h"

#include "fakes/ReadOnlyFolder.h"

#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <stop_token>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const QString Tagesspiegel = QStringLiteral("Deutschland / Berlin / Der Tagesspiegel");
const char *const TagesspiegelFolder = "Deutschland-Berlin-DerTagesspiegel";

class SavedDaysTest : public testing::Test {
protected:
    fs::path store() const { return fs::path(dir_.path().toStdString()) / "offline"; }

    // A file below the store, its folders made on the way.
    fs::path write(const fs::path &relative, const std::string &content = "<html></html>") const
    {
        const fs::path file = store() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << content;
        return file;
    }

    void writtenOn(const fs::path &file, const QDate &day) const
    {
        const auto since = std::chrono::seconds(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch());
        fs::last_write_time(file, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(since)));
    }

private:
    QTemporaryDir dir_;
};

TEST_F(SavedDaysTest, EachFolderGivesTheDayOfItsNewestCopy)
{
    struct Case {
        const char *name;
        std::vector<std::string> files; // below the paper's folder; "…/" a folder
        QDate newest;
    };
    const Case cases[] = {
        { "latest day in the names, whatever their order",
            { "Titel20080314.htm", "Titel20090101.html", "Titel20071231.htm" }, QDate(2009, 1, 1) },
        { "a PDF edition counts", { "Titel20080314.htm", "Ausgabe20100505.pdf" }, QDate(2010, 5, 5) },
        { "letter case of the ending", { "Titel20080314.HTM" }, QDate(2008, 3, 14) },
        { "a page's files beside it", { "Titel20080314.htm", "Titel20080314_files/bild.png" }, QDate(2008, 3, 14) },
        { "files without their page", { "Titel20080314_files/bild.png" }, {} },
        { "no page at all", { "notiz.txt", "Titel20080314.txt" }, {} },
        { "a folder named like a page", { "Titel20080314.htm/" }, {} },
        { "empty folder", {}, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(store());
        fs::create_directories(store() / TagesspiegelFolder);
        for (const std::string &file : c.files) {
            if (file.ends_with('/'))
                fs::create_directories(store() / TagesspiegelFolder / file);
            else
                write(fs::path(TagesspiegelFolder) / file);
        }
        const SavedDays days = SavedDays::read(store());
        EXPECT_EQ(days.newestFor(Tagesspiegel), c.newest);
        EXPECT_EQ(days.size(), c.newest.isValid() ? 1 : 0);
    }
}

// A copy whose name carries no day stands for the day it was saved, and comes after every dated one.
TEST_F(SavedDaysTest, CopiesWithoutADayCountByTheDayTheyWereSaved)
{
    writtenOn(write("Land-Nord-Abendblatt/Seite.htm"), QDate(2011, 6, 1));
    writtenOn(write("Land-Nord-Abendblatt/Startseite.htm"), QDate(2012, 2, 29));
    writtenOn(write("Land-Nord-Morgenpost/Morgenpost20080314.htm"), QDate(2008, 3, 14));
    writtenOn(write("Land-Nord-Morgenpost/Seite.htm"), QDate(2013, 1, 1));

    const SavedDays days = SavedDays::read(store());

    EXPECT_EQ(days.newestFor(QStringLiteral("Land / Nord / Abendblatt")), QDate(2012, 2, 29));
    EXPECT_EQ(days.newestFor(QStringLiteral("Land / Nord / Morgenpost")), QDate(2008, 3, 14));
}

// The download's folder rule names the folder: "/" becomes "-" and blanks go, so papers whose paths differ
// only in blanks share one folder; a path of another paper finds nothing.
TEST_F(SavedDaysTest, APaperIsFoundByItsTreePathThroughTheDownloadsFolderRule)
{
    write(fs::path(TagesspiegelFolder) / "Tagesspiegel20080314.htm");

    const SavedDays days = SavedDays::read(store());

    EXPECT_EQ(days.newestFor(Tagesspiegel), QDate(2008, 3, 14));
    EXPECT_EQ(days.newestFor(QStringLiteral("Deutschland / Berlin / DerTagesspiegel")), QDate(2008, 3, 14));
    EXPECT_FALSE(days.newestFor(QStringLiteral("Deutschland / Berlin / Berliner Zeitung")).isValid());
    EXPECT_FALSE(days.newestFor(QStringLiteral("Deutschland / Berlin")).isValid());
    EXPECT_FALSE(days.newestFor(QString()).isValid());
}

// As in the listing: a link is never followed, neither a paper's folder nor a copy.
TEST_F(SavedDaysTest, SymbolicLinksAreNoCopiesAndNoPapersFolders)
{
    const fs::path elsewhere = write("../anderswo/Fremd20200101.htm").parent_path();
    fs::create_directories(store());
    fs::create_directory_symlink(elsewhere, store() / "Land-Nord-Abendblatt");
    fs::create_directories(store() / "Land-Nord-Morgenpost");
    fs::create_symlink(elsewhere / "Fremd20200101.htm", store() / "Land-Nord-Morgenpost" / "Morgenpost20200101.htm");

    SavedDays days = SavedDays::read(store());
    EXPECT_EQ(days.size(), 0);
    days.reread(store(), QStringLiteral("Land / Nord / Abendblatt"));
    EXPECT_EQ(days.size(), 0);
    EXPECT_FALSE(paperFolderOf(store(), QStringLiteral("Land / Nord / Abendblatt")).has_value());
}

TEST_F(SavedDaysTest, AStoreThatIsMissingOrCannotBeReadHoldsNoPapers)
{
    EXPECT_EQ(SavedDays::read(store()).size(), 0);

    write(fs::path(TagesspiegelFolder) / "Tagesspiegel20080314.htm");
    const WithoutFileOverrides likeAUser;
    fs::permissions(store(), fs::perms::none);
    const SavedDays unreadable = SavedDays::read(store());
    fs::permissions(store(), fs::perms::owner_all);
    EXPECT_EQ(unreadable.size(), 0);
}

// Only the folders that can be read are marked; one that cannot is passed over.
TEST_F(SavedDaysTest, AFolderThatCannotBeReadIsPassedOver)
{
    write("Land-Nord-Abendblatt/Abendblatt20080314.htm");
    write("Land-Nord-Morgenpost/Morgenpost20080314.htm");
    const WithoutFileOverrides likeAUser;
    fs::permissions(store() / "Land-Nord-Abendblatt", fs::perms::none);
    const SavedDays days = SavedDays::read(store());
    fs::permissions(store() / "Land-Nord-Abendblatt", fs::perms::owner_all);

    EXPECT_FALSE(days.newestFor(QStringLiteral("Land / Nord / Abendblatt")).isValid());
    EXPECT_EQ(days.newestFor(QStringLiteral("Land / Nord / Morgenpost")), QDate(2008, 3, 14));
}

TEST_F(SavedDaysTest, AReadingAskedToStopEndsWithoutReadingOn)
{
    write("Land-Nord-Abendblatt/Abendblatt20080314.htm");
    write("Land-Nord-Morgenpost/Morgenpost20080314.htm");
    std::stop_source stop;
    stop.request_stop();

    EXPECT_EQ(SavedDays::read(store(), stop.get_token()).size(), 0);
    EXPECT_EQ(SavedDays::read(store(), std::stop_source().get_token()).size(), 2);
}

// After a save the paper's folder is read again: a new paper is added, a newer copy moves its day, a folder
// emptied loses its paper; the other papers stay as read.
TEST_F(SavedDaysTest, RereadingOnePaperFollowsItsFolder)
{
    write("Land-Nord-Morgenpost/Morgenpost20080314.htm");
    SavedDays days = SavedDays::read(store());
    const QString abendblatt = QStringLiteral("Land / Nord / Abendblatt");

    write("Land-Nord-Abendblatt/Abendblatt20080314.htm");
    days.reread(store(), abendblatt);
    EXPECT_EQ(days.newestFor(abendblatt), QDate(2008, 3, 14));

    write("Land-Nord-Abendblatt/Abendblatt20080315.htm");
    days.reread(store(), abendblatt);
    EXPECT_EQ(days.newestFor(abendblatt), QDate(2008, 3, 15));

    fs::remove_all(store() / "Land-Nord-Abendblatt");
    days.reread(store(), abendblatt);
    EXPECT_FALSE(days.newestFor(abendblatt).isValid());
    EXPECT_EQ(days.newestFor(QStringLiteral("Land / Nord / Morgenpost")), QDate(2008, 3, 14));
}

// A path whose folder name would be the store itself or above it names no paper: a copy lying loose in the
// store marks nothing.
TEST_F(SavedDaysTest, APathNamingNoFolderOfItsOwnReadsNothing)
{
    write("Lose20080314.htm");
    write("../Oben20080314.htm");
    SavedDays days = SavedDays::read(store());
    for (const QString &path : { QString(), QStringLiteral("   "), QStringLiteral("."), QStringLiteral(".."),
             QStringLiteral(" . . "), QStringLiteral("a\u0000b") }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(paperFolderOf(store(), path).has_value());
        days.reread(store(), path);
        EXPECT_FALSE(days.newestFor(path).isValid());
    }
    EXPECT_EQ(days.size(), 0);
    EXPECT_EQ(paperFolderOf(store(), Tagesspiegel), store() / TagesspiegelFolder);
}

// Read from names alone, the days are those of the listing's newest copies, for every kind of name a folder may
// hold.
TEST_F(SavedDaysTest, TheDaysAreThoseOfTheListingsNewestCopies)
{
    writtenOn(write("A-Datiert/Titel20080314.htm"), QDate(2001, 1, 1));
    writtenOn(write("A-Datiert/Titel20090101.PDF"), QDate(2001, 1, 1));
    write("A-Datiert/Notiz20300101.txt");
    writtenOn(write("B-Ohne/Seite.html"), QDate(2011, 6, 1));
    writtenOn(write("B-Ohne/Startseite.htm"), QDate(2012, 2, 29));
    writtenOn(write("C-Gemischt/Titel20080314.htm"), QDate(2008, 3, 14));
    writtenOn(write("C-Gemischt/Seite.htm"), QDate(2020, 1, 1));
    write("D-Kein-Tag/Titel20081399.htm"); // no such day: counts as a copy without one
    write("E-Nur-Dateien/Titel20080314_files/bild.png");
    write(std::string("F-\xE4\xFF/Titel20100101.htm")); // a name that is no valid UTF-8
    write("G-Link/Titel20080301.htm");
    fs::create_symlink(store() / "A-Datiert" / "Titel20090101.PDF", store() / "G-Link" / "Titel20300101.htm");

    const SavedDays days = SavedDays::read(store());
    const ArchiveListing listing = listArchive(store(), {});

    ASSERT_EQ(listing.papers.size(), 6U); // all but the folder of files without their page
    EXPECT_EQ(days.size(), 6);
    for (const ArchivePaper &paper : listing.papers) {
        SCOPED_TRACE(paper.folderName.toStdString());
        EXPECT_EQ(days.newestFor(paper.folderName), dayOf(*paper.newest()));
    }
}

} // namespace
