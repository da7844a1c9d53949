/*
 * Turns the codes of star_file_system into exceptions and builds whole-file reading and writing on
 * them. Reading goes through a FileReader, which owns the handle and checks the kind of file once
 * it is open; ReadAll and ForEachRecordOf then call Read until it gives less than was asked.
 * Writing goes through a Replacement, either in one call or piece by piece with FileReplacement,
 * whose Finish must come last for the new content to take effect.
 */
#include "stars/whole_files.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

using star_file_system::FileKind;

// Pieces of about 1 MiB: whole records when reading records.
constexpr std::size_t BlockBytes = std::size_t{1} << 20;
// 1048576 / 169 gives 6204 records, so a block of records is 1048476 bytes.
constexpr std::size_t RecordsPerBlock = BlockBytes / sizeof(StarRecord);
// A piece to write of at least this many bytes is written as it is, not collected first: an
// import's batches of records.
constexpr std::size_t WrittenAsItIs = std::size_t{1} << 18;

void RaiseUnlessZero(int code) {
    if (code != 0) {
        throw IoFailure(code);
    }
}

std::string NoFileText(FileKind kind) {
    return kind == FileKind::Folder   ? "Das ist ein Ordner, keine Datei"
           : kind == FileKind::Stream ? "Das ist eine Pipe, keine Datei"
                                      : "Das ist ein Gerät, keine Datei";
}

// Room for a plain file's reported size and one byte more, so that the read finding its end
// needs no more; a file that grew meanwhile is still read whole.
void ReserveFor(std::string& bytes, const FileReader& reader) {
    // A negative size would become a huge unsigned number here and fail the test against max_size,
    // so nothing is reserved for it.
    const auto size = static_cast<std::uint64_t>(reader.ReportedSize());
    if (size > 0 && size < bytes.max_size()) {
        bytes.reserve(static_cast<std::size_t>(size) + 1);
    }
}

} // namespace

NoFileFailure::NoFileFailure(FileKind kind)
    : IoFailure(star_file_system::RefusalOfKind(kind), NoFileText(kind)) {}

FileReader::FileReader(const std::string& fileName) {
    RaiseUnlessZero(star_file_system::OpenForReading(fileName, handle_));
    const int code = star_file_system::KindOf(handle_, kind_, reportedSize_);
    if (code != 0 || kind_ == FileKind::Folder || kind_ == FileKind::Device) {
        // The destructor does not run for an object whose constructor throws, so the handle has to
        // be closed here.
        star_file_system::Close(handle_);
        if (code != 0) {
            throw IoFailure(code);
        }
        throw NoFileFailure(kind_);
    }
}

FileReader::FileReader(const std::string& fileName, PlainOnly) {
    RaiseUnlessZero(star_file_system::OpenForReadingWithoutWaiting(fileName, handle_));
    const int code = star_file_system::KindOf(handle_, kind_, reportedSize_);
    // The kind is asked of the open handle, not of the name, so the answer holds for the very file
    // that will be read. Unlike the other constructor, this one turns streams away too.
    if (code != 0 || kind_ != FileKind::Plain) {
        star_file_system::Close(handle_);
        if (code != 0) {
            throw IoFailure(code);
        }
        throw NoFileFailure(kind_);
    }
}

FileReader::~FileReader() {
    star_file_system::Close(handle_);
}

std::unique_ptr<MappedFile> FileReader::MapReportedSize() const {
    if (!IsPlainFile() || reportedSize_ <= 0 ||
        static_cast<std::uint64_t>(reportedSize_) > std::numeric_limits<std::size_t>::max()) {
        return nullptr;
    }
    auto mapped = std::make_unique<MappedFile>(handle_, static_cast<std::size_t>(reportedSize_));
    // A mapping that failed becomes a null pointer, so callers have one test for every case in
    // which they must use Read.
    return mapped->Mapped() ? std::move(mapped) : nullptr;
}

std::size_t FileReader::Read(void* data, std::size_t size) {
    std::size_t got = 0;
    RaiseUnlessZero(star_file_system::ReadOn(handle_, data, size, got));
    return got;
}

namespace {

// Grows the string, reads into its free end and stops at the first short read. A plain file of
// 5000000 bytes gets room for at least 5000001, so one read meets its end; a pipe reports 0 and
// grows by at least 1 MiB each time.
std::string ReadAll(FileReader& reader) {
    std::string bytes;
    ReserveFor(bytes, reader);
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            bytes.resize(std::max(bytes.capacity(), filled + BlockBytes));
        }
        const std::size_t wanted = bytes.size() - filled;
        const std::size_t got = reader.Read(bytes.data() + filled, wanted);
        filled += got;
        // Proves the end even for a pipe, since ReadOn keeps reading until the size is reached or
        // the file ends.
        if (got < wanted) {
            break; // the end of the file
        }
    }
    // Cuts off the part of the buffer that no read has filled.
    bytes.resize(filled);
    return bytes;
}

} // namespace

std::string ReadWholeFile(const std::string& fileName) {
    FileReader reader(fileName);
    return ReadAll(reader);
}

std::string ReadWholePlainFile(const std::string& fileName) {
    FileReader reader(fileName, FileReader::PlainOnly{});
    return ReadAll(reader);
}

namespace {

// The reference given to `each` is good only during the call, as the next read overwrites the
// block; a caller that keeps a record must copy it. An exception from `each` ends the reading.
void ForEachRecordOf(FileReader& reader, const std::function<void(const StarRecord&)>& each) {
    const auto block = std::make_unique_for_overwrite<StarRecord[]>(RecordsPerBlock);
    // A multiple of the record size, so no record is split between two blocks.
    constexpr std::size_t Wanted = RecordsPerBlock * sizeof(StarRecord);
    while (true) {
        const std::size_t got = reader.Read(block.get(), Wanted);
        // The division drops a partial record: 500 bytes give 2 records, and the last 162 bytes
        // are passed over.
        for (std::size_t i = 0; i < got / sizeof(StarRecord); ++i) {
            each(block[i]);
        }
        if (got < Wanted) {
            return; // the end of the file: a shorter trailing part is no record
        }
    }
}

} // namespace

void ForEachRecord(const std::string& fileName,
                   const std::function<void(const StarRecord&)>& each) {
    FileReader reader(fileName);
    ForEachRecordOf(reader, each);
}

std::vector<StarRecord> ReadEveryRecord(const std::string& fileName) {
    FileReader reader(fileName, FileReader::PlainOnly{});
    std::vector<StarRecord> records;
    // Only a hint for the memory: if the file has grown since it was opened, the vector grows with
    // it.
    records.reserve(static_cast<std::size_t>(reader.ReportedSize()) / sizeof(StarRecord));
    ForEachRecordOf(reader, [&](const StarRecord& record) { records.push_back(record); });
    return records;
}

void WriteEveryRecord(const std::string& fileName, const std::vector<StarRecord>& records) {
    RaiseUnlessZero(star_file_system::ReplaceWhole(fileName, records.data(),
                                                   records.size() * sizeof(StarRecord)));
}

void ReplaceWholeFile(const std::string& fileName, std::string_view bytes) {
    RaiseUnlessZero(star_file_system::ReplaceWhole(fileName, bytes.data(), bytes.size()));
}

FileReplacement::FileReplacement(const std::string& fileName) {
    RaiseUnlessZero(replacement_.Begin(fileName));
}

void FileReplacement::Write(std::string_view bytes) {
    // Skipping the collection is allowed only while it is empty, or this piece would land before
    // bytes handed over earlier. With 10 bytes waiting, a piece of 300000 is appended to them
    // instead.
    if (collected_.empty() && bytes.size() >= WrittenAsItIs) {
        RaiseUnlessZero(replacement_.Write(bytes.data(), bytes.size())); // no copy of a block
        return;
    }
    collected_.append(bytes);
    if (collected_.size() >= BlockBytes) {
        WriteCollected();
    }
}

void FileReplacement::WriteCollected() {
    RaiseUnlessZero(replacement_.Write(collected_.data(), collected_.size()));
    collected_.clear();
}

void FileReplacement::Finish() {
    // Up to one byte less than a block may still be waiting here; it has to be written before the
    // temporary file takes the target's place, or the new file would lack its end.
    WriteCollected();
    RaiseUnlessZero(replacement_.Finish());
}
