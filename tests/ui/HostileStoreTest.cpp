// SPDX-License-Identifier: GPL-3.0-or-later
// An offline store holding what a user's disk may hold besides saved pages: a 2 GB sparse file, binary
// files, a file nobody may read, one that fails when read, a dangling link, a link to a folder named like a
// page, a pipe, a folder link back to its parent, and names that are no valid UTF-8. The listing, the byte
// search, the whole-store search and the result window each give a clear result, never hang or loop, and
// still find the ordinary pages.

#include "app/TForm1.h"
#include "fakes/FakePlatform.h"
#include "fakes/ReadOnlyFolder.h"
#include "platform/InOutError.h"
#include "tools/FileList.h"
#include "tools/StoreSearch.h"
#include "tools/TextSearch.h"
#include "tools/widgets/OfflineSearch.h"
#include "tools/widgets/TForm8.h"

#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::int64_t TwoGigabytes = std::int64_t { 2 } * 1024 * 1024 * 1024;
// The page folder of an ordinary newspaper, and a folder and page whose names are Latin-1 bytes.
const char *const Paper = "Land-Nord-Tagesblatt";
const std::string ForeignFolder = "Fremd\xff\xfe";
const std::string ForeignPage = "Zeitung\xe4.htm";

void writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Random bytes with NULs and every other value, the same in every run, holding the text at the offset.
std::string binary(std::size_t size, const std::string &text, std::size_t at)
{
    std::mt19937 generator(2);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char &b : bytes)
        b = static_cast<char>(byte(generator));
    bytes.replace(at, text.size(), text);
    return bytes;
}

// The peak resident memory of the process in kB since it was last reset.
long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

class HostileStore : public testing::Test {
protected:
    void SetUp() override
    {
        program.makeOfflineStore();
        const std::filesystem::path paper = store() / Paper;
        std::filesystem::create_directories(paper);
        std::filesystem::create_directories(store() / ForeignFolder);
        writeFile(paper / "Seite20081314.htm", "<p>Die Zeitung von heute</p>");
        writeFile(paper / "binaer.htm", binary(65536, "ZEITUNG", 40000));
        writeFile(paper / "rauschen.bin", binary(65536, "", 0));
        // 2 GB that take no disk space, with the word in the last bytes: found only by reading to the end.
        {
            std::ofstream huge(paper / "riesig.htm", std::ios::binary);
            huge.seekp(TwoGigabytes - 16);
            huge << "Zeitung am Ende.";
        }
        writeFile(paper / "gesperrt.htm", "<p>Zeitung hinter Schloss</p>");
        std::filesystem::permissions(paper / "gesperrt.htm", std::filesystem::perms::none);
        std::filesystem::create_symlink("/proc/self/mem", paper / "kaputt.htm");
        std::filesystem::create_symlink(paper / "fehlt.htm", paper / "tot.htm");
        std::filesystem::create_directory_symlink(store(), paper / "ordner.htm");
        std::filesystem::create_directory_symlink("..", paper / "zurueck");
        ASSERT_EQ(mkfifo((paper / "rohr.htm").c_str(), 0644), 0);
        writeFile(store() / ForeignFolder / ForeignPage, "<p>Zeitung aus der Fremde</p>");
    }

    // Qt's removal of the temporary folder cannot name a folder whose name is no valid UTF-8.
    void TearDown() override { std::filesystem::remove_all(store()); }

    std::filesystem::path store() const { return program.file("offline"); }
    std::filesystem::path page(const char *name) const { return store() / Paper / name; }
    std::filesystem::path foreignPage() const { return store() / ForeignFolder / ForeignPage; }

    FakeProgram program;
};

TEST_F(HostileStore, ByteSearchGivesEachFileAClearResult)
{
    struct Row {
        const char *name;
        std::filesystem::path file;
        std::optional<std::int64_t> offset; // none: the search throws InOutError
    };
    const Row rows[] = {
        { "page", page("Seite20081314.htm"), 7 },
        { "binary with the word", page("binaer.htm"), 40000 },
        { "binary without it", page("rauschen.bin"), -1 },
        { "2 GB sparse file", page("riesig.htm"), TwoGigabytes - 16 },
        { "file failing when read", page("kaputt.htm"), std::nullopt },
        { "dangling link", page("tot.htm"), std::nullopt },
        { "link to a folder named like a page", page("ordner.htm"), std::nullopt },
        { "pipe without a writer", page("rohr.htm"), -1 },
        { "name of no valid UTF-8", foreignPage(), 3 },
    };
    const SearchPattern pattern(QStringLiteral("zeitung"), false);
    SearchBuffer buffer;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.offset) {
            EXPECT_EQ(FindTextInFile(row.file, pattern, buffer), *row.offset);
        } else {
            EXPECT_THROW(FindTextInFile(row.file, pattern, buffer), InOutError);
        }
    }
}

TEST_F(HostileStore, ListingHasEveryFileOnceAndNoLinkOrPipe)
{
    PathList files;
    BuildFileList(store(), "*.*", files, true, true);
    const PathList expected = { foreignPage(), page("Seite20081314.htm"), page("binaer.htm"), page("gesperrt.htm"),
        page("kaputt.htm"), page("rauschen.bin"), page("riesig.htm") };
    EXPECT_EQ(files, expected);
}

// The unreadable files are left out and the others still found; the 2 GB file is read in small blocks.
TEST_F(HostileStore, StoreSearchFindsTheOthersPagesWithoutLoadingTheHugeFile)
{
    PathList files;
    resetPeakResident();
    const long peakBefore = peakResidentKb();
    {
        const WithoutFileOverrides likeAUser;
        StoreSearch::run(store(), QStringLiteral("zeitung"), files);
    }
    const long growthKb = peakResidentKb() - peakBefore;

    const PathList expected = { foreignPage(), page("Seite20081314.htm"), page("binaer.htm"), page("riesig.htm") };
    EXPECT_EQ(files, expected);
    // Loading the file would add 2,000,000 kB; the search needs its 33 kB buffer.
    EXPECT_LT(growthKb, 64 * 1024) << "peak resident memory grew by " << growthKb << " kB";
}

// The address of a navigation as the bytes of the local file it names.
std::string fileBytesOf(const QString &target)
{
    if (target.startsWith(QStringLiteral("file:")))
        return QByteArray::fromPercentEncoding(QUrl(target).path(QUrl::FullyEncoded).toLatin1()).toStdString();
    return QFile::encodeName(target).toStdString();
}

TEST_F(HostileStore, ResultWindowListsAndOpensEveryHit)
{
    TForm8 form8;
    TForm1 form(program.platform());
    form.offlineSearch().setResultWindow(&form8);
    form.show();
    program.dialogs->messages.clear();
    form.SpeedButton17->click();

    {
        const WithoutFileOverrides likeAUser;
        program.dialogs->findDialog->find(QStringLiteral("Zeitung"));
    }

    ASSERT_EQ(form8.ListBox4->count(), 4);
    EXPECT_EQ(form8.ListBox4->item(0)->text(), QStringLiteral("... \\...  Zeitung\uFFFD.htm"));
    const std::filesystem::path hits[]
        = { foreignPage(), page("Seite20081314.htm"), page("binaer.htm"), page("riesig.htm") };
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        form.SpeedButton17->click(); // shows the results again after the page before was opened
        form8.ListBox4->setCurrentRow(line);
        QTest::mouseDClick(form8.ListBox4->viewport(), Qt::LeftButton, {},
            form8.ListBox4->visualItemRect(form8.ListBox4->item(line)).center());
        const QString call = program.browser->calls.last();
        ASSERT_TRUE(call.startsWith(QStringLiteral("Navigate ")));
        EXPECT_EQ(fileBytesOf(call.mid(9)), hits[line].native());
    }
}

} // namespace
