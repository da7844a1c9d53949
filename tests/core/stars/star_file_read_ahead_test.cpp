// Reading ahead in blocks gives the same records, the same end and the same failures as
// reading record by record, at every place where a block ends.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "star_test_files.h"
#include "stars/star_file.h"

namespace {

// The records of a block of read-ahead: just under 1 MiB of whole records.
constexpr int BlockRecords = (1 << 20) / 169;

struct ReadThrough {
    std::vector<std::string> records;
    int codeAtEnd; // of one more ReadNext once AtEnd answers yes
    // Compared between both ways of reading, to show that a failed read leaves the same bytes in
    // the caller's record.
    std::string recordAfterFailedRead;
};

ReadThrough Read(const std::string& path, bool readAhead) {
    StarFile file;
    file.BindName(path);
    Checked(file, [&] { file.OpenExisting(); });
    ReadThrough result;
    {
        // The optional makes read-ahead a matter of a parameter while the scope still ends with
        // the block. It is built in place, so no scope is copied or moved.
        const std::optional<ReadAheadScope> scope =
            readAhead ? std::optional<ReadAheadScope>(std::in_place, file) : std::nullopt;
        StarRecord record{};
        while (!Checked(file, [&] { return file.AtEnd(); })) {
            Checked(file, [&] { file.ReadNext(record); });
            result.records.push_back(BytesOf(record));
        }
        // The scope is still alive here, so this read too goes through read-ahead. It is unchecked
        // because its code is wanted as a value, not as an exception.
        file.ReadNext(record);
        result.codeAtEnd = file.TakeError();
        result.recordAfterFailedRead = BytesOf(record);
    }
    return result;
}

class ReadAhead : public testing::TestWithParam<int> {};

TEST_P(ReadAhead, ReadsWhatRecordByRecordReads) {
    TemporaryFolder folder;
    const std::string path = folder.File("stars.txt");
    const int records = GetParam();
    // The 7 extra bytes make the last block end in a part of a record, which must not be given
    // out.
    WriteBytes(path, RecordsBytes(1, records) + "remains");

    const ReadThrough plain = Read(path, false);
    const ReadThrough ahead = Read(path, true);

    ASSERT_EQ(ahead.records.size(), static_cast<std::size_t>(records));
    // Compared as a whole inside EXPECT_TRUE, so that a failure does not print thousands of
    // records.
    EXPECT_TRUE(ahead.records == plain.records);
    EXPECT_EQ(ahead.codeAtEnd, 100);
    EXPECT_EQ(ahead.recordAfterFailedRead, plain.recordAfterFailedRead);
}

// A block holds 1048576 / 169 = 6204 records. The last case, 12413 records, needs two full blocks
// and a short third one.
INSTANTIATE_TEST_SUITE_P(AroundBlockEnds, ReadAhead,
                         testing::Values(0, 1, BlockRecords - 1, BlockRecords, BlockRecords + 1,
                                         2 * BlockRecords + 5));

TEST(ReadAhead, EndsWithTheCommandSoThatChangesOfOtherProgramsAreSeen) {
    TemporaryFolder folder;
    const std::string path = folder.File("stars.txt");
    WriteBytes(path, RecordsBytes(1, 3));
    StarFile file;
    file.BindName(path);
    Checked(file, [&] { file.OpenExisting(); });
    StarRecord record{};
    {
        const ReadAheadScope scope(file);
        Checked(file, [&] { file.ReadNext(record); });
    }
    // The scope has ended with the position at 1. A record kept from read-ahead would now come out
    // as the old second star instead of number 7.
    WriteBytes(path, RecordsBytes(1, 1) + RecordsBytes(7, 1));
    Checked(file, [&] { file.ReadNext(record); });
    EXPECT_EQ(record.name.Get(), "Stern 7");
    EXPECT_TRUE(Checked(file, [&] { return file.AtEnd(); }));
}

} // namespace
