#include "exchange/star_csv_reader.h"

#include <algorithm>
#include <array>
#include <new>

#include <csv.h>

#include "exchange/star_csv_columns.h"
#include "numeric/utf8_text.h"
#include "stars/windows1252.h"

namespace {

constexpr std::size_t QuotedTextLimit = 24;

// States of libcsv's parser, which its public parser structure holds.
constexpr int RowNotBegun = 0;
constexpr int FieldBegun = 2;

std::string Quoted(std::string_view text) {
    return "„" + ShortenedInTheMiddle(text, QuotedTextLimit) + "“";
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The text as UTF-8, without a byte-order mark: bytes that are UTF-8 throughout are taken as
// they are, any others as Windows-1252.
std::string AsUtf8(std::string_view bytes) {
    if (StartsWith(bytes, Utf8ByteOrderMark)) {
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    }
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    return Windows1252ToUtf8(bytes);
}

// ";" when the first line holds one, else ",".
char SeparatorOf(std::string_view text) {
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    return firstLine.find(';') != std::string_view::npos ? ';' : ',';
}

std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return lower;
}

bool IsNorthText(std::string_view field) {
    const std::string lower = AsciiLowerCase(field);
    return lower == CsvNorthYes || lower == CsvNorthNo;
}

std::string FieldCountText(std::size_t count) {
    return (count == 1 ? std::string("1 Feld") : std::to_string(count) + " Felder") + " statt " +
           std::to_string(StarCsvColumnCount);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Feeds the text to libcsv one physical line at a time, so that each star line is known by the
// line it starts on, and checks every row as it ends.
class Reader {
public:
    explicit Reader(StarCsvReading& out) : out_(out) {}

    void Read(std::string_view text) {
        csv_parser parser{};
        // Not strict: a quote inside an unquoted field is a character of the text.
        if (csv_init(&parser, 0) != 0) {
            throw std::bad_alloc();
        }
        csv_set_delim(&parser, static_cast<unsigned char>(SeparatorOf(text)));
        // Blanks belong to the texts: nothing is trimmed.
        csv_set_space_func(&parser, [](unsigned char) { return 0; });
        int line = 1;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = EndOfLine(text, start);
            // A row not yet begun begins on this line or a later one.
            if (parser.pstate == RowNotBegun) {
                rowLine_ = line;
            }
            const std::string_view chunk = text.substr(start, end - start);
            if (csv_parse(&parser, chunk.data(), chunk.size(), &Reader::OnField, &Reader::OnRowEnd,
                          this) != chunk.size()) {
                csv_free(&parser);
                throw std::bad_alloc(); // without strict parsing only memory can run out
            }
            start = end;
            ++line;
        }
        // A quoted field still open at the end has taken every line after its start.
        const bool quoteOpen = parser.pstate == FieldBegun && parser.quoted != 0;
        if (quoteOpen) {
            Problem(rowLine_, "Anführungszeichen nicht geschlossen");
        } else {
            csv_fini(&parser, &Reader::OnField, &Reader::OnRowEnd, this);
        }
        csv_free(&parser);
        if (!headerSeen_ && !quoteOpen) {
            Problem(1, "Kopfzeile fehlt, die Datei ist leer");
        }
    }

private:
    // Just after the line end at or behind `start`: LF, CRLF or a lone CR.
    static std::size_t EndOfLine(std::string_view text, std::size_t start) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            return text.size();
        }
        return text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }

    static void OnField(void* data, std::size_t length, void* self) {
        auto& reader = *static_cast<Reader*>(self);
        reader.fields_.emplace_back(length == 0 ? "" : static_cast<const char*>(data), length);
    }

    static void OnRowEnd(int, void* self) {
        auto& reader = *static_cast<Reader*>(self);
        reader.CheckRow();
        reader.fields_.clear();
    }

    void Problem(int line, std::string text) { out_.problems.push_back({line, std::move(text)}); }

    void CheckRow() {
        if (fields_.size() == 1 && IsBlank(fields_[0])) {
            return; // a line of blanks only
        }
        if (!headerSeen_) {
            headerSeen_ = true;
            CheckHeader();
            return;
        }
        CheckStar();
    }

    void CheckHeader() {
        if (fields_.size() != StarCsvColumnCount) {
            Problem(rowLine_, "Kopfzeile mit " + FieldCountText(fields_.size()));
        } else if (IsNorthText(fields_[StarCsvFlagColumn])) {
            Problem(rowLine_, "Kopfzeile fehlt, die erste Zeile ist schon ein Stern");
        }
    }

    void CheckStar() {
        if (fields_.size() != StarCsvColumnCount) {
            Problem(rowLine_, FieldCountText(fields_.size()));
            return;
        }
        StarRecord record{};
        if (std::all_of(fields_.begin(), fields_.end(),
                        [](const std::string& field) { return field.empty(); })) {
            out_.records.push_back(record); // blanked
            return;
        }
        const std::size_t problemsBefore = out_.problems.size();
        const auto texts = record.Texts();
        for (std::size_t column = 0; column < StarCsvFlagColumn; ++column) {
            CheckText(fields_[column], StarCsvColumns[column].problem);
            texts[column]->Set(fields_[column]);
        }
        const std::string& north = fields_[StarCsvFlagColumn];
        if (!IsNorthText(north)) {
            Problem(rowLine_, std::string(StarCsvColumns[StarCsvFlagColumn].problem) + " " +
                                  (north.empty() ? "leer" : Quoted(north)) + " statt „" +
                                  std::string(CsvNorthYes) + "“ oder „" + std::string(CsvNorthNo) +
                                  "“");
        }
        if (out_.problems.size() == problemsBefore) {
            record.SetNorth(AsciiLowerCase(north) == CsvNorthYes);
            out_.records.push_back(record);
        }
    }

    void CheckText(const std::string& field, std::string_view column) {
        if (const std::string lacking = FirstCharacterOutsideWindows1252(field); !lacking.empty()) {
            Problem(rowLine_, std::string(column) + " mit " + Quoted(lacking) +
                                  ", das eine Sterndatei nicht speichern kann");
        } else if (CharacterCount(field) > static_cast<std::size_t>(RecordText::Capacity)) {
            Problem(rowLine_, std::string(column) + " länger als " +
                                  std::to_string(RecordText::Capacity) + " Zeichen");
        }
    }

    StarCsvReading& out_;
    std::vector<std::string> fields_;
    int rowLine_ = 1;
    bool headerSeen_ = false;
};

std::string ProblemCountText(std::size_t count) {
    return count == 1 ? "1 Problem" : std::to_string(count) + " Probleme";
}

std::string FailureText(std::string_view fileName, const std::vector<CsvProblem>& problems) {
    std::string text = "Die CSV-Datei „" + std::string(fileName) + "“ wurde nicht übernommen (" +
                       ProblemCountText(problems.size()) + "):";
    const std::size_t listed = std::min(problems.size(), ListedCsvProblems);
    for (std::size_t i = 0; i < listed; ++i) {
        text += "\n" + problems[i].Shown();
    }
    if (problems.size() > listed) {
        text += "\n… und " + std::to_string(problems.size() - listed) + " weitere";
    }
    return text;
}

} // namespace

std::string CsvProblem::Shown() const {
    return "Zeile " + std::to_string(line) + ": " + text;
}

StarCsvReading ReadStarCsv(std::string_view bytes) {
    StarCsvReading reading;
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        reading.problems.push_back(
            {1, "UTF-16 wird nicht gelesen, bitte als CSV in UTF-8 speichern"});
        return reading;
    }
    Reader(reading).Read(AsUtf8(bytes));
    if (!reading.problems.empty()) {
        reading.records.clear();
    }
    return reading;
}

StarCsvFailure::StarCsvFailure(std::string_view fileName, const std::vector<CsvProblem>& problems)
    : Failure(FailureText(fileName, problems)) {}

std::vector<StarRecord> StarRecordsOfCsv(std::string_view bytes, std::string_view fileName) {
    StarCsvReading reading = ReadStarCsv(bytes);
    if (!reading.problems.empty()) {
        throw StarCsvFailure(fileName, reading.problems);
    }
    return std::move(reading.records);
}
