// Star records written as CSV for German spreadsheets: a fixture star file exported byte for
// byte, and the quoting of single fields.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exchange/formula_guard.h"
#include "exchange/star_csv_reader.h"
#include "exchange/star_csv_writer.h"
#include "exchange/star_exchange.h"
#include "star_test_files.h"

namespace {

StarRecord Star(const std::vector<std::string>& texts, bool north) {
    StarRecord record{};
    const auto fields = record.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        fields[i]->Set(texts[i]);
    }
    record.SetNorth(north);
    return record;
}

// Records as star files hold them, odd ones included.
std::vector<StarRecord> FixtureRecords() {
    std::vector<StarRecord> records;
    records.push_back(
        Star({"Sirius", "Großer Hund", "A1V", "6,75", "-16,72", "-1,46", "2,64"}, false));
    records.push_back(Star({"Stern \"A\"; B", "Bild", "K0", "1", "2", "3", "4"}, true));

    // Deleted: every length 0, the old characters and a flag of 1 still behind them.
    StarRecord deleted = Star({"Wega", "Leier", "A0V", "18,62", "38,78", "0,03", "7,68"}, true);
    for (RecordText* text : deleted.Texts()) {
        text->length = 0;
    }
    records.push_back(deleted);

    // Entered with every field empty.
    records.push_back(Star({}, false));

    // A length byte above 20, a line break kept in a text, and a flag byte of 2.
    StarRecord odd = Star({}, true);
    const std::string twoLines = "Zeile 1\nZeile 2";
    odd.constellation.length = static_cast<unsigned char>(twoLines.size());
    std::memcpy(odd.constellation.chars, twoLines.data(), twoLines.size());
    odd.name.length = 25;
    std::memset(odd.name.chars, 'X', RecordText::Capacity);
    odd.northFlag = 2;
    records.push_back(odd);
    return records;
}

const std::string ExpectedCsv =
    "\xEF\xBB\xBF"
    "Name;Sternbild;Spektralklasse;Rektaszension (h);Deklination (°);Größenklasse;"
    "Entfernung (pc);Nördl.Sternhimmel\r\n"
    "Sirius;Großer Hund;A1V;6,75;-16,72;-1,46;2,64;nein\r\n"
    "\"Stern \"\"A\"\"; B\";Bild;K0;1;2;3;4;ja\r\n"
    ";;;;;;;\r\n"
    ";;;;;;;nein\r\n"
    "XXXXXXXXXXXXXXXXXXXX;\"Zeile 1\nZeile 2\";;;;;;ja\r\n";

TEST(StarCsvExport, OfAFixtureFileIsExactlyTheExpectedBytes) {
    TemporaryFolder folder;
    const std::string starFile = folder.File("sterne.txt");
    std::string bytes;
    for (const StarRecord& record : FixtureRecords()) {
        bytes += BytesOf(record);
    }
    WriteBytes(starFile, bytes + "trailing part shorter than a record");

    EXPECT_EQ(ExportStarFileToCsv(starFile, folder.File("sterne.csv")), 5u);
    EXPECT_EQ(ReadBytes(folder.File("sterne.csv")), ExpectedCsv);
    EXPECT_EQ(StarFileAsCsv(starFile), ExpectedCsv);
}

TEST(StarCsvExport, OfAnEmptyFileIsTheHeaderAlone) {
    EXPECT_EQ(StarCsvText({}), ExpectedCsv.substr(0, ExpectedCsv.find("\r\n") + 2));
}

TEST(CsvField, IsQuotedOnlyWhereItMustBe) {
    const struct {
        const char* text;
        char separator;
        const char* field;
    } cases[] = {
        {"Sirius", ';', "Sirius"},
        {"6,75", ';', "6,75"},
        {"6,75", ',', "\"6,75\""},
        {"a;b", ';', "\"a;b\""},
        {"a;b", ',', "a;b"},
        {"12\"", ';', "\"12\"\"\""},
        {"\"", ';', "\"\"\"\""},
        {"a\r\nb", ';', "\"a\r\nb\""},
        {"a\rb", ';', "\"a\rb\""},
        {" Wega ", ';', " Wega "},
        {"", ';', ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.text, c.separator), c.field) << c.text << " with " << c.separator;
    }
}

// Spreadsheet safety: a text a spreadsheet would run as a formula gets a "'" before it in the
// exported line; numbers, and texts that only look odd, stay as they are. Reading the line again
// gives back the text itself.
TEST(FormulaGuard, GuardsFormulasAndComesBackExactly) {
    const struct {
        const char* text;
        const char* field; // in the exported line
    } cases[] = {
        {"=HYPERLINK(B2&C2,D2)", "'=HYPERLINK(B2&C2,D2)"},
        {"+49 30 1234", "'+49 30 1234"},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"-16°42'58\"", "\"'-16°42'58\"\"\""},
        {"-", "'-"},
        {"\tTab", "'\tTab"},
        {"=a;b", "\"'=a;b\""},
        // A text that already begins as a guarded one gets one more "'", so that it comes back.
        {"'=x", "''=x"},
        {"''@y", "'''@y"},
        // Numbers as spreadsheets read them stay.
        {"-16,72", "-16,72"},
        {"+3", "+3"},
        {"-1.46", "-1.46"},
        {"-1,5E3", "-1,5E3"},
        {"-,5", "-,5"},
        // Nothing to guard.
        {"Sirius", "Sirius"},
        {"'Wega", "'Wega"},
        {"'-5", "'-5"},
        {"a=b", "a=b"},
        {" =c", " =c"},
        {"", ""},
    };
    for (const auto& c : cases) {
        StarRecord record{};
        record.name.Set(c.text);
        if (c.text[0] == '\t') {
            record.name.chars[0] = '\t'; // typed, it would be a blank; a file may hold it
        }
        record.SetNorth(true);
        const std::string text = StarCsvText({record});
        const std::string line = text.substr(text.find("\r\n") + 2);
        EXPECT_EQ(line, std::string(c.field) + ";;;;;;;ja\r\n") << c.text;
        const StarCsvReading back = ReadStarCsv(text);
        ASSERT_EQ(back.problems, std::vector<CsvProblem>{}) << c.text;
        ASSERT_EQ(back.records.size(), 1u) << c.text;
        // A tab is a control character, which import makes a blank.
        const std::string expected = c.text[0] == '\t' ? " Tab" : c.text;
        EXPECT_EQ(back.records[0].name.Get(), expected);
    }
}

// Import takes away exactly the guard's "'": before a text that is no formula it stays.
TEST(FormulaGuard, ImportTakesAwayOnlyTheGuard) {
    EXPECT_EQ(WithoutFormulaGuard("'=1+1"), "=1+1");
    EXPECT_EQ(WithoutFormulaGuard("''=1+1"), "'=1+1");
    EXPECT_EQ(WithoutFormulaGuard("'-5"), "'-5");
    EXPECT_EQ(WithoutFormulaGuard("'Wega"), "'Wega");
    EXPECT_EQ(WithoutFormulaGuard("'"), "'");
    EXPECT_EQ(WithoutFormulaGuard("=1+1"), "=1+1");
}

} // namespace
