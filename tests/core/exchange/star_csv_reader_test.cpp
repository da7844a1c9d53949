// CSV texts as spreadsheets and editors save them, read into star records: the stars each
// valid text gives, and the line-numbered problems each faulty text gives, with nothing read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "exchange/star_csv_reader.h"

namespace {

// Holds the eight column names without a line end, so that each case can add the one it tests. The
// sign ° and the letters ö and ß take two bytes each in UTF-8, so size() gives bytes, not
// characters: LineNumbers below relies on that when it subtracts the header from the length of its
// text.
const std::string Header = "Name;Sternbild;Spektralklasse;Rektaszension (h);Deklination (°);"
                           "Größenklasse;Entfernung (pc);Nördl.Sternhimmel";
// The same eight names parted by commas. In such a file the decimal commas of the fields clash
// with the separator, which is why the case using it puts its numbers in quotes.
const std::string CommaHeader = "Name,Sternbild,Spektralklasse,Rektaszension (h),"
                                "Deklination (°),Größenklasse,Entfernung (pc),Nördl.Sternhimmel";
const std::string Bom = "\xEF\xBB\xBF";

// A star as its eight texts and the flag; a blanked record has every text empty and flag 0.
struct Star {
    // In column order, with "ja" or "nein" as the eighth text; numbers stay as written, with their
    // decimal comma.
    std::vector<std::string> texts;
    // 1 for "ja", 0 for "nein" and for a blanked record.
    int flag;
    friend bool operator==(const Star&, const Star&) = default;
};

// What SiriusLine below must give. The two have to change together, or the cases built on them
// fail.
Star Sirius() {
    return {{"Sirius", "Großer Hund", "A1V", "6,75", "-16,72", "-1,46", "2,64", "nein"}, 0};
}

// What a line of seven bare semicolons gives. Only the wholly empty line is accepted so: with a
// name and an empty flag, the line is a problem, as the case EmptyFlag shows.
Star Blanked() {
    return {{"", "", "", "", "", "", "", ""}, 0};
}

// Turns records into comparable stars. The flag is taken from northFlag and not worked out from
// the eighth text, so a record whose flag and text disagree fails its case.
std::vector<Star> StarsOf(const std::vector<StarRecord>& records) {
    std::vector<Star> stars;
    for (const StarRecord& record : records) {
        Star star{{}, record.northFlag};
        for (const RecordText* text : record.Texts()) {
            star.texts.push_back(text->Get());
        }
        stars.push_back(star);
    }
    return stars;
}

// Found by GoogleTest when a comparison fails. The brackets make empty texts and outer blanks
// visible: a blanked record prints as eight times [] and then "flag 0".
void PrintTo(const Star& star, std::ostream* out) {
    for (const std::string& text : star.texts) {
        *out << "[" << text << "]";
    }
    *out << " flag " << star.flag;
}

struct ValidCase {
    // Becomes the end of the test's name, so it must be unique in its table and made of letters
    // and digits.
    const char* name;
    std::string bytes;
    std::vector<Star> stars;
};

// Keeps the raw bytes of the case, among them invalid UTF-8, out of the test listing.
void PrintTo(const ValidCase& c, std::ostream* out) {
    *out << c.name;
}

class ValidCsv : public testing::TestWithParam<ValidCase> {};

// Compares the list of problems with an empty one before the stars, so that a text refused by
// mistake is reported with its problems and not just with missing stars.
TEST_P(ValidCsv, GivesItsStarsInOrder) {
    const StarCsvReading reading = ReadStarCsv(GetParam().bytes);
    EXPECT_EQ(reading.problems, std::vector<CsvProblem>{});
    EXPECT_EQ(StarsOf(reading.records), GetParam().stars);
}

const std::string SiriusLine = "Sirius;Großer Hund;A1V;6,75;-16,72;-1,46;2,64;nein";

// Some literals are split after \xDF because a following "e" would be read as one more hex digit.
// The quoted line break is CR and LF, and each becomes a blank, hence the two blanks in "Alpha
// Centauri". A line that is empty or holds only blanks gives no star, while ";;;;;;;" gives a
// blanked record that keeps its place between its neighbours. The last case has exactly 20
// characters in its first two fields, the most a name may have, though they take far more than 20
// bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValidCsv,
    testing::Values(
        ValidCase{"ByteOrderMarkAndCrlf", Bom + Header + "\r\n" + SiriusLine + "\r\n", {Sirius()}},
        ValidCase{"NoByteOrderMarkAndLf", Header + "\n" + SiriusLine + "\n", {Sirius()}},
        ValidCase{"LoneCarriageReturns", Header + "\r" + SiriusLine + "\r", {Sirius()}},
        ValidCase{"NoLineEndAtTheEnd", Header + "\n" + SiriusLine, {Sirius()}},
        ValidCase{"HeaderOnly", Bom + Header + "\r\n", {}},
        ValidCase{"Windows1252",
                  "Name;Sternbild;Spektralklasse;Rektaszension (h);Deklination (\xB0);"
                  "Gr\xF6\xDF"
                  "enklasse;Entfernung (pc);N\xF6rdl.Sternhimmel\r\n"
                  "Sirius;Gro\xDF"
                  "er Hund;A1V;6,75;-16,72;-1,46;2,64;nein\r\n",
                  {Sirius()}},
        ValidCase{"CommasWithQuotedDecimals",
                  CommaHeader + "\n" +
                      "Sirius,Großer Hund,A1V,\"6,75\",\"-16,72\",\"-1,46\","
                      "\"2,64\",nein\n",
                  {Sirius()}},
        ValidCase{"QuotedSeparatorAndDoubledQuotes",
                  Header + "\n\"Stern \"\"A\"\"; B\";Bild;K0;1;2;3;4;ja\n",
                  {{{"Stern \"A\"; B", "Bild", "K0", "1", "2", "3", "4", "ja"}, 1}}},
        ValidCase{
            "LineBreakInAQuotedFieldBecomesABlank",
            Header + "\r\n\"Alpha\r\nCentauri\";Zentaur;G2V;14,66;-60,83;-0,27;1,35;nein\r\n",
            {{{"Alpha  Centauri", "Zentaur", "G2V", "14,66", "-60,83", "-0,27", "1,35", "nein"},
              0}}},
        ValidCase{"FlagInAnyCase",
                  Header + "\nA;;;;;;;JA\nB;;;;;;;Nein\nC;;;;;;;jA\n",
                  {{{"A", "", "", "", "", "", "", "ja"}, 1},
                   {{"B", "", "", "", "", "", "", "nein"}, 0},
                   {{"C", "", "", "", "", "", "", "ja"}, 1}}},
        ValidCase{"EmptyFieldsAreABlankedRecord",
                  Header + "\n" + SiriusLine + "\n;;;;;;;\n" + SiriusLine + "\n",
                  {Sirius(), Blanked(), Sirius()}},
        ValidCase{"EmptyLinesAreSkipped", Header + "\n\n" + SiriusLine + "\n\r\n  \n", {Sirius()}},
        ValidCase{"BlanksBelongToTheTexts",
                  Header + "\n Wega ;Leier;A0V;;;;;ja\n",
                  {{{" Wega ", "Leier", "A0V", "", "", "", "", "ja"}, 1}}},
        ValidCase{
            "TwentyCharactersWithUmlauts",
            Header + "\nÄÖÜäöüßÄÖÜäöüßÄÖÜäöü;€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—;;;;;;nein\n",
            {{{"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—", "", "", "", "", "", "nein"}, 0}}}),
    [](const testing::TestParamInfo<ValidCase>& info) { return info.param.name; });

struct FaultyCase {
    const char* name;
    std::string bytes;
    // In the order of the lines and, within one line, in the order of the columns.
    std::vector<std::string> problems; // as shown
};

void PrintTo(const FaultyCase& c, std::ostream* out) {
    *out << c.name;
}

class FaultyCsv : public testing::TestWithParam<FaultyCase> {};

// Checks the wording together with the line number through Shown(), and that reading is all or
// nothing: the good lines beside a bad one must not come out as records.
TEST_P(FaultyCsv, GivesItsProblemsAndNoStars) {
    const StarCsvReading reading = ReadStarCsv(GetParam().bytes);
    std::vector<std::string> shown;
    for (const CsvProblem& problem : reading.problems) {
        shown.push_back(problem.Shown());
    }
    EXPECT_EQ(shown, GetParam().problems);
    EXPECT_TRUE(reading.records.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FaultyCsv,
    testing::Values(
        FaultyCase{"TooFewFields",
                   Header + "\n" + SiriusLine + "\nWega;Leier;A0V;18,62;38,78;0,03;ja\n",
                   {"Zeile 3: 7 Felder statt 8"}},
        FaultyCase{
            "TooManyFields", Header + "\n" + SiriusLine + ";\n", {"Zeile 2: 9 Felder statt 8"}},
        FaultyCase{"NameOf21Characters",
                   Header + "\nAbcdefghijAbcdefghijA;;;;;;;ja\n",
                   {"Zeile 2: Name länger als 20 Zeichen"}},
        FaultyCase{"CharacterOutsideWindows1252",
                   Header + "\nAleph;Bild ℵ;;;;;;ja\n",
                   {"Zeile 2: Sternbild mit „ℵ“, das eine Sterndatei nicht speichern kann"}},
        // A Greek letter has its name to write instead, the same hint as the window gives.
        FaultyCase{"GreekLetterOfABayerName",
                   Header + "\nα Centauri;Zentaur;;;;;;nein\n",
                   {"Zeile 2: Name mit „α“, das eine Sterndatei nicht speichern kann; bitte "
                    "„Alpha“ schreiben"}},
        // Two exported files joined with cat: the second byte-order mark is named, not shown.
        FaultyCase{"AByteOrderMarkInsideTheText",
                   Header + "\n" + SiriusLine + "\n\xEF\xBB\xBFWega;;;;;;;ja\n",
                   {"Zeile 3: Name mit „<Byte-Order-Mark>“, das eine Sterndatei nicht speichern "
                    "kann"}},
        FaultyCase{"BadFlag",
                   Header + "\nWega;;;;;;;vielleicht\n",
                   {"Zeile 2: Nördl.Sternhimmel „vielleicht“ statt „ja“ oder „nein“"}},
        FaultyCase{"EmptyFlag",
                   Header + "\nWega;;;;;;;\n",
                   {"Zeile 2: Nördl.Sternhimmel leer statt „ja“ oder „nein“"}},
        FaultyCase{"SeveralProblemsInOneLine",
                   Header + "\nAbcdefghijAbcdefghijA;Bild;;;;;ℵ;wahr\n",
                   {"Zeile 2: Name länger als 20 Zeichen",
                    "Zeile 2: Entfernung mit „ℵ“, das eine Sterndatei nicht speichern kann",
                    "Zeile 2: Nördl.Sternhimmel „wahr“ statt „ja“ oder „nein“"}},
        FaultyCase{"LinesCountedBehindAQuotedLineBreakAndAnEmptyLine",
                   Header + "\r\n\"Alpha\r\nCentauri\";;;;;;;nein\r\n\r\nWega;;;;;;;nee\r\n",
                   {"Zeile 5: Nördl.Sternhimmel „nee“ statt „ja“ oder „nein“"}},
        FaultyCase{"UnclosedQuote",
                   Header + "\n" + SiriusLine + "\n\"Wega;Leier;;;;;;ja\n",
                   {"Zeile 3: Anführungszeichen nicht geschlossen"}},
        FaultyCase{"EmptyFile", "", {"Zeile 1: Kopfzeile fehlt, die Datei ist leer"}},
        FaultyCase{"ByteOrderMarkOnly", Bom, {"Zeile 1: Kopfzeile fehlt, die Datei ist leer"}},
        FaultyCase{"NoHeader",
                   SiriusLine + "\n" + SiriusLine + "\n",
                   {"Zeile 1: Kopfzeile fehlt, die erste Zeile ist schon ein Stern"}},
        FaultyCase{"TabsBetweenFields",
                   "Name\tSternbild\tSpektralklasse\n",
                   {"Zeile 1: Kopfzeile mit 1 Feld statt 8"}},
        FaultyCase{"Utf16",
                   "\xFF\xFEN\0a\0",
                   {"Zeile 1: UTF-16 wird nicht gelesen, bitte als CSV in UTF-8 speichern"}},
        // UTF-8 but for one byte: the byte is told with its line, not the file read as
        // Windows-1252 with every umlaut garbled.
        FaultyCase{"ByteOrderMarkBeforeWindows1252",
                   Bom + Header +
                       "\r\nSirius;Gro\xDF"
                       "er Hund;A1V;6,75;-16,72;-1,46;2,64;nein\r\n",
                   {"Zeile 2: ungültiges Zeichen (Byte 0xDF); die Datei ist nicht durchgehend "
                    "UTF-8"}},
        FaultyCase{"OneStrayByteInUtf8",
                   Header + "\nSirius;Großer Hund;A1V;6,75;-16,72;-1,46;2,64;nein\n"
                            "\xFC"
                            "berriese;;;;;;;ja\nWega;Leier;;;;;;ja\n",
                   {"Zeile 3: ungültiges Zeichen (Byte 0xFC); die Datei ist nicht durchgehend "
                    "UTF-8"}},
        // Twenty umlauts in UTF-8 are twenty characters, not forty.
        FaultyCase{"StrayByteBesideTwentyUmlauts",
                   Header + "\nÄÖÜäöüßÄÖÜäöüßÄÖÜäöü;;;;;;;ja\n\x81;;;;;;;ja\n",
                   {"Zeile 3: ungültiges Zeichen (Byte 0x81); die Datei ist nicht durchgehend "
                    "UTF-8"}},
        FaultyCase{"EveryLineWithAStrayByteIsTold",
                   Header + "\nA\xE4;;;;;;;ja\nB;;;;;;;ja\nC\xF6\xFC;;;;;;;ja\n",
                   {"Zeile 2: ungültiges Zeichen (Byte 0xE4); die Datei ist nicht durchgehend "
                    "UTF-8",
                    "Zeile 4: ungültiges Zeichen (Byte 0xF6); die Datei ist nicht durchgehend "
                    "UTF-8"}},
        // Quoted texts in problems show control characters escaped, never raw.
        FaultyCase{"ControlCharactersAreEscapedInProblems",
                   Header + "\nWega;;;;;;;\x1B[2J\x1B[31m\n" + std::string("Deneb;;;;;;;a\0b", 15) +
                       "\n",
                   {"Zeile 2: Nördl.Sternhimmel „\\x1B[2J\\x1B[31m“ statt „ja“ oder „nein“",
                    "Zeile 3: Nördl.Sternhimmel „a\\x00b“ statt „ja“ oder „nein“"}},
        FaultyCase{"GoodLinesBesideABadOneGiveNothing",
                   Header + "\n" + SiriusLine + "\n" + SiriusLine + ";x\n" + SiriusLine + "\n",
                   {"Zeile 3: 9 Felder statt 8"}}),
    [](const testing::TestParamInfo<FaultyCase>& info) { return info.param.name; });

TEST(StarCsvFailure, ListsTheFirstTenProblemsAndCountsTheRest) {
    std::string bytes = Header + "\n";
    for (int i = 0; i < 15; ++i) {
        bytes += "Wega;;;;;;;nee\n";
    }
    try {
        StarRecordsOfCsv(bytes, "liste.csv");
        FAIL() << "no failure";
    } catch (const StarCsvFailure& failure) {
        std::string expected = "Die CSV-Datei „liste.csv“ wurde nicht übernommen (15 Probleme):";
        for (int line = 2; line <= 11; ++line) {
            expected += "\nZeile " + std::to_string(line) +
                        ": Nördl.Sternhimmel „nee“ statt „ja“ oder „nein“";
        }
        expected += "\n… und 5 weitere";
        // Since expected is a std::string, this compares the characters of what(), not two
        // pointers.
        EXPECT_EQ(failure.what(), expected);
    }
}

TEST(StarCsvFailure, NamesOneProblemInTheSingular) {
    try {
        StarRecordsOfCsv("", "leer.csv");
        FAIL() << "no failure";
    } catch (const StarCsvFailure& failure) {
        // Both sides are C strings here, and EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(failure.what(), "Die CSV-Datei „leer.csv“ wurde nicht übernommen (1 Problem):"
                                     "\nZeile 1: Kopfzeile fehlt, die Datei ist leer");
    }
}

// The records come in batches of a few thousand: around the batches' ends every star is handed
// on once, in file order.
TEST(Batches, HandEveryStarOnceInOrder) {
    // The counts lie just below, at and just above 2048, then one above twice that (4097 = 2 *
    // 2048 + 1); 10'000 ends in a partly filled batch, 4 * 2048 + 1808. They test the batches'
    // ends only while those fall on multiples of 2048, so a change of the batch size needs other
    // counts here.
    for (const int stars : {1, 2047, 2048, 2049, 4097, 10'000}) {
        std::string text = Header + "\n";
        std::vector<std::string> expected;
        for (int star = 0; star < stars; ++star) {
            // A running number in each name makes a star that is lost, doubled or out of order
            // show up in the comparison.
            expected.push_back("Stern " + std::to_string(star));
            text += expected.back() + ";Lyra;A0V;18,6;38,8;0,03;7,7;ja\n";
        }
        std::vector<std::string> names;
        const CsvProblems problems = ReadStarCsv(
            text,
            [&](StarBatch batch) {
                for (const StarRecord& record : batch) {
                    // The name is copied out during the call, so nothing here depends on how long
                    // the batch's records live.
                    names.push_back(record.name.Get());
                }
            },
            10);
        EXPECT_FALSE(problems.Any()) << stars;
        EXPECT_EQ(names, expected) << stars;
    }
}

// A text of more than 2^31 lines, most of them empty, and a faulty star on its last line: the
// problem names that line. The text is one block of line ends mapped again and again into one
// stretch of addresses, so that it takes 2 GiB of addresses but hardly any memory.
class MappedText {
public:
    // Lays out repeats + 2 blocks: first filled up with line ends, then the block of line ends
    // repeats times, then line ends closed by last. Both first and last must fit into one block.
    // If any step fails the object stays empty, which Mapped() tells; nothing is thrown.
    MappedText(const std::string& first, std::size_t repeats, const std::string& last) {
        const std::size_t size = (repeats + 2) * Block;
        // Reserves the whole stretch in one piece, without access or memory, so that the fixed
        // mappings made by Map() replace only addresses this object owns.
        void* stretch =
            ::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (stretch == MAP_FAILED) {
            return;
        }
        // Has to be set before the first Map(), which works out its addresses from it.
        base_ = static_cast<char*>(stretch);
        size_ = size;
        const int lineEnds = Block_(std::string());
        const int head = Block_(first);
        // Line ends and last together make exactly one block, so Block_ takes them as they are.
        // Filling up behind last instead would add line ends after the faulty star, and it would
        // no longer stand on the last line.
        const int tail = Block_(std::string(Block - last.size(), '\n') + last, true);
        // A file that could not be made is -1; the chain then stops before anything is mapped.
        bool mapped = head >= 0 && tail >= 0 && lineEnds >= 0 && Map(head, 0);
        for (std::size_t i = 0; mapped && i < repeats; ++i) {
            // The same file is mapped each time, so all these blocks share the memory of a single
            // one.
            mapped = Map(lineEnds, i + 1);
        }
        mapped = mapped && Map(tail, repeats + 1);
        // The mappings keep the files' memory alive, so the descriptors are no longer needed,
        // whether mapping succeeded or not.
        for (const int file : {head, tail, lineEnds}) {
            ::close(file);
        }
        // Gives back the whole stretch, both the blocks already mapped and the rest of the
        // reservation. The null pointer then makes Mapped() false and keeps the destructor from
        // unmapping a second time.
        if (!mapped) {
            ::munmap(base_, size_);
            base_ = nullptr;
        }
    }
    ~MappedText() {
        if (base_ != nullptr) {
            ::munmap(base_, size_);
        }
    }
    // The object owns its addresses; a copy would unmap the same stretch again.
    MappedText(const MappedText&) = delete;
    MappedText& operator=(const MappedText&) = delete;

    bool Mapped() const { return base_ != nullptr; }
    // Ask Mapped() first. The view points into the mapping and must not outlive this object.
    std::string_view Text() const { return {base_, size_}; }

    // 2 MiB, a multiple of the usual page sizes, as MAP_FIXED needs addresses on page boundaries.
    // It also divides 2^31 evenly, into 1024 blocks.
    static constexpr std::size_t Block = std::size_t{1} << 21;

private:
    // A block of the given beginning, filled up with line ends (or taken as it is).
    static int Block_(std::string bytes, bool whole = false) {
        if (!whole) {
            // Would cut off a beginning longer than a block.
            bytes.resize(Block, '\n');
        }
        // A file in memory, because only a file can be mapped at many addresses with the same
        // pages behind them.
        const int file = ::memfd_create("zenitor-lines", MFD_CLOEXEC);
        if (file < 0 || ::write(file, bytes.data(), Block) != static_cast<ssize_t>(Block)) {
            return -1;
        }
        return file;
    }
    // Here at counts blocks, not bytes, and must stay below repeats + 2: MAP_FIXED replaces
    // whatever is mapped at its address, even if it belongs to something else.
    bool Map(int file, std::size_t at) {
        return ::mmap(base_ + at * Block, Block, PROT_READ, MAP_SHARED | MAP_FIXED, file, 0) !=
               MAP_FAILED;
    }

    // Null means that nothing is mapped.
    char* base_ = nullptr;
    std::size_t size_ = 0;
};

TEST(LineNumbers, CountBeyondTwoToTheThirtyFirst) {
    // 2^31 / 2^21 = 1024 repeats. The blocks of line ends alone hold 2^31 lines, and the first and
    // last block carry the count beyond that.
    const std::size_t repeats = (std::size_t{1} << 31) / MappedText::Block;
    const std::string last = "Wega;;;;;;;nee";
    const MappedText text(Header + "\n", repeats, last);
    // A limit on addresses says nothing about the reader, so the test is skipped, not failed.
    if (!text.Mapped()) {
        GTEST_SKIP() << "cannot map 2 GiB of addresses";
    }
    // Every byte of the text is a line end, but for the header's and the last line's.
    const auto lastLine =
        static_cast<std::int64_t>(text.Text().size() - Header.size() - last.size()) + 1;
    // Makes sure the text does reach past what a signed 32-bit number can count. With 1026 blocks
    // the text has 2,151,677,952 bytes; without the header's 114 and the last line's 14 there
    // remain 2,151,677,824 line ends, so the last line is number 2,151,677,825.
    ASSERT_GT(lastLine, std::int64_t{1} << 31);
    // The batches are ignored, as only the problem and its line matter here.
    const CsvProblems problems = ReadStarCsv(
        text.Text(), [](StarBatch) {}, 10);
    // Stops the test unless there is exactly one problem, since the next lines read listed[0]. It
    // also shows that the empty lines are not taken for faulty stars.
    ASSERT_EQ(problems.count, 1u);
    EXPECT_EQ(problems.listed[0].line, lastLine);
    // Checks the number once more as text, where a narrower type used in formatting would spoil
    // it.
    EXPECT_EQ(problems.listed[0].Shown(), "Zeile " + std::to_string(lastLine) +
                                              ": Nördl.Sternhimmel „nee“ statt „ja“ oder „nein“");
}

} // namespace
