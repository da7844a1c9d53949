// Replace only on purpose: what a file to be written over holds decides whether the user is
// asked, and the file a command reads is never written over, under whatever name.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "star_test_files.h"
#include "stars/replacing.h"
#include "stars/star_file.h"
#include "stars/star_file_texts.h"

namespace {

namespace fs = std::filesystem;

struct TargetCase {
    const char* name;
    std::optional<std::string> bytes;  // the target's bytes, or no target
    std::optional<HeldContents> asked; // what the user is asked about, or nothing
    std::string text;                  // HeldContentsText of the target, when asked
};

void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

class Replacing : public testing::TestWithParam<TargetCase> {};

TEST_P(Replacing, AsksExactlyWhenTheTargetHoldsSomething) {
    TemporaryFolder folder;
    const std::string target = folder.File("ziel.txt");
    if (GetParam().bytes) {
        WriteBytes(target, *GetParam().bytes);
    }
    for (const bool answer : {true, false}) {
        std::optional<HeldContents> asked;
        const bool may =
            MayReplace(target, folder.File("quelle.csv"), [&](const HeldContents& held) {
                asked = held;
                return answer;
            });
        ASSERT_EQ(asked.has_value(), GetParam().asked.has_value());
        EXPECT_EQ(may, !asked || answer);
        if (asked) {
            EXPECT_EQ(asked->bytes, GetParam().asked->bytes);
            EXPECT_EQ(asked->records, GetParam().asked->records);
            EXPECT_EQ(HeldContentsText("ziel.txt", *asked), GetParam().text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Replacing,
    testing::Values(TargetCase{"Missing", std::nullopt, std::nullopt, ""},
                    TargetCase{"Empty", "", std::nullopt, ""},
                    TargetCase{"OneByte", "x", HeldContents{1, 0},
                               "Die Datei „ziel.txt“ ist nicht leer (1 Byte)."},
                    TargetCase{"ShortTextWithoutARecord", "Sirius, Wega, Deneb\n",
                               HeldContents{20, 0},
                               "Die Datei „ziel.txt“ ist nicht leer (20 Bytes)."},
                    TargetCase{"OneRecord", RecordsBytes(1, 1), HeldContents{169, 1},
                               "Die Datei „ziel.txt“ enthält 1 Datensatz."},
                    TargetCase{"RecordsAndARest", RecordsBytes(1, 17) + "abc",
                               HeldContents{17 * 169 + 3, 17},
                               "Die Datei „ziel.txt“ enthält 17 Datensätze."}),
    [](const testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

// The source under its own name, through a link, through a hard link and through "./": never
// written over, whatever the user agreed to; another file is.
TEST(ReplacingTheSource, IsRefusedUnderEveryName) {
    TemporaryFolder folder;
    const std::string source = folder.File("klasse.txt");
    WriteBytes(source, RecordsBytes(1, 17));
    fs::create_symlink(source, folder.File("verweis.txt"));
    fs::create_hard_link(source, folder.File("zweiter-name.txt"));
    const auto agree = [](const HeldContents&) { return true; };
    for (const std::string& target :
         {source, folder.File("verweis.txt"), folder.File("zweiter-name.txt"),
          folder.File("./klasse.txt")}) {
        try {
            MayReplace(target, source, agree);
            ADD_FAILURE() << target << " may be written over";
        } catch (const SameFileFailure& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      "Die Datei „" + target +
                          "“ wird gelesen und darum nicht überschrieben; bitte eine andere "
                          "Zieldatei nennen");
        }
    }
    WriteBytes(folder.File("andere.txt"), "x");
    EXPECT_TRUE(MayReplace(folder.File("andere.txt"), source, agree));
    EXPECT_EQ(ReadBytes(source), RecordsBytes(1, 17));
}

TEST(ReplacingTheSource, NamesItsControlCharactersEscaped) {
    EXPECT_STREQ(SameFileFailure("a\x1B[2J\nb").what(),
                 "Die Datei „a\\x1B[2J\\x0Ab“ wird gelesen und darum nicht überschrieben; bitte "
                 "eine andere Zieldatei nennen");
}

// The star file the database has open is refused first, under every name, then the file read;
// once closed it is a file like any other. The window's and the command line's replacing both
// come here.
TEST(ReplacingTheOpenStarFile, IsRefusedBeforeTheFileReadButAClosedOneIsNot) {
    TemporaryFolder folder;
    const std::string starFile = folder.File("sterne.txt");
    WriteBytes(starFile, RecordsBytes(1, 2));
    StarRecordFile open;
    open.BindName(starFile);
    Checked(open, [&] { open.OpenExisting(); });

    EXPECT_THROW(CheckNotOpenInDatabase(open, folder.File("./sterne.txt")), StarFileInUseFailure);
    EXPECT_NO_THROW(CheckNotOpenInDatabase(open, folder.File("andere.txt")));
    for (const std::string& target : {starFile, folder.File("./sterne.txt")}) {
        EXPECT_THROW(ContentsToAgreeOn(target, starFile, &open), StarFileInUseFailure);
        EXPECT_THROW(ContentsToAgreeOn(target, starFile), SameFileFailure);
        EXPECT_EQ(ContentsToAgreeOn(target, "")->records, 2);
    }
    EXPECT_EQ(ContentsToAgreeOn(folder.File("neu.txt"), starFile, &open), std::nullopt);
    Checked(open, [&] { open.CloseStarFile(); });
    EXPECT_NO_THROW(CheckNotOpenInDatabase(open, starFile));
    EXPECT_EQ(ContentsToAgreeOn(starFile, folder.File("quelle.csv"), &open)->bytes, 2 * 169);
    EXPECT_EQ(ReadBytes(starFile), RecordsBytes(1, 2));
}

} // namespace
