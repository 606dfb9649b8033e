#include "CatalogueFile.h"

#include "CatalogueRecord.h"
#include "platform/InOutError.h"

#include <cstdio>
#include <memory>

namespace {

constexpr char CarriageReturn = 13;
constexpr char LineFeed = 10;
constexpr char EndMark = 26;
constexpr std::size_t ChunkSize = 64 * 1024;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr openFile(const std::filesystem::path &path, const char *mode)
{
    FilePtr file(std::fopen(path.c_str(), mode));
    if (!file)
        throw InOutError("cannot open " + path.string());
    return file;
}

// Splits the file's bytes into lines while they are read, block by block.
class LineSplitter {
public:
    explicit LineSplitter(std::vector<std::string> &lines)
        : lines_(lines)
    {
    }

    // Returns false once the end mark has been met.
    bool feed(const char *data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            const char c = data[i];
            if (skipLineFeed_) {
                skipLineFeed_ = false;
                if (c == LineFeed)
                    continue;
            }
            if (c == EndMark) {
                finish();
                return false;
            }
            if (c == CarriageReturn) {
                emit();
                skipLineFeed_ = true;
                continue;
            }
            current_.push_back(c);
            inLine_ = true;
        }
        return true;
    }

    // The physical end of the file ends a line that has begun.
    void finish()
    {
        if (inLine_)
            emit();
    }

private:
    void emit()
    {
        if (current_.size() > CatalogueRecord::MaxLineLength)
            current_.resize(CatalogueRecord::MaxLineLength);
        CatalogueFile::scramble(current_);
        lines_.push_back(std::move(current_));
        current_.clear();
        inLine_ = false;
    }

    std::vector<std::string> &lines_;
    std::string current_;
    bool inLine_ = false;
    bool skipLineFeed_ = false;
};

} // namespace

namespace CatalogueFile {

void scramble(std::string &line)
{
    for (char &c : line)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ CatalogueKey);
}

void read(const std::filesystem::path &path, std::vector<std::string> &lines)
{
    FilePtr file = openFile(path, "rb");
    LineSplitter splitter(lines);
    std::string chunk(ChunkSize, '\0');
    for (;;) {
        const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (count > 0 && !splitter.feed(chunk.data(), count))
            return;
        if (count < chunk.size()) {
            if (std::ferror(file.get())) {
                splitter.finish();
                throw InOutError("cannot read " + path.string());
            }
            splitter.finish();
            return;
        }
    }
}

std::vector<std::string> read(const std::filesystem::path &path)
{
    std::vector<std::string> lines;
    read(path, lines);
    return lines;
}

namespace {

void writeScrambled(const std::filesystem::path &path, const std::vector<std::string> &lines)
{
    FilePtr file = openFile(path, "wb");
    std::string buffer;
    for (const std::string &line : lines) {
        buffer.assign(line, 0, CatalogueRecord::MaxLineLength);
        CatalogueFile::scramble(buffer);
        buffer.push_back(CarriageReturn);
        buffer.push_back(LineFeed);
        if (std::fwrite(buffer.data(), 1, buffer.size(), file.get()) != buffer.size())
            throw InOutError("cannot write " + path.string());
    }
    if (std::fclose(file.release()) != 0)
        throw InOutError("cannot close " + path.string());
}

} // namespace

void write(const std::filesystem::path &path, const std::vector<std::string> &lines)
{
    std::filesystem::path partial = path;
    partial += ".tmp";
    std::error_code ignored;
    try {
        writeScrambled(partial, lines);
    } catch (const InOutError &) {
        std::filesystem::remove(partial, ignored);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, ignored);
        throw InOutError("cannot replace " + path.string());
    }
}

} // namespace CatalogueFile
