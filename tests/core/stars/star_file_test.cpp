/*
 * Puts StarFile through its ordinary operations on real files and checks results, positions and
 * bytes on disk. A name is bound first, then the file is opened or created, and records of 169
 * bytes are read or written at a position that moves on by one each time. A failing operation
 * throws nothing itself but leaves a code pending; TakeError fetches and clears it, while Checked
 * raises it as an IoFailure. The later tests cover files that are not open, how pending codes
 * replace each other, and the message for each code.
 */
#include "stars/star_file.h"

#include <cerrno>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "star_test_files.h"

namespace {

class StarFileTest : public testing::Test {
protected:
    TemporaryFolder folder;
    StarFile file;

    // Binding closes a file opened earlier, so a test may call this repeatedly. The path is
    // returned for comparing the bytes on disk later.
    std::string Open(const std::string& name, const std::string& bytes) {
        const std::string path = folder.File(name);
        WriteBytes(path, bytes);
        file.BindName(path);
        file.OpenExisting();
        EXPECT_EQ(file.TakeError(), 0);
        return path;
    }
};

TEST_F(StarFileTest, RecordCountIsTheSizeInWholeRecords) {
    struct Case {
        std::size_t bytes;
        std::int64_t records;
    };
    // Parts of a record do not count: 400 bytes are two records and 62 bytes more, and 168 bytes
    // are none.
    for (const Case c : {Case{0, 0}, Case{168, 0}, Case{169, 1}, Case{338, 2}, Case{400, 2}}) {
        Open("count.txt", std::string(c.bytes, 'x'));
        EXPECT_EQ(file.RecordCount(), c.records) << c.bytes;
        EXPECT_EQ(file.RecordIndex(), 0);
        EXPECT_EQ(file.TakeError(), 0);
    }
}

TEST_F(StarFileTest, AnEmptyFileIsAtItsEndRightAfterOpening) {
    Open("empty.txt", "");
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.TakeError(), 0);
}

TEST_F(StarFileTest, ATrailingPartIsNeverRead) {
    Open("400.txt", RecordsBytes(1, 2) + std::string(62, 'r'));
    StarRecord record{};
    for (int number = 1; number <= 2; ++number) {
        ASSERT_FALSE(file.AtEnd());
        file.ReadNext(record);
        EXPECT_EQ(BytesOf(record), BytesOf(NumberedStar(number)));
        EXPECT_EQ(file.RecordIndex(), number);
    }
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.TakeError(), 0);

    // Reading anyway meets the part that is not a whole record: the record and the position
    // stay as they were.
    file.ReadNext(record);
    EXPECT_EQ(file.TakeError(), 100);
    EXPECT_EQ(BytesOf(record), BytesOf(NumberedStar(2)));
    EXPECT_EQ(file.RecordIndex(), 2);
}

TEST_F(StarFileTest, WritesOverwriteAndExtendInWholeRecords) {
    const std::string path = Open("write.txt", RecordsBytes(1, 3));
    // Index 1 is the second record, so star 7 replaces star 2 and its neighbours stay. Moving to
    // the record count then turns the next write into an append.
    file.MoveTo(1);
    file.WriteNext(NumberedStar(7));
    EXPECT_EQ(file.RecordIndex(), 2);
    file.MoveTo(file.RecordCount());
    file.WriteNext(NumberedStar(8));
    EXPECT_EQ(file.RecordCount(), 4);
    EXPECT_TRUE(file.AtEnd());
    file.CloseStarFile();
    EXPECT_EQ(file.TakeError(), 0);
    EXPECT_EQ(ReadBytes(path),
              RecordsBytes(1, 1) + RecordsBytes(7, 1) + RecordsBytes(3, 1) + RecordsBytes(8, 1));
}

TEST_F(StarFileTest, APositionBehindTheEndIsAllowed) {
    const std::string path = Open("behind.txt", RecordsBytes(1, 1));
    // Moving alone does not change the file; it grows only with the write below.
    file.MoveTo(3);
    EXPECT_EQ(file.TakeError(), 0);
    EXPECT_TRUE(file.AtEnd());
    StarRecord record = NumberedStar(9);
    file.ReadNext(record);
    EXPECT_EQ(file.TakeError(), 100);
    // The failed read has left the record untouched, so star 9 is what gets written. The skipped
    // records 1 and 2 become 338 zero bytes, and the file then counts 4 records.
    file.WriteNext(record);
    EXPECT_EQ(file.TakeError(), 0);
    EXPECT_EQ(file.RecordCount(), 4);
    EXPECT_EQ(ReadBytes(path),
              RecordsBytes(1, 1) + std::string(2 * 169, '\0') + RecordsBytes(9, 1));
}

TEST_F(StarFileTest, MoveBeforeTheStartFailsWith131AndKeepsThePosition) {
    Open("seek.txt", RecordsBytes(1, 3));
    file.MoveTo(2);
    file.MoveTo(-1);
    // The position is asked for before the code is taken: an operation that succeeds leaves the
    // pending 131 alone.
    EXPECT_EQ(file.RecordIndex(), 2);
    EXPECT_EQ(file.TakeError(), 131);
    file.MoveTo(2);
    try {
        Checked(file, [&] { file.MoveTo(-1); });
        FAIL() << "no I/O failure";
    } catch (const IoFailure& failure) {
        EXPECT_EQ(failure.Code(), 131);
        EXPECT_STREQ(failure.what(), "E/A-Fehler 131");
    }
    EXPECT_EQ(file.RecordIndex(), 2);
}

TEST_F(StarFileTest, PositionsBeyondTheRangeOfFileOffsetsAreRefused) {
    const std::string path = Open("far.txt", RecordsBytes(1, 1));
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // Multiplying the first position by 169 would overflow. For the second the start of the record
    // still fits into an offset, but its end, 169 bytes further, does not. Both are refused
    // without moving.
    for (const std::int64_t far : {largest, largest / 169}) {
        file.MoveTo(far);
        EXPECT_EQ(file.TakeError(), 1000 + EOVERFLOW);
        EXPECT_EQ(file.RecordIndex(), 0);
    }
    // The last position whose record still fits: the file cannot grow that far.
    file.MoveTo(largest / 169 - 1);
    EXPECT_EQ(file.TakeError(), 0);
    file.WriteNext(NumberedStar(2));
    EXPECT_EQ(file.TakeError(), 101);
    StarRecord record{};
    // The position is still far behind the end after the refused write, so reading gives 100.
    file.ReadNext(record);
    EXPECT_EQ(file.TakeError(), 100);
    EXPECT_EQ(ReadBytes(path), RecordsBytes(1, 1));
}

TEST_F(StarFileTest, CreateEmptyEmptiesAnExistingFile) {
    const std::string path = Open("full.txt", RecordsBytes(1, 5));
    file.CloseStarFile();
    // The name outlives closing, so no new BindName is needed. The file is emptied and also left
    // open, as the next calls show.
    file.CreateEmpty();
    EXPECT_EQ(file.TakeError(), 0);
    EXPECT_EQ(file.RecordCount(), 0);
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(StarFileTest, OpeningAnOpenFileReopensItAtRecordZero) {
    Open("again.txt", RecordsBytes(1, 3));
    file.MoveTo(2);
    file.OpenExisting();
    EXPECT_EQ(file.TakeError(), 0);
    EXPECT_EQ(file.RecordIndex(), 0);
}

TEST_F(StarFileTest, BindingANewNameClosesTheOpenFile) {
    Open("first.txt", RecordsBytes(1, 1));
    file.BindName(folder.File("second.txt"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.TakeError(), 0);
}

// Operations on a file that is not open, never bound or bound and closed: the code each leaves
// pending and what it answers.
struct NotOpenCase {
    const char* operation;
    // All operations answer an std::int64_t so that one table can hold them; the comma expressions
    // below give 0 for those without a result.
    std::function<std::int64_t(StarFile&)> run; // answers the result, or 0
    int neverBound;
    int closed;
    std::int64_t result;
};

class StarFileNotOpen : public testing::TestWithParam<NotOpenCase> {};

TEST_P(StarFileNotOpen, FailsWithItsCode) {
    StarFile neverBound;
    EXPECT_EQ(GetParam().run(neverBound), GetParam().result);
    EXPECT_EQ(neverBound.TakeError(), GetParam().neverBound);

    StarFile closed;
    // Bound to a name in a folder that does not exist, so that the two opening operations fail as
    // well, with 3 for the folder instead of the 102 for no name at all.
    closed.BindName("/nonexistent-folder/never-opened.txt");
    EXPECT_EQ(GetParam().run(closed), GetParam().result);
    EXPECT_EQ(closed.TakeError(), GetParam().closed);
}

// Most operations give 103, but WriteNext gives 5. The answers matter to callers that do not
// check: RecordCount and RecordIndex give -1, which is no valid value, and AtEnd gives true, so
// that a reading loop ends.
INSTANTIATE_TEST_SUITE_P(
    Codes, StarFileNotOpen,
    testing::Values(
        NotOpenCase{"RecordCount", [](StarFile& f) { return f.RecordCount(); }, 103, 103, -1},
        NotOpenCase{"RecordIndex", [](StarFile& f) { return f.RecordIndex(); }, 103, 103, -1},
        NotOpenCase{"AtEnd", [](StarFile& f) { return std::int64_t{f.AtEnd()}; }, 103, 103, 1},
        NotOpenCase{"MoveTo", [](StarFile& f) { return (f.MoveTo(0), std::int64_t{0}); }, 103, 103,
                    0},
        NotOpenCase{"ReadNext",
                    [](StarFile& f) {
                        StarRecord record{};
                        return (f.ReadNext(record), std::int64_t{0});
                    },
                    103, 103, 0},
        NotOpenCase{"WriteNext",
                    [](StarFile& f) { return (f.WriteNext(StarRecord{}), std::int64_t{0}); }, 5, 5,
                    0},
        NotOpenCase{"CloseStarFile",
                    [](StarFile& f) { return (f.CloseStarFile(), std::int64_t{0}); }, 103, 103, 0},
        NotOpenCase{"OpenExisting", [](StarFile& f) { return (f.OpenExisting(), std::int64_t{0}); },
                    102, 3, 0},
        NotOpenCase{"CreateEmpty", [](StarFile& f) { return (f.CreateEmpty(), std::int64_t{0}); },
                    102, 3, 0}),
    [](const testing::TestParamInfo<NotOpenCase>& info) { return info.param.operation; });

TEST(StarFilePending, CheckedAtEndOnAClosedFileRaises103) {
    StarFile file;
    try {
        Checked(file, [&] { return file.AtEnd(); });
        FAIL() << "no I/O failure";
    } catch (const IoFailure& failure) {
        EXPECT_EQ(failure.Code(), 103);
    }
    // Raising the failure has also cleared the code, so it cannot be reported twice.
    EXPECT_EQ(file.TakeError(), 0);
}

TEST_F(StarFileTest, AnUncheckedFailureIsRaisedByTheNextCheckedOperation) {
    Open("pending.txt", RecordsBytes(1, 2));
    StarFile other;
    other.BindName(folder.File("missing.txt"));
    other.OpenExisting(); // unchecked: 2 stays pending
    other.BindName(folder.File("pending.txt"));
    try {
        // Checked looks at the pending code after the operation has run. The opening succeeds,
        // which does not clear the old 2, so that code is raised here although the file is open
        // afterwards.
        Checked(other, [&] { other.OpenExisting(); }); // succeeds itself
        FAIL() << "no I/O failure";
    } catch (const IoFailure& failure) {
        EXPECT_EQ(failure.Code(), 2);
        EXPECT_STREQ(failure.what(), "Datei nicht gefunden");
    }
    EXPECT_TRUE(other.IsOpen());
    EXPECT_NO_THROW(Checked(other, [&] { return other.RecordCount(); }));
}

TEST(StarFilePending, ALaterFailureReplacesThePendingCode) {
    StarFile file;
    file.OpenExisting();  // 102
    file.CloseStarFile(); // 103 replaces it
    // One call empties the store: there is a single pending code and no queue, so the 102 does not
    // come back after the 103.
    file.TakeError();
    EXPECT_EQ(file.TakeError(), 0);

    file.OpenExisting();          // 102
    file.WriteNext(StarRecord{}); // 5 replaces it
    try {
        // An operation that does nothing is enough to raise what is pending.
        Checked(file, [] {});
        FAIL() << "no I/O failure";
    } catch (const IoFailure& failure) {
        EXPECT_EQ(failure.Code(), 5);
        EXPECT_STREQ(failure.what(), "Dateizugriff verweigert");
    }
}

TEST(IoFailureMessages, NameTheCodes) {
    struct Message {
        int code;
        const char* text;
    };
    // Codes without a text of their own give their number. 1005 must not be shortened to 5, which
    // has a text and means something else.
    for (const Message m :
         {Message{2, "Datei nicht gefunden"}, Message{3, "Ungültiger Dateiname"},
          Message{4, "Zu viele geöffnete Dateien"}, Message{5, "Dateizugriff verweigert"},
          Message{100, "Versuch hinter dem Dateiende zu lesen"},
          Message{101, "Zu wenig Speicherplatz"}, Message{106, "Ungültige numerische Eingabe"},
          Message{102, "E/A-Fehler 102"}, Message{103, "E/A-Fehler 103"},
          Message{131, "E/A-Fehler 131"}, Message{1005, "E/A-Fehler 1005"}}) {
        EXPECT_EQ(IoErrorMessage(m.code), m.text);
        EXPECT_STREQ(IoFailure(m.code).what(), m.text);
        EXPECT_EQ(IoFailure(m.code).Code(), m.code);
    }
}

} // namespace
