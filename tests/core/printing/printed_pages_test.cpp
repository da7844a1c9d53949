/*
 * Checks how lines are shared out among pages, how the German page texts read, and how a document
 * is saved over an older one. Except for the read-only folder, the saving tests share one pattern:
 * a temporary folder gets a liste.pdf holding "old", a save succeeds or breaks off, and then the
 * bytes and the number of folder entries are compared. The count of one entry is what would betray
 * a half-written helper file left behind. SaveDocumentFile is called with finished bytes as well
 * as with a function that writes pieces into a FileReplacement.
 */
#include "printing/printed_pages.h"

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "child_process.h"
#include "star_test_files.h"
#include "stars/star_file_system.h"
#include "stars/whole_files.h"

namespace fs = std::filesystem;

namespace {

struct Sharing {
    std::size_t lines;
    std::size_t perPage;
    std::vector<PageSpan> pages;
};

TEST(SplitIntoPages, SharesTheLinesOutInOrder) {
    const Sharing cases[] = {
        {0, 10, {{0, 0}}},                      // the headings still get their page
        {1, 10, {{0, 1}}},                      //
        {10, 10, {{0, 10}}},                    // exactly full
        {11, 10, {{0, 10}, {10, 1}}},           // one line over
        {40, 17, {{0, 17}, {17, 17}, {34, 6}}}, //
        {3, 0, {{0, 1}, {1, 1}, {2, 1}}},       // not even one line fits: one a page all the same
    };
    for (const Sharing& sharing : cases) {
        EXPECT_EQ(SplitIntoPages(sharing.lines, sharing.perPage), sharing.pages)
            << sharing.lines << " lines, " << sharing.perPage << " a page";
    }
}

TEST(PrintedPages, PageNumberAndHeading) {
    EXPECT_EQ(PageNumberText(1, 3), "Seite 1 von 3");
    EXPECT_EQ(PageNumberText(12, 12), "Seite 12 von 12");
    EXPECT_EQ(StarFileHeading("sterne.txt"), "Sterndatei: sterne.txt");
}

TEST(SaveDocumentFile, ReplacesTheFileWhole) {
    TemporaryFolder folder;
    const std::string path = folder.File("liste.pdf");
    WriteBytes(path, "old");
    SaveDocumentFile(path, "%PDF new");
    EXPECT_EQ(ReadBytes(path), "%PDF new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(SaveDocumentFile, AFullDiskKeepsTheOldFileAndLeavesNothingElse) {
    TemporaryFolder folder;
    const std::string path = folder.File("liste.pdf");
    WriteBytes(path, "old");
    // Armed only once the old file stands, so that the fault meets the save and not the set-up.
    // ENOSPC is the system's error for a full disk and must come back as the reason at the end of
    // the message.
    star_file_system::InjectWriteFaultForTesting(3, ENOSPC);
    try {
        SaveDocumentFile(path, "%PDF new and longer");
        FAIL() << "saved on a full disk";
    } catch (const DocumentNotSavedFailure& failure) {
        EXPECT_STREQ(failure.what(), ("Die Datei „" + path +
                                      "“ konnte nicht gespeichert werden: Zu wenig Speicherplatz")
                                         .c_str());
    }
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// A document written piece by piece (a PDF page after page): put in place whole once written;
// stopped by the user (WorkCancelled) or by a full disk after some pieces, the old file stays
// and nothing else is left.
TEST(SaveDocumentFile, WrittenPieceByPieceReplacesTheFileWhole) {
    TemporaryFolder folder;
    const std::string path = folder.File("liste.pdf");
    WriteBytes(path, "old");
    std::string written;
    SaveDocumentFile(path, [&](FileReplacement& file) {
        for (int page = 1; page <= 3000; ++page) {
            // The page number makes each piece different, so a lost, doubled or swapped piece
            // shows in the comparison. With over 1,000 bytes a piece, the whole comes to more than
            // 3,000,000 bytes.
            const std::string piece = "%page " + std::to_string(page) + std::string(1000, '.');
            file.Write(piece);
            written += piece;
        }
    });
    EXPECT_EQ(ReadBytes(path), written);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(SaveDocumentFile, StoppedHalfwayKeepsTheOldFileAndLeavesNothingElse) {
    TemporaryFolder folder;
    const std::string path = folder.File("liste.pdf");
    WriteBytes(path, "old");
    const auto pages = [](FileReplacement& file) {
        for (int page = 1; page <= 3000; ++page) {
            // By now 1,999 pieces, or 1,999,000 bytes, have been handed over. The exception must
            // leave SaveDocumentFile as WorkCancelled and not be turned into
            // DocumentNotSavedFailure, or a cancelled save would be told as an error.
            if (page == 2000) {
                throw WorkCancelled(); // "Abbrechen", after more than a block was written
            }
            file.Write(std::string(1000, 'p'));
        }
    };
    EXPECT_THROW(SaveDocumentFile(path, pages), WorkCancelled);
    EXPECT_EQ(ReadBytes(path), "old");
    // 1 << 20 is 1,048,576, well below the 3,000,000 bytes offered next, so the fault comes in the
    // middle of the writing. It is armed after the cancelled save, which must not meet it.
    star_file_system::InjectWriteFaultForTesting(1 << 20, ENOSPC);
    EXPECT_THROW(SaveDocumentFile(path,
                                  [](FileReplacement& file) {
                                      for (int page = 1; page <= 3000; ++page) {
                                          file.Write(std::string(1000, 'p'));
                                      }
                                  }),
                 DocumentNotSavedFailure);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(SaveDocumentFile, AReadOnlyFolderIsToldAndGetsNoFile) {
    TemporaryFolder folder;
    const std::string locked = folder.File("locked");
    fs::create_directory(locked);
    // Without the write permission no entry can be created in the folder, while read and execute
    // still let the last check list it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string path = locked + "/liste.pdf";

    // Permissions do not bind a privileged user such as root, so that power is dropped first, in a
    // child process to keep the test process as it was. The function returns an empty text for
    // success and otherwise the reason for the failure.
    EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
        if (std::string dropped = DropFileAccessPower(); !dropped.empty()) {
            return dropped;
        }
        try {
            SaveDocumentFile(path, "%PDF");
            return "saved into a read-only folder";
        } catch (const DocumentNotSavedFailure& failure) {
            const std::string expected =
                "Die Datei „" + path + "“ konnte nicht gespeichert werden: Dateizugriff verweigert";
            return failure.what() == expected ? "" : std::string("message: ") + failure.what();
        }
    }));
    EXPECT_TRUE(fs::is_empty(locked));
}

} // namespace
