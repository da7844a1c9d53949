// Two programs appending to the same star file at the same time, as two pupils do in one shared
// folder: each appends 1,000 records with "DS in Datei schreiben", and no record is lost or
// written over.
#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "database_test_window.h"
#include "stars/whole_files.h"

namespace {

constexpr int RecordsEach = 1000;

// The record a writer appends as its n-th: "A 17", "B 17".
StarRecord Appended(char writer, int number) {
    StarRecord record = LetterStar(std::string(1, writer), writer == 'A');
    record.name.Set(std::string(1, writer) + " " + std::to_string(number));
    return record;
}

// A child process that appends its records one by one, opening and closing the file each time,
// once both writers are ready; exits 0 when every append succeeded.
pid_t StartWriter(char writer, const std::string& file, int start) {
    const pid_t child = ::fork();
    if (child != 0) {
        return child;
    }
    char go = 0;
    if (::read(start, &go, 1) != 1) {
        ::_exit(3);
    }
    try {
        TestWindow window;
        window.database.StarFile.BindName(file);
        for (int number = 0; number < RecordsEach; ++number) {
            window.database.CurrentStar = Appended(writer, number);
            window.Append();
        }
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

TEST(ConcurrentAppending, TwoProgramsLoseNoRecord) {
    TemporaryFolder folder;
    const std::string file = folder.File("klasse.txt");
    WriteBytes(file, "");
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t first = StartWriter('A', file, start[0]);
    const pid_t second = StartWriter('B', file, start[0]);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_EQ(::write(start[1], "go", 2), 2); // both begin at once
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t writer : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }

    // Each writer's records, whole and in its own order, however they interleave.
    std::vector<std::string> names[2];
    const std::vector<StarRecord> records = ReadEveryRecord(file);
    EXPECT_EQ(records.size(), 2u * RecordsEach);
    for (const StarRecord& record : records) {
        const std::string name = record.name.Get();
        const bool fromA = name[0] == 'A';
        const int number = std::stoi(name.substr(2));
        const StarRecord expected = Appended(fromA ? 'A' : 'B', number);
        EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0) << name;
        names[fromA ? 0 : 1].push_back(name);
    }
    for (const char writer : {'A', 'B'}) {
        const std::vector<std::string>& got = names[writer == 'A' ? 0 : 1];
        ASSERT_EQ(got.size(), static_cast<std::size_t>(RecordsEach)) << writer;
        for (int number = 0; number < RecordsEach; ++number) {
            EXPECT_EQ(got[number], std::string(1, writer) + " " + std::to_string(number));
        }
    }
}

} // namespace
