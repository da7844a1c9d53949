/*
 * Judges a name by its kind and then by its first bytes, giving a refusal code that
 * CheckIsStarFile turns into an exception.
 */
#include "stars/star_file_kinds.h"

#include "stars/star_file.h"
#include "stars/star_file_system.h"
#include "stars/star_record.h"
#include "stars/windows1252.h"

bool BeginsLikeStarCsv(std::string_view bytes) {
    return bytes.starts_with(Utf8ByteOrderMark) ||
           (bytes.starts_with(StarCsvFirstHeader) && bytes.size() > StarCsvFirstHeader.size() &&
            (bytes[StarCsvFirstHeader.size()] == ';' || bytes[StarCsvFirstHeader.size()] == ','));
}

int StarFileRefusal(const std::string& name, StarFileUse use) {
    using star_file_system::FileKind;
    FileKind kind = FileKind::Plain;
    bool exists = false;
    if (star_file_system::KindOfName(name, kind, exists) != 0 || !exists) {
        return 0; // what cannot be looked at, the opening tells
    }
    // Must come before RefusalOfKind, which refuses a stream just as it does a device.
    if (kind == FileKind::Stream && use == StarFileUse::ReadThrough) {
        return 0;
    }
    if (const int refusal = star_file_system::RefusalOfKind(kind); refusal != 0) {
        return refusal;
    }
    char start[8] = {};
    std::size_t got = 0;
    // The returned code is ignored: a file that cannot be opened leaves got at 0, and an empty
    // view is no CSV.
    star_file_system::FirstBytesOf(name, start, sizeof start, got);
    return BeginsLikeStarCsv(std::string_view(start, got)) ? star_file_system::IsACsvFile : 0;
}

void CheckIsStarFile(const std::string& name, StarFileUse use) {
    if (const int refusal = StarFileRefusal(name, use); refusal != 0) {
        throw StarFileFailure(refusal, name);
    }
}

std::int64_t BytesAfterLastRecord(std::int64_t size) {
    // 400 bytes hold two records of 169 and leave 62; the signed cast keeps a size of -1 at -1.
    return size % static_cast<std::int64_t>(sizeof(StarRecord));
}
