// Star files meeting real faults of the system: every failure gives its code, leaves the file
// closed or the position where it was, and loses no record.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_process.h"
#include "star_test_files.h"
#include "stars/star_file.h"
#include "stars/star_file_system.h"
#include "stars/windows1252.h"

namespace {

namespace fs = std::filesystem;

// Chooses the call under test: OpenExisting must find a file, CreateEmpty may make or empty one,
// so each needs its own refusals.
enum class Opening { Existing, CreateEmpty };

struct OpeningFault {
    const char* situation;
    // A function and not a plain string, because the temporary folder exists only once the fixture
    // is built. Some cases also use it to create the pipe or the CSV file they name.
    std::function<std::string(const TemporaryFolder&)> name;
    Opening opening;
    // The number TakeError must answer after the failed opening.
    int code;
};

class OpeningFails : public testing::TestWithParam<OpeningFault> {
protected:
    TemporaryFolder folder;
};

// Compares the folder before and after one refused opening. The code alone would not do: a refusal
// that had already emptied stars.txt or created a new entry would still answer the right number.
TEST_P(OpeningFails, WithItsCodeAndTouchesNothing) {
    WriteBytes(folder.File("stars.txt"), RecordsBytes(1, 2));
    fs::create_directory(folder.File("sub"));
    // Must run before the entries are counted, since the named pipe and the CSV cases create their
    // entry here. Counted earlier, that entry would look like one made by the refused call.
    const std::string name = GetParam().name(folder);
    // Counts the direct entries only, without going into "sub".
    const auto entries = [&] {
        return std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator());
    };
    const auto entriesBefore = entries();
    std::error_code error;
    // The overload with an error code answers false for names the system rejects, where the other
    // would throw. It is also false for devices and pipes, so ReadBytes is not called on a pipe,
    // where it would wait for a writer.
    const bool plain = fs::is_regular_file(name, error);
    const std::string bytesBefore = plain ? ReadBytes(name) : std::string();

    StarFile file;
    file.BindName(name);
    if (GetParam().opening == Opening::Existing) {
        file.OpenExisting();
    } else {
        file.CreateEmpty();
    }
    EXPECT_EQ(file.TakeError(), GetParam().code);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadBytes(folder.File("stars.txt")), RecordsBytes(1, 2));
    if (plain) {
        // Matters most for the CSV cases: the named file exists and could have been emptied by
        // CreateEmpty.
        EXPECT_EQ(ReadBytes(name), bytesBefore);
    }
    EXPECT_EQ(entries(), entriesBefore) << "nothing is created";
}

// The codes separate a file not found in an existing folder (2) from a name that leads nowhere
// (3), and both from things that exist but are no star file (140 to 142). Each situation becomes
// part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Names, OpeningFails,
    testing::Values(
        OpeningFault{"MissingFile", [](auto& f) { return f.File("missing.txt"); },
                     Opening::Existing, 2},
        OpeningFault{"MissingFolder", [](auto& f) { return f.File("nowhere/stars.txt"); },
                     Opening::Existing, 3},
        OpeningFault{"MissingFolderOnCreate", [](auto& f) { return f.File("nowhere/new.txt"); },
                     Opening::CreateEmpty, 3},
        OpeningFault{"FileAsFolder", [](auto& f) { return f.File("stars.txt/new.txt"); },
                     Opening::CreateEmpty, 3},
        OpeningFault{"EmptyName", [](auto&) { return std::string(); }, Opening::Existing, 3},
        OpeningFault{"EmptyNameOnCreate", [](auto&) { return std::string(); }, Opening::CreateEmpty,
                     3},
        OpeningFault{"NameTooLong", [](auto& f) { return f.File(std::string(300, 'a')); },
                     Opening::CreateEmpty, 3},
        OpeningFault{"PathTooLong",
                     [](auto& f) {
                         // File("") ends in a slash, so the parts can be appended directly. Each
                         // part is short; it is the whole path of 5000 bytes or more that exceeds
                         // Linux's limit of 4096, unlike the single name of 300 bytes above.
                         std::string path = f.File("");
                         while (path.size() < 5000) {
                             path += "sub/";
                         }
                         return path + "stars.txt";
                     },
                     Opening::Existing, 3},
        OpeningFault{"NulInTheName",
                     [](auto& f) { return f.File("stars.txt") + std::string(1, '\0') + "x"; },
                     Opening::CreateEmpty, 3},
        OpeningFault{"FolderAsName", [](auto& f) { return f.File("sub"); }, Opening::Existing, 140},
        OpeningFault{"FolderAsNameOnCreate", [](auto& f) { return f.File("sub"); },
                     Opening::CreateEmpty, 140},
        // Devices and pipes are never opened, and never written.
        OpeningFault{"Device", [](auto&) { return std::string("/dev/full"); }, Opening::Existing,
                     141},
        OpeningFault{"DeviceOnCreate", [](auto&) { return std::string("/dev/null"); },
                     Opening::CreateEmpty, 141},
        OpeningFault{"NamedPipe",
                     [](auto& f) {
                         ::mkfifo(f.File("rohr").c_str(), 0600);
                         // No writer ever comes to this pipe, so a plain opening for reading would
                         // hang the test instead of failing it.
                         return f.File("rohr");
                     },
                     Opening::Existing, 141},
        // A spreadsheet's star list named as a star file is refused before it could be emptied.
        OpeningFault{"CsvFile",
                     [](auto& f) {
                         // One CSV case has a byte-order mark and semicolons, the other neither
                         // mark nor semicolon but a comma, so the refusal cannot hang on one form
                         // of the list.
                         WriteBytes(f.File("liste.csv"), "\xEF\xBB\xBFName;Sternbild\r\n");
                         return f.File("liste.csv");
                     },
                     Opening::Existing, 142},
        OpeningFault{"CsvFileOnCreate",
                     [](auto& f) {
                         WriteBytes(f.File("liste.csv"), "Name,Sternbild\n");
                         return f.File("liste.csv");
                     },
                     Opening::CreateEmpty, 142}),
    [](const testing::TestParamInfo<OpeningFault>& info) { return info.param.situation; });

// A bare name has no folder part. It must count as a file not found in the current folder, 2, and
// not as a bad folder, 3, which the empty name gives.
TEST(OpeningFails, AMissingFileInTheCurrentFolderIs2) {
    TemporaryFolder folder;
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is changed only around the opening.
    fs::current_path(folder.Path());
    StarFile file;
    file.BindName("sterne.txt");
    file.OpenExisting();
    // Restored before the temporary folder is removed; otherwise later tests would run in a folder
    // that no longer exists.
    fs::current_path(before);
    EXPECT_EQ(file.TakeError(), 2);
}

// Lets a child report its findings as text: equal values add nothing, so an empty sum means
// success. Mismatch("records", 2, 3) gives "records: 2 instead of 3; ". Truth values arrive as 0
// and 1.
std::string Mismatch(const char* what, long long got, long long expected) {
    if (got == expected) {
        return "";
    }
    std::ostringstream text;
    text << what << ": " << got << " instead of " << expected << "; ";
    return text.str();
}

// The parent prepares the files, a child gives up its power over file permissions and tries the
// openings, and the parent then looks at what is left. The child is needed because the parent must
// keep its rights for the tests that follow.
TEST(AccessRefused, ReadOnlyFileOpensForReadingOnlyAndFolderGives5AndLoseNothing) {
    TemporaryFolder folder;
    const std::string readOnlyFile = folder.File("read-only.txt");
    WriteBytes(readOnlyFile, RecordsBytes(1, 3));
    fs::permissions(readOnlyFile, fs::perms::owner_read | fs::perms::group_read);
    const std::string readOnlyFolder = folder.File("locked");
    fs::create_directory(readOnlyFolder);
    // Reading and entering stay allowed, but without the write permission no entry can be created
    // in the folder.
    fs::permissions(readOnlyFolder, fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
        // Root passes over permission bits, so without this step the refusals would not occur when
        // the tests run as root. A text in the answer ends the child's work at once.
        if (std::string dropped = DropFileAccessPower(); !dropped.empty()) {
            return dropped;
        }
        // Proves that the system really refuses before StarFile is asked; if this opening
        // succeeded, the checks below would mean nothing.
        const int probe = ::open(readOnlyFile.c_str(), O_RDWR);
        if (probe >= 0) {
            return "a read-only file opened for writing: the power is not gone";
        }
        std::string wrong;
        StarFile file;
        file.BindName(readOnlyFile);
        file.OpenExisting();
        wrong += Mismatch("OpenExisting on a read-only file", file.TakeError(), 0);
        wrong += Mismatch("read-only", file.IsReadOnly(), true);
        wrong += Mismatch("records of a read-only file", file.RecordCount(), 3);
        StarRecord record{};
        file.ReadNext(record);
        wrong += Mismatch("read", BytesOf(record) == BytesOf(NumberedStar(1)), true);
        // Position 3 is the end of the three records, so the write would append. The index must
        // still be 3 afterwards, not 4.
        file.MoveTo(3);
        file.WriteNext(NumberedStar(4));
        wrong += Mismatch("WriteNext on a read-only file", file.TakeError(), 144);
        wrong += Mismatch("position after the refused write", file.RecordIndex(), 3);
        // Called while the file is still open for reading: the refusal must also end that opening,
        // as the check of IsOpen shows.
        file.CreateEmpty();
        wrong += Mismatch("CreateEmpty on a read-only file", file.TakeError(), 5);
        wrong += Mismatch("open", file.IsOpen(), false);
        file.BindName(readOnlyFolder + "/new.txt");
        file.CreateEmpty();
        wrong += Mismatch("CreateEmpty in a read-only folder", file.TakeError(), 5);
        return wrong;
    }));
    // Read in the parent after the child has ended: neither the refused write nor the refused
    // CreateEmpty may have changed a byte.
    EXPECT_EQ(ReadBytes(readOnlyFile), RecordsBytes(1, 3));
    EXPECT_FALSE(fs::exists(readOnlyFolder + "/new.txt"));
}

// Uses up the descriptors of a child, expects both ways of opening to fail with 4, then frees one
// and opens again with the same StarFile, which shows that a failure leaves the object usable.
TEST(TooManyOpenFiles, OpeningGives4AndWorksAgainOnceAHandleIsFree) {
    TemporaryFolder folder;
    const std::string path = folder.File("stars.txt");
    WriteBytes(path, RecordsBytes(1, 2));
    EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        // Only the soft limit is lowered, and only in the child; 64 keeps the loop that uses up
        // the descriptors short.
        limit.rlim_cur = 64;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
            return "SKIP: cannot lower RLIMIT_NOFILE";
        }
        int last = -1;
        // Duplicates standard input until the system refuses; the last good descriptor is kept so
        // that one can be given back.
        for (int handle = ::dup(0); handle >= 0; handle = ::dup(0)) {
            last = handle;
        }
        // EMFILE is the limit of this process. Any other error, or not a single duplicate, means
        // the situation was not reached and the checks below would prove nothing.
        if (errno != EMFILE || last < 0) {
            return "the handles did not run out";
        }
        std::string wrong;
        StarFile file;
        file.BindName(path);
        file.OpenExisting();
        wrong += Mismatch("OpenExisting", file.TakeError(), 4);
        file.CreateEmpty();
        wrong += Mismatch("CreateEmpty", file.TakeError(), 4);
        ::close(last);
        // Exactly one descriptor is free now, so opening has to manage with one.
        file.OpenExisting();
        wrong += Mismatch("OpenExisting with a free handle", file.TakeError(), 0);
        wrong += Mismatch("records", file.RecordCount(), 2);
        return wrong;
    }));
    // CreateEmpty had its turn without a free descriptor as well, and must not have emptied the
    // file.
    EXPECT_EQ(ReadBytes(path), RecordsBytes(1, 2));
}

// A full disk, met by the write system call; /dev/full itself is a device and no star file.
TEST(DiskFull, AWriteMeetingAFullDiskGives101) {
    TemporaryFolder folder;
    const std::string path = folder.File("stars.txt");
    // OpenExisting needs a file to find; an empty one holds no records, so the position starts at
    // 0.
    WriteBytes(path, "");
    StarFile file;
    file.BindName(path);
    file.OpenExisting();
    ASSERT_EQ(file.TakeError(), 0);
    // The first argument is how many bytes are still written, the second the errno that follows.
    // Here not a byte gets through.
    star_file_system::InjectWriteFaultForTesting(0, ENOSPC);
    file.WriteNext(NumberedStar(1));
    EXPECT_EQ(file.TakeError(), 101);
    EXPECT_EQ(file.RecordIndex(), 0);
    try {
        // Armed anew because the first write has used up the fault; without this line the second
        // write would succeed.
        star_file_system::InjectWriteFaultForTesting(0, ENOSPC);
        // The same failure through Checked, which turns the code into an IoFailure with the
        // message for the user.
        Checked(file, [&] { file.WriteNext(NumberedStar(1)); });
        FAIL() << "no I/O failure";
    } catch (const IoFailure& failure) {
        EXPECT_STREQ(failure.what(), "Zu wenig Speicherplatz");
    }
    EXPECT_EQ(ReadBytes(path), "");
}

// Appends four records to a file of three under a file size limit in a child: the write that
// meets the limit fails with 101, and the file keeps whole records only, the earlier ones
// unchanged.
class FileSizeLimit : public testing::TestWithParam<std::int64_t> {};

// The real limit of the system is used here, not an injected fault, so a write may be cut short
// inside a record just as on a disk that fills up.
TEST_P(FileSizeLimit, StopsAppendingAtAWholeRecord) {
    TemporaryFolder folder;
    const std::string path = folder.File("stars.txt");
    WriteBytes(path, RecordsBytes(1, 3));
    const std::int64_t limit = GetParam();
    // Whole records that still fit behind the first three, at most the four written. A limit of 5
    // * 169 + 84 = 929 leaves 929 - 507 = 422 bytes, so 2 fit; 7 * 169 + 168 leaves 844, so 4 fit.
    const int fits = static_cast<int>(std::min<std::int64_t>((limit - 3 * 169) / 169, 4));

    EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
        // By default this signal ends the process at the limit; ignored, it lets the write return
        // an error that StarFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) {
            return "SKIP: cannot set RLIMIT_FSIZE";
        }
        StarFile file;
        file.BindName(path);
        file.OpenExisting();
        file.MoveTo(file.RecordCount());
        std::string wrong = Mismatch("opening", file.TakeError(), 0);
        // Goes on writing after the first refusal, since later writes must fail alike and not move
        // the position. With 2 fitting, the codes are 0, 0, 101, 101 and the positions 4, 5, 5, 5.
        for (int i = 0; i < 4; ++i) {
            file.WriteNext(NumberedStar(10 + i));
            const int code = file.TakeError();
            wrong += Mismatch("code of write", code, i < fits ? 0 : 101);
            wrong += Mismatch("position", file.RecordIndex(), 3 + std::min(i + 1, fits));
        }
        return wrong;
    }));
    // Where the limit lies inside a record, the part already written must be gone again, so the
    // file ends at a multiple of 169 bytes.
    EXPECT_EQ(ReadBytes(path), RecordsBytes(1, 3) + RecordsBytes(10, fits));
}

// Twenty limits from 507 to 1351 bytes: for 3 to 7 records the exact boundary, one byte more, the
// middle of the next record, and one byte short of it.
std::vector<std::int64_t> SizeLimits() {
    std::vector<std::int64_t> limits;
    for (std::int64_t record = 3; record <= 7; ++record) {
        for (const std::int64_t part : {0, 1, 84, 168}) {
            limits.push_back(record * 169 + part);
        }
    }
    return limits;
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, FileSizeLimit, testing::ValuesIn(SizeLimits()));

// A write that stops after 0 to 168 bytes, at each kind of place: the file is as before.
struct FailingWrite {
    const char* place;
    // The whole content of the file, both written before each try and expected after it.
    std::string before;
    // Counted in records from 0, so 3 in a file of three records is its end.
    std::int64_t position;
};

class WriteStopsHalfway : public testing::TestWithParam<FailingWrite> {};

// Rebuilds the file for each stop, lets one write fail after that many bytes, and compares the
// closed file with its former content. Code and position are checked too, as a caller relies on
// both to try again.
TEST_P(WriteStopsHalfway, LeavesTheFileAsItWas) {
    TemporaryFolder folder;
    const std::string path = folder.File("stars.txt");
    struct Stop {
        std::size_t bytes;
        int error;
    };
    // With the loop below this makes 172 stops per place: each count from 0 to 168 for a full
    // disk, and the start, one byte and the last possible byte for an input/output error.
    std::vector<Stop> stops = {{0, EIO}, {1, EIO}, {168, EIO}};
    for (std::size_t bytes = 0; bytes < 169; ++bytes) {
        stops.push_back({bytes, ENOSPC});
    }
    for (const auto [bytes, error] : stops) {
        WriteBytes(path, GetParam().before);
        StarFile file;
        file.BindName(path);
        file.OpenExisting();
        file.MoveTo(GetParam().position);
        // Armed only after opening and moving, directly before the write it is meant for.
        star_file_system::InjectWriteFaultForTesting(bytes, error);
        file.WriteNext(NumberedStar(9));
        // A full disk has its own code; the other error is reported as 1000 plus its errno.
        EXPECT_EQ(file.TakeError(), error == ENOSPC ? 101 : 1000 + EIO) << bytes;
        EXPECT_EQ(file.RecordIndex(), GetParam().position) << bytes;
        file.CloseStarFile();
        // An ASSERT, as one damaged file is enough to stop; the message names the stop that caused
        // it.
        ASSERT_EQ(ReadBytes(path), GetParam().before) << bytes << " bytes, error " << error;
    }
}

// Each place needs something different put back: the overwritten record, the old length, the eight
// trailing bytes lying where record 2 would go, and the end at 169 bytes although the write starts
// at 4 * 169 = 676.
INSTANTIATE_TEST_SUITE_P(
    EveryByte, WriteStopsHalfway,
    testing::Values(FailingWrite{"Overwriting", RecordsBytes(1, 3), 1},
                    FailingWrite{"Appending", RecordsBytes(1, 3), 3},
                    FailingWrite{"OverATrailingPart", RecordsBytes(1, 2) + "trailing", 2},
                    FailingWrite{"BehindTheEnd", RecordsBytes(1, 1), 4}),
    [](const testing::TestParamInfo<FailingWrite>& info) { return info.param.place; });

// Reads a file through as the listing does; answers the records read.
std::vector<StarRecord> ReadThrough(StarFile& file) {
    // Asks AtEnd before each read, so a trailing part shorter than a record ends the loop without
    // an error. The error is not taken here; that is left to the caller.
    std::vector<StarRecord> records;
    while (!file.AtEnd()) {
        StarRecord record{};
        file.ReadNext(record);
        records.push_back(record);
    }
    return records;
}

// 6837 bytes are 40 whole records and 77 bytes over. The rest must be neither a record nor an
// error, and the records must keep their bytes whatever the length bytes say.
TEST(StrangeContents, AFileOfRandomBytesReadsAsWholeRecords) {
    TemporaryFolder folder;
    const std::string path = folder.File("random.bin");
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20261215);
    std::string bytes(169 * 40 + 77, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    WriteBytes(path, bytes);

    StarFile file;
    file.BindName(path);
    file.OpenExisting();
    const std::vector<StarRecord> records = ReadThrough(file);
    EXPECT_EQ(file.TakeError(), 0);
    ASSERT_EQ(records.size(), 40u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string stored = bytes.substr(i * 169, 169);
        EXPECT_EQ(BytesOf(records[i]), stored);
        // The first byte of a record is the length of its name, and counts as at most 20: a stored
        // 7 gives 7 characters, a stored 200 gives 20. The text itself starts at byte 1.
        const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(stored[0]), 20);
        EXPECT_EQ(records[i].name.Get(), Windows1252ToUtf8(stored.substr(1, length)));
    }
    file.CloseStarFile();
    EXPECT_EQ(ReadBytes(path), bytes) << "reading changes nothing";
}

TEST(StrangeContents, LengthBytesAboveTwentyReadAsTwentyCharacters) {
    TemporaryFolder folder;
    const std::string path = folder.File("long.txt");
    std::string record;
    for (int field = 0; field < 8; ++field) {
        // Length bytes from 21 for the first field to 231 for the eighth, all beyond the 20
        // characters that a field holds.
        record += static_cast<char>(21 + field * 30);
        record += std::string(20, static_cast<char>('A' + field));
    }
    // The byte of the north flag, which completes 8 * 21 + 1 = 169 bytes; without it the file
    // would hold no whole record.
    record += '\x01';
    WriteBytes(path, record);

    StarFile file;
    file.BindName(path);
    file.OpenExisting();
    const std::vector<StarRecord> records = ReadThrough(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name.Get(), std::string(20, 'A'));
    EXPECT_EQ(records[0].constellation.Get(), std::string(20, 'B'));
    EXPECT_EQ(records[0].northText.Get(), std::string(20, 'H'));
}

class ChangedWhileOpen : public testing::Test {
protected:
    // The order of these members matters: the path is made from the folder, and the file is
    // destroyed before the folder is removed.
    TemporaryFolder folder;
    std::string path = folder.File("stars.txt");
    StarFile file;

    void SetUp() override {
        WriteBytes(path, RecordsBytes(1, 2));
        file.BindName(path);
        file.OpenExisting();
        ASSERT_EQ(file.TakeError(), 0);
    }
};

// A removed file can still be read, but nothing goes into it: a record written there would be
// in no file.
TEST_F(ChangedWhileOpen, ARemovedFileIsReadButNeverWritten) {
    // The name goes, but the open descriptor keeps the content alive, which is why counting and
    // reading still work.
    fs::remove(path);
    EXPECT_EQ(file.RecordCount(), 2);
    StarRecord record{};
    file.ReadNext(record);
    EXPECT_EQ(BytesOf(record), BytesOf(NumberedStar(1)));
    EXPECT_EQ(file.TakeError(), 0);
    file.MoveTo(2);
    file.WriteNext(NumberedStar(3));
    EXPECT_EQ(file.TakeError(), 143);
    EXPECT_EQ(file.RecordCount(), 2);
    EXPECT_EQ(file.RecordIndex(), 2);
    file.CloseStarFile();
    file.OpenExisting();
    EXPECT_EQ(file.TakeError(), 2);
}

// The same for a file renamed, or put in place of by another (an import with --ersetzen): the
// old file is never written, the one the name names now only after opening it again.
TEST_F(ChangedWhileOpen, ARenamedOrReplacedFileIsNeverWritten) {
    // Both ways run through the same StarFile, so the second round also shows that it recovers
    // from the refusal of the first.
    for (const bool renamed : {true, false}) {
        SCOPED_TRACE(renamed ? "renamed" : "replaced");
        WriteBytes(path, RecordsBytes(1, 2));
        file.OpenExisting();
        ASSERT_EQ(file.TakeError(), 0);
        const std::string other = folder.File("other.txt");
        if (renamed) {
            fs::rename(path, other);
        } else {
            WriteBytes(other, RecordsBytes(5, 4));
            fs::rename(other, path);
        }
        // Record 1 exists in the old file and in the new one, so a write let through would destroy
        // a record in either.
        file.MoveTo(1);
        file.WriteNext(NumberedStar(9));
        EXPECT_EQ(file.TakeError(), 143);
        try {
            Checked(file, [&] { file.WriteNext(NumberedStar(9)); });
            ADD_FAILURE() << "no I/O failure";
        } catch (const IoFailure& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      "Die Datei „" + path +
                          "“ wurde inzwischen von einem anderen Programm ersetzt oder gelöscht. "
                          "Bitte neu öffnen.");
        }
        file.CloseStarFile();
        // Looks at the file that could have been harmed and still has a name: the old one under
        // its new name, or the one that took its place.
        EXPECT_EQ(ReadBytes(renamed ? other : path),
                  renamed ? RecordsBytes(1, 2) : RecordsBytes(5, 4));
        // Clears the way for the next round; after a replacement the name is already gone, and
        // remove then does nothing.
        fs::remove(other);
    }
}

// The open file goes on showing its two old records; only closing and opening again brings the
// four new ones, which start with star 5.
TEST_F(ChangedWhileOpen, AReplacedFileIsSeenOnlyAfterReopening) {
    const std::string replacement = folder.File("replacement.txt");
    WriteBytes(replacement, RecordsBytes(5, 4));
    fs::rename(replacement, path);
    EXPECT_EQ(file.RecordCount(), 2);
    StarRecord record{};
    file.ReadNext(record);
    EXPECT_EQ(BytesOf(record), BytesOf(NumberedStar(1)));
    file.CloseStarFile();
    file.OpenExisting();
    EXPECT_EQ(file.RecordCount(), 4);
    file.ReadNext(record);
    EXPECT_EQ(BytesOf(record), BytesOf(NumberedStar(5)));
    EXPECT_EQ(file.TakeError(), 0);
}

TEST_F(ChangedWhileOpen, AFileShortenedByAnotherProgramIsSeenAtOnce) {
    // Leaves one whole record and ten bytes of the second, so the count must drop from 2 to 1
    // without reopening.
    fs::resize_file(path, 169 + 10);
    EXPECT_EQ(file.RecordCount(), 1);
    file.MoveTo(1);
    EXPECT_TRUE(file.AtEnd());
    StarRecord record{};
    // A read at the end gives 100 and not half a record.
    file.ReadNext(record);
    EXPECT_EQ(file.TakeError(), 100);
}

} // namespace
