// Files read from their start to their end whatever size the system reports for them: pipes
// and named pipes as plain files, folders and devices refused with a clear message; a file
// replaced piece by piece leaves nothing when abandoned; and the messages of failures that
// once were only numbers.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_process.h"
#include "star_test_files.h"
#include "stars/star_file.h"
#include "stars/star_file_system.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

namespace fs = std::filesystem;

// Writes the bytes into the descriptor and closes it, as another program at the other end of a
// pipe does.
void WriteAndClose(int descriptor, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    ::close(descriptor);
}

// Several pipe buffers of records and a trailing part.
const std::string PipedBytes = RecordsBytes(1, 1000) + "rest";

TEST(ReadingAPipe, GivesEveryByteThoughItsSizeIsZero) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer(WriteAndClose, ends[1], PipedBytes);
    const std::string bytes = ReadWholeFile("/dev/fd/" + std::to_string(ends[0]));
    writer.join();
    ::close(ends[0]);
    EXPECT_EQ(bytes, PipedBytes);
}

TEST(ReadingAPipe, GivesEveryRecord) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer(WriteAndClose, ends[1], PipedBytes);
    std::size_t records = 0;
    std::string names;
    ForEachRecord("/dev/fd/" + std::to_string(ends[0]), [&](const StarRecord& record) {
        ++records;
        names = record.name.Get();
    });
    writer.join();
    ::close(ends[0]);
    EXPECT_EQ(records, 1000u);
    EXPECT_EQ(names, "Stern 1000");
}

// The reader opens the named pipe first and waits for its writer, as programs reading pipes do.
TEST(ReadingANamedPipe, WaitsForItsWriterAndReadsToTheEnd) {
    TemporaryFolder folder;
    const std::string fifo = folder.File("liste.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] { WriteAndClose(::open(fifo.c_str(), O_WRONLY), PipedBytes); });
    const std::string bytes = ReadWholeFile(fifo);
    writer.join();
    EXPECT_EQ(bytes, PipedBytes);
}

// The window reads its star file by name for the diagrams and the printed list: a named pipe that
// another program put in its place is refused at once, not waited for until a writer comes.
TEST(ReadingTheRecordsOfAStarFile, RefusesANamedPipeWithoutWaitingForItsWriter) {
    TemporaryFolder folder;
    const std::string fifo = folder.File("sterne.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        ReadEveryRecord(fifo);
        ADD_FAILURE() << "read";
    } catch (const IoFailure& failure) {
        EXPECT_STREQ(failure.what(), "Das ist eine Pipe, keine Datei");
    }
}

struct Refusal {
    const char* name;
    std::string path;
    const char* message;
    int code; // by which a star file's reader names the file as no star file
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class NoFileToRead : public testing::TestWithParam<Refusal> {};

TEST_P(NoFileToRead, IsRefusedWithWhatItIs) {
    if (!fs::exists(GetParam().path)) {
        GTEST_SKIP() << GetParam().path << " is missing";
    }
    for (const auto& read : std::vector<std::function<void()>>{
             [] { ReadWholeFile(GetParam().path); },
             [] { ForEachRecord(GetParam().path, [](const StarRecord&) {}); }}) {
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const IoFailure& failure) {
            EXPECT_STREQ(failure.what(), GetParam().message);
            EXPECT_EQ(failure.Code(), GetParam().code);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NoFileToRead,
    testing::Values(Refusal{"Folder", "/tmp", "Das ist ein Ordner, keine Datei", 140},
                    Refusal{"EndlessDevice", "/dev/zero", "Das ist ein Gerät, keine Datei", 141},
                    Refusal{"EmptyDevice", "/dev/null", "Das ist ein Gerät, keine Datei", 141}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(Messages, ALoopOfLinksSaysSo) {
    TemporaryFolder folder;
    fs::create_symlink("b.txt", folder.File("a.txt"));
    fs::create_symlink("a.txt", folder.File("b.txt"));
    const std::string loop = "Die symbolischen Verknüpfungen des Namens bilden eine Schleife";
    try {
        ReadWholeFile(folder.File("a.txt"));
        ADD_FAILURE() << "read";
    } catch (const IoFailure& failure) {
        EXPECT_EQ(failure.what(), loop);
    }
    StarFile file;
    file.BindName(folder.File("a.txt"));
    file.OpenExisting();
    EXPECT_EQ(IoErrorMessage(file.TakeError()), loop);
}

TEST(Messages, TooLittleMemorySaysSo) {
    EXPECT_EQ(IoErrorMessage(1000 + ENOMEM), "Zu wenig Arbeitsspeicher");
    EXPECT_STREQ(OutOfMemoryFailure().what(), "Zu wenig Arbeitsspeicher");
}

TEST(Messages, QuoteControlCharactersEscaped) {
    EXPECT_EQ(QuotedForMessage("Wega"), "„Wega“");
    EXPECT_EQ(QuotedForMessage(std::string("\x1B[2J\tA\0B\x7F", 9)), "„\\x1B[2J\\x09A\\x00B\\x7F“");
    // A C1 control by its code point, a byte that starts no character by its value.
    EXPECT_EQ(QuotedForMessage("a\xC2\x9B"
                               "b\xFC"
                               "c"),
              "„a\\x9Bb\\xFCc“");
    EXPECT_EQ(QuotedForMessage("Größe €"), "„Größe €“");
}

// Characters that show nothing, or turn the line around, are shown by name: two CSV files
// joined with cat hold a byte-order mark inside.
TEST(Messages, QuoteInvisibleCharactersByName) {
    struct Shown {
        const char* text;
        const char* quoted;
    };
    for (const Shown& shown : {
             Shown{"\uFEFFName", "„<Byte-Order-Mark>Name“"},
             Shown{"We\u200Bga", "„We<Leerzeichen ohne Breite>ga“"},
             Shown{"De\u00ADneb", "„De<weiches Trennzeichen>neb“"},
             Shown{"\u202Eagew", "„<Schreibrichtungszeichen>agew“"},
             Shown{"a\u2028b", "„a<Zeilentrenner>b“"},
             Shown{"Größe\u00A0€", "„Größe\u00A0€“"}, // a no-break space shows as a blank
         }) {
        EXPECT_EQ(QuotedForMessage(shown.text), shown.quoted) << shown.quoted;
    }
    // Escaping alone, as a terminal's output needs it, leaves them.
    EXPECT_EQ(EscapedControls("\uFEFF\x1B"), "\uFEFF\\x1B");
}

// Names a file system holds: names of up to 255 bytes, whose temporary name beside them is
// shortened; symbolic links followed to a file that does not exist yet.
struct NamedTarget {
    const char* name;
    std::function<std::string(const TemporaryFolder&)> target; // the name written
    std::string written;                                       // the file that gets the bytes
    std::string message;                                       // of the failure, or ""
};

void PrintTo(const NamedTarget& target, std::ostream* out) {
    *out << target.name;
}

class ReplacingATarget : public testing::TestWithParam<NamedTarget> {};

TEST_P(ReplacingATarget, WritesTheFileItNamesAndLeavesNothingElse) {
    TemporaryFolder folder;
    const std::string target = GetParam().target(folder);
    const std::vector<std::string> before = NamesIn(folder.Path());
    std::vector<std::string> links;
    for (const std::string& name : before) {
        if (fs::is_symlink(folder.File(name))) {
            links.push_back(name);
        }
    }
    std::string message;
    try {
        ReplaceWholeFile(target, "neu");
    } catch (const IoFailure& failure) {
        message = failure.what();
    }
    EXPECT_EQ(message, GetParam().message);
    std::vector<std::string> after = before;
    const std::string& written = GetParam().written;
    if (!written.empty()) {
        EXPECT_EQ(ReadBytes(folder.File(written)), "neu");
        const bool inFolder = written.find('/') == std::string::npos;
        if (inFolder && std::find(after.begin(), after.end(), written) == after.end()) {
            after.push_back(written);
            std::sort(after.begin(), after.end());
        }
    }
    EXPECT_EQ(NamesIn(folder.Path()), after) << "a temporary file is left";
    for (const std::string& link : links) {
        EXPECT_TRUE(fs::is_symlink(folder.File(link))) << link << " was replaced";
    }
}

std::string OfBytes(std::size_t bytes, const std::string& unit = "a") {
    std::string name;
    while (name.size() + unit.size() <= bytes) {
        name += unit;
    }
    return name + std::string(bytes - name.size(), 'b');
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReplacingATarget,
    testing::Values(
        NamedTarget{"Name245Bytes", [](auto& f) { return f.File(OfBytes(245)); }, OfBytes(245), ""},
        NamedTarget{"Name250Bytes", [](auto& f) { return f.File(OfBytes(250)); }, OfBytes(250), ""},
        NamedTarget{"Name255Bytes", [](auto& f) { return f.File(OfBytes(255)); }, OfBytes(255), ""},
        // The shortened temporary name is cut between characters, never inside one.
        NamedTarget{"Name255BytesOfUmlauts", [](auto& f) { return f.File(OfBytes(255, "ä")); },
                    OfBytes(255, "ä"), ""},
        NamedTarget{"Name256Bytes", [](auto& f) { return f.File(OfBytes(256)); }, "",
                    "Ungültiger Dateiname"},
        NamedTarget{"DanglingLink",
                    [](auto& f) {
                        fs::create_symlink("ziel.txt", f.File("verweis.txt"));
                        return f.File("verweis.txt");
                    },
                    "ziel.txt", ""},
        NamedTarget{"ChainOfLinksToAFileInAnotherFolder",
                    [](auto& f) {
                        fs::create_directory(f.File("klasse"));
                        fs::create_symlink("klasse/zweiter.txt", f.File("erster.txt"));
                        fs::create_symlink("ziel.txt", f.File("klasse/zweiter.txt"));
                        return f.File("erster.txt");
                    },
                    "klasse/ziel.txt", ""},
        NamedTarget{"LinkIntoAMissingFolder",
                    [](auto& f) {
                        fs::create_symlink("fehlt/ziel.txt", f.File("verweis.txt"));
                        return f.File("verweis.txt");
                    },
                    "", "Ungültiger Dateiname"},
        NamedTarget{"LoopOfLinks",
                    [](auto& f) {
                        fs::create_symlink("b.txt", f.File("a.txt"));
                        fs::create_symlink("a.txt", f.File("b.txt"));
                        return f.File("a.txt");
                    },
                    "", "Die symbolischen Verknüpfungen des Namens bilden eine Schleife"}),
    [](const testing::TestParamInfo<NamedTarget>& info) { return info.param.name; });

TEST(TemporaryNames, StayWithinTheLimitOfAName) {
    for (const std::size_t bytes : {1, 200, 243, 244, 255}) {
        for (const std::string& unit : {std::string("a"), std::string("ä"), std::string("€")}) {
            const std::string pattern =
                star_file_system::TemporaryPattern("/x/" + OfBytes(bytes, unit));
            const std::string name = pattern.substr(3);
            EXPECT_LE(name.size(), 255u) << bytes;
            EXPECT_TRUE(name.starts_with(".") && name.ends_with(".neu-XXXXXX")) << name;
            EXPECT_TRUE(IsValidUtf8(name)) << name;
        }
    }
}

// A temporary file is left only by a program ended by force (kill -9, a power cut). The next
// replacement of the same target removes those not written for an hour that no program holds
// locked, and nothing else.
TEST(StaleTemporaryFiles, AreRemovedByTheNextReplacementOfTheirTarget) {
    TemporaryFolder folder;
    const std::string target = folder.File("ziel.txt");
    WriteBytes(target, "alt");
    const auto leave = [&](const std::string& name, bool old) {
        WriteBytes(folder.File(name), "halb");
        if (old) {
            const std::time_t twoHoursAgo = std::time(nullptr) - 7200;
            const timespec times[2] = {{twoHoursAgo, 0}, {twoHoursAgo, 0}};
            ::utimensat(AT_FDCWD, folder.File(name).c_str(), times, 0);
        }
    };
    leave(".ziel.txt.neu-a1B2c3", true);   // stale: removed
    leave(".ziel.txt.neu-d4E5f6", false);  // written a moment ago: another program's, kept
    leave(".ziel.txt.neu-g7H8i9", true);   // stale, but locked by a program still writing
    leave(".ziel.txt.neu-j1K2", true);     // no temporary name of this program
    leave(".andere.txt.neu-m3N4o5", true); // another target's
    fs::create_symlink("ziel.txt", folder.File(".ziel.txt.neu-p6Q7r8"));
    const int writing = ::open(folder.File(".ziel.txt.neu-g7H8i9").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    // A failed replacement removes nothing.
    star_file_system::InjectWriteFaultForTesting(0, EIO);
    EXPECT_THROW(ReplaceWholeFile(target, "neu"), IoFailure);
    EXPECT_EQ(NamesIn(folder.Path()).size(), 7u);

    ReplaceWholeFile(target, "neu");
    ::close(writing);
    EXPECT_EQ(NamesIn(folder.Path()),
              (std::vector<std::string>{".andere.txt.neu-m3N4o5", ".ziel.txt.neu-d4E5f6",
                                        ".ziel.txt.neu-g7H8i9", ".ziel.txt.neu-j1K2",
                                        ".ziel.txt.neu-p6Q7r8", "ziel.txt"}));
    EXPECT_EQ(ReadBytes(target), "neu");
}

// A file size limit (ulimit -f) ends no program that prepared its signals: the write fails as
// a full disk does, the target stays whole and no temporary file is left.
TEST(FileSizeLimits, AreAFullDiskForTheProgramsSignals) {
    TemporaryFolder folder;
    const std::string target = folder.File("ziel.txt");
    WriteBytes(target, "alt");
    EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
        star_file_system::RemoveTemporaryFilesOnSignals();
        const rlimit size{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) {
            return "SKIP: cannot set RLIMIT_FSIZE";
        }
        try {
            ReplaceWholeFile(target, std::string(5000, 'x'));
            return "written beyond the limit";
        } catch (const IoFailure& failure) {
            return std::string(failure.what()) == "Zu wenig Speicherplatz"
                       ? ""
                       : std::string("message: ") + failure.what();
        }
    }));
    EXPECT_EQ(ReadBytes(target), "alt");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"ziel.txt"});
}

TEST(PieceByPieceReplacement, AbandonedLeavesTheFileAndNothingElse) {
    TemporaryFolder folder;
    const std::string target = folder.File("ziel.csv");
    WriteBytes(target, "alt");
    {
        FileReplacement replacement(target);
        replacement.Write(std::string(3 << 20, 'x'));
    }
    EXPECT_EQ(ReadBytes(target), "alt");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    FileReplacement replacement(target);
    replacement.Write("neu");
    replacement.Write(std::string(3 << 20, 'y'));
    replacement.Finish();
    EXPECT_EQ(ReadBytes(target), "neu" + std::string(3 << 20, 'y'));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

} // namespace
