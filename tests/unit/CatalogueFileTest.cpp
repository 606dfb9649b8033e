// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/CatalogueFile.h"

#include "catalogue/CatalogueRecord.h"
#include "fakes/FailingStream.h"
#include "fakes/FileText.h"
#include "platform/InOutError.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string CrLf = "\r\n";
const std::string EndMark(1, '\x1a');

std::string scrambled(std::string text)
{
    CatalogueFile::scramble(text);
    return text;
}

std::string letters(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(static_cast<char>('a' + i % 26));
    return text;
}

class CatalogueFileTest : public testing::Test {
protected:
    std::filesystem::path file(const char *name) const
    {
        return std::filesystem::path(dir_.path().toStdString()) / name;
    }

    std::filesystem::path withBytes(const std::string &bytes) const
    {
        const std::filesystem::path path = file("LesarDB.lrx");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    QTemporaryDir dir_;
};

struct ReadCase {
    const char *name;
    std::string bytes; // the file as it lies on disk
    std::vector<std::string> lines;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const ReadCase &row, std::ostream *out)
{
    *out << row.name;
}

class CatalogueFileRead : public CatalogueFileTest, public testing::WithParamInterface<ReadCase> { };

TEST_P(CatalogueFileRead, YieldsTheLines)
{
    EXPECT_EQ(CatalogueFile::read(withBytes(GetParam().bytes)), GetParam().lines);
}

TEST_P(CatalogueFileRead, SplittingInAnyBlockSizeYieldsTheSameLines)
{
    for (const std::size_t blockSize :
        { std::size_t { 1 }, std::size_t { 2 }, std::size_t { 3 }, std::size_t { 64 }, CatalogueFile::ReadBlockSize }) {
        SCOPED_TRACE(blockSize);
        EXPECT_EQ(CatalogueFile::split(GetParam().bytes, blockSize), GetParam().lines);
    }
}

const std::string Line300 = letters(300);
const std::string Line75 = letters(75);
// A line that crosses the reader's 64 KiB block boundary, with its CR last in one block and LF first in the next.
const std::string BlockSpanning = letters(65535);

INSTANTIATE_TEST_SUITE_P(Files, CatalogueFileRead,
    testing::Values(ReadCase { "LongLineCutTo255", scrambled(Line300) + CrLf + scrambled("b") + CrLf,
                        { Line300.substr(0, 255), "b" } },
        ReadCase { "Exactly75", scrambled(Line75) + CrLf, { Line75 } },
        ReadCase { "NoFinalCarriageReturn", scrambled("a") + CrLf + scrambled("b"), { "a", "b" } },
        ReadCase { "FinalCarriageReturnOnly", scrambled("a") + "\r", { "a" } },
        ReadCase { "EmptyLineBetween", scrambled("a") + CrLf + CrLf + scrambled("b") + CrLf, { "a", "", "b" } },
        ReadCase { "LoneCarriageReturnsEndLines", scrambled("a") + "\r\r\n" + scrambled("b") + "\r", { "a", "", "b" } },
        ReadCase {
            "LoneLineFeedStays", scrambled("a") + "\n" + scrambled("b") + CrLf, { "a" + scrambled("\n") + "b" } },
        ReadCase {
            "EndMarkMidLine", scrambled("a") + CrLf + scrambled("b") + EndMark + scrambled("c") + CrLf, { "a", "b" } },
        ReadCase { "EndMarkAtLineStart", scrambled("a") + CrLf + EndMark + scrambled("b") + CrLf, { "a" } },
        ReadCase { "EmptyFile", "", {} },
        ReadCase { "BlockBoundaryBetweenCrAndLf", scrambled(BlockSpanning) + CrLf + scrambled("b") + CrLf,
            { BlockSpanning.substr(0, 255), "b" } }),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST_F(CatalogueFileTest, LongLineKeepsAddressUpToColumn255)
{
    const std::vector<std::string> lines = CatalogueFile::read(withBytes(scrambled(Line300) + CrLf));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(CatalogueRecord::url(lines[0]), Line300.substr(75, 180));
    EXPECT_EQ(CatalogueRecord::url(Line75), "");
}

TEST_F(CatalogueFileTest, WrittenLinesReadBackUnchanged)
{
    std::string everyText;
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        everyText.push_back(static_cast<char>(byte));
    const std::vector<std::string> lines = {
        "Deutschland    Berlin                        Der Tagesspiegel              https://www.tagesspiegel.de/",
        "",
        "\xd6sterreich     Wien",
        everyText.substr(0, 255),
        everyText.substr(100),
        "with\na line feed",
    };
    const std::filesystem::path path = file("LesapDB.lrx");
    CatalogueFile::write(path, lines);
    EXPECT_EQ(CatalogueFile::read(path), lines);
    EXPECT_EQ(fileText(path).substr(0, 2), scrambled("De"));
}

TEST_F(CatalogueFileTest, WriterCutsLinesTo255)
{
    const std::filesystem::path path = file("LesapDB.lrx");
    CatalogueFile::write(path, { Line300 });
    EXPECT_EQ(fileText(path), scrambled(Line300.substr(0, 255)) + CrLf);
}

TEST(CatalogueKey, NoTextByteScramblesToALineEndOrTheEndMark)
{
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const std::string scrambledByte = scrambled(std::string(1, static_cast<char>(byte)));
        EXPECT_NE(scrambledByte, "\r") << byte;
        EXPECT_NE(scrambledByte, EndMark) << byte;
    }
}

TEST_F(CatalogueFileTest, ReadingAMissingFileThrows)
{
    EXPECT_THROW(CatalogueFile::read(file("LesarDB.lrx")), InOutError);
}

TEST_F(CatalogueFileTest, ReadingAFolderThrows)
{
    std::filesystem::create_directory(file("LesarDB.lrx"));
    std::vector<std::string> lines;
    EXPECT_THROW(CatalogueFile::read(file("LesarDB.lrx"), lines), InOutError);
    EXPECT_TRUE(lines.empty());
}

// A stream that yields its bytes, then fails as a disk or network share does in the middle of a file.
class ReadFailingStream {
public:
    explicit ReadFailingStream(std::string bytes)
        : bytes_(std::move(bytes))
    {
        const cookie_io_functions_t functions { &ReadFailingStream::read, nullptr, nullptr, nullptr };
        file_ = fopencookie(this, "r", functions);
    }
    ~ReadFailingStream() { std::fclose(file_); }
    ReadFailingStream(const ReadFailingStream &) = delete;
    ReadFailingStream &operator=(const ReadFailingStream &) = delete;
    std::FILE *file() const { return file_; }

private:
    static ssize_t read(void *cookie, char *buffer, size_t size)
    {
        auto *self = static_cast<ReadFailingStream *>(cookie);
        if (self->at_ == self->bytes_.size()) {
            errno = EIO;
            return -1;
        }
        const size_t count = std::min(size, self->bytes_.size() - self->at_);
        std::memcpy(buffer, self->bytes_.data() + self->at_, count);
        self->at_ += count;
        return static_cast<ssize_t>(count);
    }

    std::string bytes_;
    size_t at_ = 0;
    std::FILE *file_ = nullptr;
};

TEST(CatalogueFileReadError, EndsReadingAndDropsTheHalfLine)
{
    ReadFailingStream stream(scrambled("first") + CrLf + scrambled("half a li"));
    std::vector<std::string> lines;
    EXPECT_THROW(CatalogueFile::read(stream.file(), "LesarDB.lrx", lines), InOutError);
    EXPECT_EQ(lines, std::vector<std::string> { "first" });
}

TEST_F(CatalogueFileTest, FailedWriteLeavesTheEarlierFile)
{
    const std::filesystem::path path = file("LesapDB.lrx");
    CatalogueFile::write(path, { "first", "second" });
    const std::string before = fileText(path);
    // The new contents go to a file beside the old one first; make that impossible.
    std::filesystem::create_directory(file("LesapDB.lrx.tmp"));
    EXPECT_THROW(CatalogueFile::write(path, { "replacement" }), InOutError);
    EXPECT_EQ(fileText(path), before);
    EXPECT_THROW(CatalogueFile::write(file("no-such-folder") / "LesapDB.lrx", { "x" }), InOutError);
}

struct WriteFailure {
    const char *name;
    std::size_t room; // bytes the disk takes before it is full
    bool buffered;
    bool closeFails = false;
};

void PrintTo(const WriteFailure &row, std::ostream *out)
{
    *out << row.name;
}

class CatalogueFileWriteFailure : public CatalogueFileTest, public testing::WithParamInterface<WriteFailure> { };

// The disk fills up half-way through the new catalogue: the old one stays byte for byte, nothing is left beside it.
TEST_P(CatalogueFileWriteFailure, LeavesTheEarlierFileExactly)
{
    const std::filesystem::path path = file("LesapDB.lrx");
    CatalogueFile::write(path, { "first", "second" });
    const std::string before = fileText(path);
    std::vector<std::filesystem::path> opened;
    const auto fullDisk = [&](const std::filesystem::path &target) {
        opened.push_back(target);
        return FailingStream::open(target, GetParam().room, GetParam().buffered, GetParam().closeFails);
    };

    EXPECT_THROW(CatalogueFile::write(path, { Line300, Line75, "third" }, fullDisk), InOutError);

    EXPECT_EQ(fileText(path), before);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].parent_path(), path.parent_path());
    EXPECT_NE(opened[0], path);
    EXPECT_FALSE(std::filesystem::exists(opened[0]));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path().toStdString()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Disks, CatalogueFileWriteFailure,
    testing::Values(WriteFailure { "FullAtOnce", 0, false }, WriteFailure { "FullInTheSecondLine", 300, false },
        WriteFailure { "FullWhenTheBufferIsFlushed", 300, true },
        WriteFailure { "FailsWhenClosed", 10000, true, true }),
    [](const testing::TestParamInfo<WriteFailure> &info) { return std::string(info.param.name); });

// The new file cannot take the old one's place (a folder stands there): the partial file goes again.
TEST_F(CatalogueFileTest, AFailedReplaceLeavesNoPartialFile)
{
    const std::filesystem::path path = file("LesapDB.lrx");
    std::filesystem::create_directory(path);
    std::ofstream(path / "inside") << "x";

    EXPECT_THROW(CatalogueFile::write(path, { "first" }), InOutError);

    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(file("LesapDB.lrx.tmp")));
}

// The fake disk really keeps what it took: a write it has room for comes through whole.
TEST_F(CatalogueFileTest, StreamWithRoomWritesTheWholeFile)
{
    const std::filesystem::path path = file("LesapDB.lrx");
    const std::vector<std::string> lines = { Line300, Line75, "third" };
    CatalogueFile::write(
        path, lines, [](const std::filesystem::path &target) { return FailingStream::open(target, 1000, false); });
    EXPECT_EQ(CatalogueFile::read(path), (std::vector<std::string> { Line300.substr(0, 255), Line75, "third" }));
}

TEST_F(CatalogueFileTest, OnlyFilesCountAsPresent)
{
    EXPECT_FALSE(CatalogueFile::exists(file("LesapDB.lrx")));
    std::filesystem::create_directory(file("LesapDB.lrx"));
    EXPECT_FALSE(CatalogueFile::exists(file("LesapDB.lrx")));
    CatalogueFile::write(file("LesarDB.lrx"), {});
    EXPECT_TRUE(CatalogueFile::exists(file("LesarDB.lrx")));
}

} // namespace
