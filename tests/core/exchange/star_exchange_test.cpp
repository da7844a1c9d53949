// Star files to CSV and back: round trips that keep every record, and writes that meet real
// faults (a full disk, no right to write, a missing folder) and leave the target exactly as it
// was, with no temporary file behind.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_process.h"
#include "exchange/star_csv_writer.h"
#include "exchange/star_exchange.h"
#include "star_test_files.h"
#include "stars/replacing.h"
#include "stars/star_file_system.h"
#include "stars/whole_files.h"

namespace {

namespace fs = std::filesystem;

// Exports the star file and imports the CSV again into a new star file, as the window and the
// command line do; the new file's name.
std::string RoundTrip(const TemporaryFolder& folder, const std::string& starFile) {
    // Both files are created in the caller's folder, so a star file named liste.csv or kopie.txt
    // would be overwritten. The returned name is usable only while that folder exists.
    const std::string csvFile = folder.File("liste.csv");
    ExportStarFileToCsv(starFile, csvFile);
    const std::string copy = folder.File("kopie.txt");
    WriteEveryRecord(copy, ReadStarCsvFile(csvFile));
    return copy;
}

// Equal bytes also cover what lies behind each text's length. The CSV carries only the texts, so
// this passes only if import fills the unused characters just as the example file has them.
TEST(RoundTrip, GivesTheExampleFileByteForByte) {
    TemporaryFolder folder;
    const std::string copy = RoundTrip(folder, ZENITOR_EXAMPLE_FILE);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(ZENITOR_EXAMPLE_FILE));
}

TEST(RoundTrip, KeepsABlankedRecordInItsPlace) {
    TemporaryFolder folder;
    const std::string starFile = folder.File("sterne.txt");
    std::vector<StarRecord> records = {NumberedStar(1), NumberedStar(2), NumberedStar(3)};
    StarRecord& deleted = records[1]; // as deleting leaves it: the old characters stay
    // Setting the length to 0 empties the text for a reader without touching its characters. This
    // makes a record that is blank but not all zero bytes, and its place in the file must survive
    // the trip.
    for (RecordText* text : deleted.Texts()) {
        text->length = 0;
    }
    deleted.northFlag = 0;
    WriteEveryRecord(starFile, records);

    const std::vector<StarRecord> back = ReadEveryRecord(RoundTrip(folder, starFile));
    // An assertion that stops the test, since the loop below indexes back by the positions in
    // records. It fails first if the blanked record's line is skipped as an empty one: 2 records
    // instead of 3.
    ASSERT_EQ(back.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto texts = records[i].Texts();
        const auto backTexts = back[i].Texts();
        for (std::size_t t = 0; t < texts.size(); ++t) {
            // Compared through Get and not as bytes, because the old characters behind a length of
            // 0 never reach the CSV and cannot come back.
            EXPECT_EQ(backTexts[t]->Get(), texts[t]->Get()) << "record " << i << " text " << t;
        }
        // The raw byte is compared, not a yes or no: a flag of 0 that came back as any other value
        // would fail.
        EXPECT_EQ(back[i].northFlag, records[i].northFlag) << "record " << i;
    }
}

// A write that fails after its temporary file exists: the target and the folder are as before.
struct InjectedFault {
    // Becomes the last part of the test's name, so it must be unique among the faults and hold
    // only letters, digits and underscores.
    const char* name;
    std::size_t bytes; // stored before the fault
    int error;
    // The whole text of the failure, compared exactly and not searched for a part.
    const char* message;
};

// googletest finds this by the argument's type when it describes a parameter. Without it the
// struct would be printed as raw bytes, pointer values included.
void PrintTo(const InjectedFault& fault, std::ostream* out) {
    *out << fault.name;
}

class FailedWrite : public testing::TestWithParam<InjectedFault> {};

TEST_P(FailedWrite, LeavesTheTargetWholeAndNoTemporaryFile) {
    TemporaryFolder folder;
    const std::string target = folder.File("ziel.txt");
    WriteBytes(target, RecordsBytes(1, 3));
    const std::vector<StarRecord> records = {NumberedStar(7), NumberedStar(8)};
    // The order matters: the first pass needs the target written above, and the second removes
    // what the first left whole. The second pass then shows that a failed write does not leave a
    // partial new file under the final name either.
    for (const bool targetExists : {true, false}) {
        if (!targetExists) {
            fs::remove(target);
        }
        // Set in each pass, and only after the target has been prepared, so that the fault is
        // meant for the write under test.
        star_file_system::InjectWriteFaultForTesting(GetParam().bytes, GetParam().error);
        try {
            WriteEveryRecord(target, records);
            // Records the failure but throws nothing and does not return, so the checks on target
            // and folder below still run.
            ADD_FAILURE() << "no failure";
        } catch (const IoFailure& failure) {
            EXPECT_STREQ(failure.what(), GetParam().message);
        }
        if (targetExists) {
            EXPECT_EQ(ReadBytes(target), RecordsBytes(1, 3));
            EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"ziel.txt"});
        } else {
            EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{});
        }
    }
}

// The byte counts place the fault before the first byte (0), just after it (1) and further into
// the output (169 and 200). A full disk and an exceeded quota must give the same message, while
// EIO gives one with a number.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedWrite,
    testing::Values(InjectedFault{"DiskFullAtOnce", 0, ENOSPC, "Zu wenig Speicherplatz"},
                    InjectedFault{"DiskFullWithinARecord", 200, ENOSPC, "Zu wenig Speicherplatz"},
                    InjectedFault{"QuotaExceeded", 1, EDQUOT, "Zu wenig Speicherplatz"},
                    InjectedFault{"InputOutputError", 169, EIO, "E/A-Fehler 1005"}),
    [](const testing::TestParamInfo<InjectedFault>& info) { return info.param.name; });

// An import told its progress: the bytes gone through, rising, the last time all of them; one
// stopped halfway (WorkCancelled, as "Abbrechen" raises it) leaves the star file as it was and
// no temporary file.
std::string CsvOfStars(int stars) {
    // Gives the head and one line for each star, numbered from 0, so n stars make n + 1 lines.
    // With 0 stars the text is the head alone. The same count gives the same bytes each time, so a
    // test can build the text again to compare.
    std::string text = StarCsvHead();
    for (int star = 0; star < stars; ++star) {
        AppendStarCsvLine(text, NumberedStar(star));
    }
    return text;
}

TEST(ImportProgress, IsToldRisingToTheWholeFile) {
    TemporaryFolder folder;
    // Many stars are needed for several progress reports: the test asks for at least 4, and a tiny
    // file could be done in a single one.
    WriteBytes(folder.File("liste.csv"), CsvOfStars(20'000));
    CheckedStarCsv csv = ReadStarCsvToCheck(folder.File("liste.csv"));
    // The line count is there before any record is checked, and it includes the head: 20'000 stars
    // and 1 head line.
    EXPECT_EQ(csv.lines, 20'001u);
    std::vector<std::size_t> told;
    CheckStarCsv(csv, [&](std::size_t done) { told.push_back(done); });
    EXPECT_EQ(csv.records, 20'000u);
    // Must stop the test when nothing was told, since back() on an empty vector is undefined. It
    // also gives the sorting check something to prove, as one value is sorted by itself.
    ASSERT_GE(told.size(), 4u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    // Progress is counted in bytes, not in lines or records, so the last value is the size of the
    // file and not 20'000.
    EXPECT_EQ(told.back(), csv.bytes.Size());
}

TEST(ImportProgress, StoppedHalfwayLeavesTheStarFileAndNoTemporaryFile) {
    TemporaryFolder folder;
    WriteBytes(folder.File("liste.csv"), CsvOfStars(20'000));
    WriteBytes(folder.File("ziel.txt"), RecordsBytes(1, 3));
    // Checked without a progress function, so the counter below counts the reports of the import
    // alone.
    const CheckedStarCsv csv = CheckStarCsvFile(folder.File("liste.csv"));
    int told = 0;
    EXPECT_THROW(ImportStarCsv(csv, folder.File("ziel.txt"),
                               [&](std::size_t) {
                                   // The first two reports return normally, so the import is
                                   // already under way when the third throws. The exception has to
                                   // pass through ImportStarCsv unchanged for EXPECT_THROW to see
                                   // its type.
                                   if (++told == 3) {
                                       throw WorkCancelled();
                                   }
                               }),
                 WorkCancelled);
    EXPECT_EQ(ReadBytes(folder.File("ziel.txt")), RecordsBytes(1, 3));
    // The extra parentheses keep the comma between the names from splitting the macro's arguments;
    // lists of a single name need none.
    EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"liste.csv", "ziel.txt"}));
}

TEST(ImportProgress, LinesAreCountedAsTheReaderCountsThem) {
    TemporaryFolder folder;
    // "\r\n" counts as one line end, and a lone "\r" or "\n" is one too. A line end at the very
    // end opens no further line: "a" and "a\n" both have 1 line. Empty lines count, so "\n\n\r\n"
    // has 3.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"a", 1}, {"a\n", 1}, {"a\r\nb", 2}, {"a\rb\r", 2}, {"\n\n\r\n", 3}};
    for (const auto& [bytes, lines] : cases) {
        WriteBytes(folder.File("zeilen.csv"), bytes);
        EXPECT_EQ(ReadStarCsvToCheck(folder.File("zeilen.csv")).lines, lines) << bytes;
    }
}

// A CSV file is read through a mapping of the file: another program that changes it while its
// records are checked or imported (shortens it, which would end the reader with a bus error,
// or writes into it) makes the import refuse, leaving the star file as it was.
struct ChangeUnderTheReader {
    const char* what;
    // Gets the path and not an open file, so each change goes through a handle of its own, as one
    // made by another program would.
    std::function<void(const std::string& csvFile)> change;
};

class ChangedWhileRead : public ::testing::TestWithParam<ChangeUnderTheReader> {};

// Only CsvChangedFailure is caught; any other exception leaves the function and fails the test.
// The message is searched for its fixed part, so the text before and after it may differ.
void ExpectChangedFailure(const std::function<void()>& reading) {
    try {
        reading();
        ADD_FAILURE() << "no failure";
    } catch (const CsvChangedFailure& failure) {
        EXPECT_NE(std::string(failure.what())
                      .find("wurde nicht übernommen: sie wurde beim Lesen von einem anderen "
                            "Programm geändert. Bitte noch einmal."),
                  std::string::npos)
            << failure.what();
    }
}

TEST_P(ChangedWhileRead, RefusesTheImportAndLeavesTheStarFile) {
    TemporaryFolder folder;
    const std::string csvFile = folder.File("liste.csv");
    WriteBytes(csvFile, CsvOfStars(20'000));
    WriteBytes(folder.File("ziel.txt"), RecordsBytes(1, 3));
    // The check runs on the unchanged file and succeeds. Only then does the import start, so the
    // refusal must come from the import itself and not from the check.
    const CheckedStarCsv csv = CheckStarCsvFile(csvFile);
    int told = 0;
    ExpectChangedFailure([&] {
        ImportStarCsv(csv, folder.File("ziel.txt"), [&](std::size_t) {
            // Equality makes the change happen once. With >= the file would be halved or
            // lengthened again at each later report.
            if (++told == 2) {
                GetParam().change(csvFile);
            }
        });
    });
    EXPECT_EQ(ReadBytes(folder.File("ziel.txt")), RecordsBytes(1, 3));
    EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"liste.csv", "ziel.txt"}));
}

TEST_P(ChangedWhileRead, IsToldWhenTheRecordsAreChecked) {
    TemporaryFolder folder;
    const std::string csvFile = folder.File("liste.csv");
    WriteBytes(csvFile, CsvOfStars(20'000));
    CheckedStarCsv csv = ReadStarCsvToCheck(csvFile);
    // Here the change falls between reading the file and checking its records, with no progress
    // function involved: CheckStarCsv has to notice it by itself.
    GetParam().change(csvFile);
    ExpectChangedFailure([&] { CheckStarCsv(csv); });
}

void ShortenTo(const std::string& file, std::uintmax_t size) {
    fs::resize_file(file, size);
}

// The cases differ in what gives the change away. Emptying and halving take away bytes still to be
// read, writing one byte leaves the size as it was, and growing leaves the old bytes as they were.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedWhileRead,
    ::testing::Values(
        ChangeUnderTheReader{"emptied", [](const std::string& file) { ShortenTo(file, 0); }},
        ChangeUnderTheReader{
            "halved", [](const std::string& file) { ShortenTo(file, fs::file_size(file) / 2); }},
        ChangeUnderTheReader{"a byte written",
                             [](const std::string& file) {
                                 // Opening for reading and writing keeps the contents. With
                                 // std::ios::out alone the file would be emptied, which is the
                                 // first case again. The stream closes at the end of the lambda,
                                 // so the byte is in the file before the reader goes on.
                                 std::fstream out(file,
                                                  std::ios::in | std::ios::out | std::ios::binary);
                                 // The head takes 119 bytes with its byte order mark and line end,
                                 // so byte 200 lies among the star lines.
                                 out.seekp(200);
                                 out.put('X');
                             }},
        ChangeUnderTheReader{"grown",
                             [](const std::string& file) {
                                 // The temporary stream is closed at the end of the statement,
                                 // which writes the line out. The line is well formed, with 8
                                 // fields, so a refusal cannot be due to a fault in it.
                                 std::ofstream(file, std::ios::app) << "Neu;;;1;2;3;4;ja\n";
                             }}),
    [](const auto& info) {
        // googletest takes only letters, digits and underscores in a test name: "a byte written"
        // becomes "a_byte_written".
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The guard against a shortened file takes only the bus errors of the files it mapped: any
// other still ends the program.
TEST(ChangedWhileReadDeathTest, AnyOtherBusErrorStillEndsTheProgram) {
    TemporaryFolder folder;
    const std::string csvFile = folder.File("liste.csv");
    WriteBytes(csvFile, CsvOfStars(100));
    // Must stay alive across the death test below, so that the bus error happens while a CSV file
    // is still held.
    const StarCsvBytes guarded = ReadStarCsvBytes(csvFile); // the guard is in place
    const std::string other = folder.File("anderes.bin");
    // Long enough for the byte at 4096 to lie inside the mapping. Once the file is cut to 0 bytes
    // no page of it has a file behind it, and reading that byte raises the bus error.
    WriteBytes(other, std::string(8192, 'x'));
    EXPECT_DEATH(
        {
            const int handle = ::open(other.c_str(), O_RDONLY);
            const auto* bytes = static_cast<const volatile char*>(
                ::mmap(nullptr, 8192, PROT_READ, MAP_SHARED, handle, 0));
            if (::ftruncate(::open(other.c_str(), O_WRONLY), 0) != 0) {
                std::abort(); // not the death looked for: the test fails on the text below
            }
            std::fprintf(stderr, "%d\n", bytes[4096]);
        },
        "^$|Bus|BUS");
    // EXPECT_DEATH runs its statement in a child process, so the test itself goes on and can still
    // use the guarded bytes.
    EXPECT_EQ(guarded.Size(), CsvOfStars(100).size());
}

// The message of the failure a replacing write ends in, or "" when it succeeds.
std::string FailureOfWriting(const std::string& target, const std::string& bytes) {
    // Only IoFailure becomes text; other exceptions pass on to the caller. The message is copied
    // into the returned string, because the exception is gone once the handler ends.
    try {
        ReplaceWholeFile(target, bytes);
    } catch (const IoFailure& failure) {
        return failure.what();
    }
    return "";
}

// Gives text instead of a googletest failure, because the child processes below report through the
// string they return. A match adds nothing; a write that wrongly succeeded under the limit would
// give: limit: ""; expected texts are not repeated.
std::string Expect(const char* what, const std::string& got, const std::string& expected) {
    return got == expected ? "" : std::string(what) + ": \"" + got + "\"; ";
}

TEST(RealFaults, AFileSizeLimitStopsTheWriteAndLeavesTheTarget) {
    TemporaryFolder folder;
    const std::string target = folder.File("ziel.csv");
    WriteBytes(target, "old");
    // The limit applies to the whole process, and without privileges a lowered hard limit cannot
    // be raised again. In a child it ends with the child and does not reach later tests.
    EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
        // By default this signal ends the process at the limit. Ignored, it lets the write return
        // an error, which the code under test can turn into a message.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit size{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) {
            return "SKIP: cannot set RLIMIT_FSIZE";
        }
        // 5000 bytes cross the limit of 1000, so the write fails partway and not at its start. The
        // user is told the same as on a full disk.
        return Expect("limit", FailureOfWriting(target, std::string(5000, 'x')),
                      "Zu wenig Speicherplatz");
    }));
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"ziel.csv"});
}

TEST(RealFaults, NoRightToWriteLeavesTargetAndFolder) {
    TemporaryFolder folder;
    const std::string readOnlyTarget = folder.File("schreibgeschuetzt.txt");
    WriteBytes(readOnlyTarget, RecordsBytes(1, 2));
    fs::permissions(readOnlyTarget, fs::perms::owner_read | fs::perms::group_read);
    const std::string lockedFolder = folder.File("gesperrt");
    fs::create_directory(lockedFolder);
    // Written before the folder loses its write right in the next step; afterwards no file could
    // be created in it.
    WriteBytes(lockedFolder + "/ziel.txt", RecordsBytes(3, 1));
    fs::permissions(lockedFolder, fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
        // Permission bits do not stop root, so under root the writes below would succeed. A text
        // that is not empty ends the child here, before any of them is tried.
        if (std::string dropped = DropFileAccessPower(); !dropped.empty()) {
            return dropped;
        }
        // Collects all mismatches, so one run names each case that went wrong and not just the
        // first.
        std::string wrong;
        // A rename needs the right to write the folder, not the file it replaces. This folder is
        // writable, so the target's own missing right has to be respected separately.
        wrong += Expect("read-only file", FailureOfWriting(readOnlyTarget, "neu"),
                        "Dateizugriff verweigert");
        // The reverse case: the file itself may be written, but its folder takes no new entry, so
        // no temporary file can be made beside it.
        wrong += Expect("read-only folder", FailureOfWriting(lockedFolder + "/ziel.txt", "neu"),
                        "Dateizugriff verweigert");
        wrong +=
            Expect("new file in a read-only folder",
                   FailureOfWriting(lockedFolder + "/neu.txt", "neu"), "Dateizugriff verweigert");
        // Reading needs no right to write.
        if (ReadEveryRecord(readOnlyTarget).size() != 2) {
            wrong += "a read-only star file is not read; ";
        }
        return wrong;
    }));
    EXPECT_EQ(ReadBytes(readOnlyTarget), RecordsBytes(1, 2));
    EXPECT_EQ(ReadBytes(lockedFolder + "/ziel.txt"), RecordsBytes(3, 1));
    // Entries of a folder without the write right cannot be deleted by an ordinary user, so the
    // right is given back before the test ends.
    fs::permissions(lockedFolder, fs::perms::owner_all);
    EXPECT_EQ(NamesIn(lockedFolder), std::vector<std::string>{"ziel.txt"});
    EXPECT_EQ(NamesIn(folder.Path()),
              (std::vector<std::string>{"gesperrt", "schreibgeschuetzt.txt"}));
}

TEST(RealFaults, ThingsThatAreNoPlainFileAreNeverReplaced) {
    TemporaryFolder folder;
    const std::string pipe = folder.File("pipe");
    // Must succeed, or the name would be free and the write would simply create a plain file.
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the kind
    // of target has to be known first.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder.File("ordner"));
    EXPECT_EQ(FailureOfWriting(pipe, "neu"), "Das ist ein Gerät oder eine Pipe, keine Datei");
    EXPECT_EQ(FailureOfWriting(folder.File("ordner"), "neu"), "Das ist ein Ordner, keine Datei");
    // A missing folder is not created on the way; it gives the same message as an empty name. The
    // listing at the end would show "fehlt" otherwise.
    EXPECT_EQ(FailureOfWriting(folder.File("fehlt/neu.csv"), "neu"), "Ungültiger Dateiname");
    EXPECT_EQ(FailureOfWriting("", "neu"), "Ungültiger Dateiname");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(folder.File("ordner")));
    EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"ordner", "pipe"}));
}

TEST(Replacing, KeepsPermissionsAndFollowsALink) {
    TemporaryFolder folder;
    const std::string target = folder.File("ziel.csv");
    WriteBytes(target, "old");
    // 0640 differs from the usual 0644 of a new file, so the check at the end can tell kept
    // permissions from default ones.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link holds a relative name, which counts from the link's own folder and not from the
    // working directory. The write has to resolve it that way.
    fs::create_symlink("ziel.csv", folder.File("verweis.csv"));

    EXPECT_EQ(FailureOfWriting(folder.File("verweis.csv"), "new"), "");
    // Read under the target's own name: had the link been replaced by a plain file, this would
    // still be "old".
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_TRUE(fs::is_symlink(folder.File("verweis.csv")));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(Reading, AMissingFileIsAnIoFailure) {
    TemporaryFolder folder;
    try {
        ReadStarCsvFile(folder.File("fehlt.csv"));
        FAIL() << "no failure";
    } catch (const IoFailure& failure) {
        EXPECT_STREQ(failure.what(), "Datei nicht gefunden");
    }
    // The same missing file is no failure here: ContentsOf answers that there is nothing in it,
    // while ReadStarCsvFile above throws.
    EXPECT_FALSE(ContentsOf(folder.File("fehlt.csv")).Any());
}

} // namespace
