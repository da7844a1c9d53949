// Files read from their start to their end whatever size the system reports for them: pipes
// and named pipes as plain files, folders and devices refused with a clear message; a file
// replaced piece by piece leaves nothing when abandoned; and the messages of failures that
// once were only numbers.
#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "star_test_files.h"
#include "stars/star_file.h"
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
