#include "exchange/star_csv_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include <csv.h>

#include "exchange/csv_line_splitter.h"
#include "exchange/formula_guard.h"
#include "exchange/star_csv_columns.h"
#include "numeric/utf8_text.h"
#include "stars/windows1252.h"

namespace {

constexpr std::size_t QuotedTextLimit = 24;

// States of libcsv's parser, which its public parser structure holds.
constexpr int RowNotBegun = 0;
constexpr int FieldBegun = 2;

// libcsv grows a field's buffer by its block size at a time: the block grows with the buffer,
// so that a long field costs a few enlargements, and a line is fed in pieces of at most this
// many bytes, so that a long line does too.
constexpr std::size_t SmallestBlock = 128;
constexpr std::size_t LongestPiece = std::size_t{1} << 16;

std::string Quoted(std::string_view text) {
    return QuotedForMessage(ShortenedInTheMiddle(text, QuotedTextLimit));
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// ";" when the first line holds one, else ",".
char SeparatorOf(std::string_view text) {
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    return firstLine.find(';') != std::string_view::npos ? ';' : ',';
}

// The texts are equal but for the case of ASCII letters; `lower` is in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char c, char l) {
               return (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) == l;
           });
}

bool IsNorthText(std::string_view field) {
    return EqualsIgnoringCase(field, CsvNorthYes) || EqualsIgnoringCase(field, CsvNorthNo);
}

std::string FieldCountText(std::size_t count) {
    return (count == 1 ? std::string("1 Feld") : std::to_string(count) + " Felder") + " statt " +
           std::to_string(StarCsvColumnCount);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string ByteText(char byte) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    return std::string("0x") + Digits[value >> 4] + Digits[value & 0xF];
}

// Just after the line end at or behind `start`: LF, CRLF or a lone CR.
std::size_t EndOfLine(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
        ++end;
    }
    if (end == text.size()) {
        return end;
    }
    return text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
}

// Just after the run of empty lines at `start`, each counted: LF, CRLF and a lone CR.
std::size_t SkipEmptyLines(std::string_view text, std::size_t start, std::int64_t& line) {
    // Eight LF line ends at a time: a text may hold millions of empty lines.
    constexpr std::uint64_t LineEnds = 0x0A0A0A0A0A0A0A0Au;
    std::size_t at = start;
    std::uint64_t word = 0;
    while (at + sizeof word <= text.size() &&
           (std::memcpy(&word, text.data() + at, sizeof word), word == LineEnds)) {
        at += sizeof word;
        line += sizeof word;
    }
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
        }
        ++at;
        ++line;
    }
    return at;
}

// Every byte of the record 0, text by text: a few stores each, where zeroing the record whole
// is a slow string instruction.
void Clear(StarRecord& record) {
    for (RecordText* text : record.Texts()) {
        *text = RecordText{};
    }
    record.northFlag = 0;
}

// A text of at most 20 bytes copied in two overlapping pieces of one size, as memcpy copies
// short texts, without a call: a star line has seven texts.
void CopyShort(unsigned char* into, std::string_view text) {
    const char* const from = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        std::memcpy(into, from, 8);
        if (size > 16) {
            std::memcpy(into + 8, from + 8, 8);
        }
        std::memcpy(into + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(into, from, 4);
        std::memcpy(into + size - 4, from + size - 4, 4);
    } else {
        for (std::size_t at = 0; at < size; ++at) {
            into[at] = static_cast<unsigned char>(from[at]);
        }
    }
}

// Records are handed on in batches of this many, some 350 KB: written to a star file, a
// batch is one piece to write.
constexpr std::size_t BatchRecords = 2048;

// How often the reading tells its progress: every so many lines.
constexpr std::int64_t ProgressLines = 4096;

// Reads the text one physical line at a time, so that each star line is known by the line it
// starts on, and checks every row as it ends. Most lines are split by CsvLineSplitter; any
// other line, and every line of a row that a quoted field spreads over several, is fed to
// libcsv.
class Reader {
public:
    Reader(bool utf8, const std::function<void(StarBatch)>& records, std::size_t listed,
           std::function<void(std::size_t done)> progress)
        : utf8_(utf8), records_(records), listed_(listed), progress_(std::move(progress)) {}

    CsvProblems Read(std::string_view text) {
        // A star's row has at least its seven separators: a short text needs a small batch.
        batchSize_ = std::min(BatchRecords, text.size() / (StarCsvColumnCount - 1) + 1);
        batch_ = std::make_unique_for_overwrite<StarRecord[]>(batchSize_);
        csv_parser parser{};
        // Not strict: a quote inside an unquoted field is a character of the text.
        if (csv_init(&parser, 0) != 0) {
            throw std::bad_alloc();
        }
        const char separator = SeparatorOf(text);
        csv_set_delim(&parser, static_cast<unsigned char>(separator));
        // Blanks belong to the texts: nothing is trimmed.
        csv_set_space_func(&parser, [](unsigned char) { return 0; });
        CsvLineSplitter splitter(separator, utf8_);
        std::int64_t line = 1;
        std::int64_t nextProgress = ProgressLines;
        std::size_t start = 0;
        try {
            while (start < text.size()) {
                if (progress_ && line >= nextProgress) {
                    progress_(start);
                    nextProgress = line + ProgressLines;
                }
                // A row not yet begun begins on this line or a later one; an empty line
                // between rows is nothing to libcsv.
                if (parser.pstate == RowNotBegun) {
                    if (text[start] == '\r' || text[start] == '\n') {
                        start = SkipEmptyLines(text, start, line);
                        continue;
                    }
                    rowLine_ = line;
                    if (const std::size_t end = splitter.Split(text, start, fields_, asciiLine_);
                        end != 0) {
                        CheckRow();
                        asciiLine_ = false;
                        start = end;
                        ++line;
                        continue;
                    }
                    fields_.Clear();
                    asciiLine_ = false;
                }
                const std::size_t end = EndOfLine(text, start);
                const std::string_view utf8 = LineAsUtf8(text.substr(start, end - start), line);
                if (parser.pstate == RowNotBegun && utf8.find('"') == std::string_view::npos) {
                    SplitUnquoted(utf8, separator);
                } else {
                    Feed(parser, utf8);
                }
                start = end;
                ++line;
            }
            if (progress_) {
                progress_(text.size());
            }
        } catch (...) {
            csv_free(&parser);
            throw;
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
        HandBatch();
        // A problem of a character lies on a line after the first of its star.
        std::stable_sort(problems_.listed.begin(), problems_.listed.end(),
                         [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
        return std::move(problems_);
    }

private:
    // A whole row on one line without quotes, as libcsv would read it, only faster: its fields
    // lie between the separators, its line end ends it.
    void SplitUnquoted(std::string_view line, char separator) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        while (true) {
            const std::size_t end = line.find(separator);
            fields_.Add(std::string_view(line.substr(0, end)));
            if (end == std::string_view::npos) {
                break;
            }
            line.remove_prefix(end + 1);
        }
        CheckRow();
        fields_.Clear();
    }

    void Feed(csv_parser& parser, std::string_view chunk) {
        for (std::size_t at = 0; at < chunk.size(); at += LongestPiece) {
            csv_set_blk_size(&parser, std::max(SmallestBlock, parser.entry_size));
            const std::string_view piece = chunk.substr(at, LongestPiece);
            if (csv_parse(&parser, piece.data(), piece.size(), &Reader::OnField, &Reader::OnRowEnd,
                          this) != piece.size()) {
                throw std::bad_alloc(); // without strict parsing only memory can run out
            }
        }
    }

    // The line as UTF-8 text. In a UTF-8 text a byte that starts no valid character is a
    // problem of its line and stands as "?", so that it is told once.
    std::string_view LineAsUtf8(std::string_view line, std::int64_t number) {
        if (!utf8_) {
            if (EndOfAscii(line, 0) == line.size()) {
                return line; // the same in both
            }
            converted_ = Windows1252ToUtf8(line);
            return converted_;
        }
        std::size_t bad = FirstInvalidUtf8Byte(line);
        if (bad == std::string_view::npos) {
            return line;
        }
        Problem(number, "ungültiges Zeichen (Byte " + ByteText(line[bad]) +
                            "); die Datei ist nicht durchgehend UTF-8");
        converted_.assign(line);
        while (bad != std::string_view::npos) {
            converted_[bad] = '?';
            const std::size_t next = FirstInvalidUtf8Byte(std::string_view(converted_).substr(bad));
            bad = next == std::string_view::npos ? next : bad + next;
        }
        return converted_;
    }

    // libcsv's fields live in its buffer only during the call: they are kept in fed_ until
    // their row ends.
    static void OnField(void* data, std::size_t length, void* self) {
        auto& reader = *static_cast<Reader*>(self);
        if (length > 0) {
            reader.fed_.append(static_cast<const char*>(data), length);
        }
        reader.fedEnds_.push_back(reader.fed_.size());
    }

    static void OnRowEnd(int, void* self) {
        auto& reader = *static_cast<Reader*>(self);
        reader.fields_.Clear();
        std::size_t begin = 0;
        for (const std::size_t end : reader.fedEnds_) {
            reader.fields_.Add(std::string_view(reader.fed_.data() + begin, end - begin));
            begin = end;
        }
        reader.CheckRow();
        reader.fields_.Clear();
        reader.fed_.clear();
        reader.fedEnds_.clear();
    }

    void Problem(std::int64_t line, std::string text) {
        if (problems_.listed.size() < listed_) {
            problems_.listed.push_back({line, std::move(text)});
        }
        ++problems_.count;
    }

    void CheckRow() {
        if (fields_.Count() == 1 && IsBlank(fields_[0])) {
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
        if (fields_.Count() != StarCsvColumnCount) {
            Problem(rowLine_, "Kopfzeile mit " + FieldCountText(fields_.Count()));
        } else if (IsNorthText(fields_[StarCsvFlagColumn])) {
            Problem(rowLine_, "Kopfzeile fehlt, die erste Zeile ist schon ein Stern");
        }
    }

    void CheckStar() {
        if (fields_.Count() != StarCsvColumnCount) {
            Problem(rowLine_, FieldCountText(fields_.Count()));
            return;
        }
        // Made in its place in the batch, and counted there once it is right.
        StarRecord& record = batch_[batched_];
        Clear(record);
        const auto held = fields_.Held();
        if (std::all_of(held.begin(), held.end(),
                        [](std::string_view field) { return field.empty(); })) {
            Hand(); // blanked
            return;
        }
        const std::size_t problemsBefore = problems_.count;
        const auto texts = record.Texts();
        for (std::size_t column = 0; column < StarCsvFlagColumn; ++column) {
            std::string_view text = fields_[column];
            if (!text.empty() && text.front() == '\'') {
                text = WithoutFormulaGuard(text);
            }
            Store(*texts[column], text, StarCsvColumns[column].problem);
        }
        const std::string_view north = fields_[StarCsvFlagColumn];
        if (!IsNorthText(north)) {
            Problem(rowLine_, std::string(StarCsvColumns[StarCsvFlagColumn].problem) + " " +
                                  (north.empty() ? "leer" : Quoted(north)) + " statt „" +
                                  std::string(CsvNorthYes) + "“ oder „" + std::string(CsvNorthNo) +
                                  "“");
        }
        if (problems_.count == problemsBefore) {
            record.SetNorth(EqualsIgnoringCase(north, CsvNorthYes));
            Hand();
        }
    }

    // The record made last counts. Records matter only while the text has no problem.
    void Hand() {
        if (problems_.Any()) {
            return;
        }
        if (++batched_ == batchSize_) {
            HandBatch();
        }
    }

    void HandBatch() {
        if (batched_ > 0 && !problems_.Any()) {
            records_(StarBatch(batch_.get(), batched_));
        }
        batched_ = 0;
    }

    // The text into the record's text, when a star file can hold it; else a problem.
    void Store(RecordText& stored, std::string_view text, std::string_view column) {
        constexpr auto Capacity = static_cast<std::size_t>(RecordText::Capacity);
        if (asciiLine_ || IsPrintableAscii(text)) {
            if (text.size() <= Capacity) {
                stored.length = static_cast<unsigned char>(text.size());
                CopyShort(stored.chars, text);
                return;
            }
        } else if (const std::size_t length = IntoWindows1252(text, stored.chars, Capacity);
                   length != std::string_view::npos) {
            stored.length = static_cast<unsigned char>(length);
            return;
        }
        if (CheckText(text, column)) { // else it tells the problem
            stored = RecordText{};
            stored.Set(text);
        }
    }

    // True when a star file can hold the text.
    bool CheckText(std::string_view field, std::string_view column) {
        if (field.size() <= static_cast<std::size_t>(RecordText::Capacity) &&
            IsPrintableAscii(field)) {
            return true; // a character a byte, every one in Windows-1252
        }
        std::string problem = StarTextProblem(field, column);
        const bool storable = problem.empty();
        if (!storable) {
            Problem(rowLine_, std::move(problem));
        }
        return storable;
    }

    const bool utf8_;
    const std::function<void(StarBatch)>& records_;
    const std::size_t listed_;
    CsvProblems problems_;
    const std::function<void(std::size_t done)> progress_;
    // The fields of the row being checked: views into the text, into the splitter's texts,
    // into converted_ or into fed_.
    RowFields fields_;
    std::string fed_;
    std::vector<std::size_t> fedEnds_;
    std::string converted_;
    std::unique_ptr<StarRecord[]> batch_;
    std::size_t batchSize_ = 0;
    std::size_t batched_ = 0;
    std::int64_t rowLine_ = 1;
    bool headerSeen_ = false;
    // The fields being checked are printable ASCII, every one.
    bool asciiLine_ = false;
};

std::string ProblemCountText(std::size_t count) {
    return count == 1 ? "1 Problem" : std::to_string(count) + " Probleme";
}

std::string FailureText(std::string_view fileName, const CsvProblems& problems) {
    std::string text = "Die CSV-Datei " + QuotedForMessage(fileName) + " wurde nicht übernommen (" +
                       ProblemCountText(problems.count) + "):";
    const std::size_t listed = std::min(problems.listed.size(), ListedCsvProblems);
    for (std::size_t i = 0; i < listed; ++i) {
        text += "\n" + problems.listed[i].Shown();
    }
    if (problems.count > listed) {
        text += "\n… und " + std::to_string(problems.count - listed) + " weitere";
    }
    return text;
}

} // namespace

std::string CsvProblem::Shown() const {
    return "Zeile " + std::to_string(line) + ": " + text;
}

CsvProblems ReadStarCsv(std::string_view bytes, const std::function<void(StarBatch)>& records,
                        std::size_t listed, const std::function<void(std::size_t done)>& progress) {
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        return {{{1, "UTF-16 wird nicht gelesen, bitte als CSV in UTF-8 speichern"}}, 1};
    }
    bool utf8 = StartsWith(bytes, Utf8ByteOrderMark);
    if (utf8) {
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    }
    const std::size_t skipped = utf8 ? Utf8ByteOrderMark.size() : 0;
    utf8 = utf8 || HoldsMultiByteUtf8(bytes);
    const auto told = [&](std::size_t done) { progress(skipped + done); };
    return Reader(utf8, records, listed, progress ? told : std::function<void(std::size_t)>())
        .Read(bytes);
}

StarCsvReading ReadStarCsv(std::string_view bytes) {
    StarCsvReading reading;
    CsvProblems problems = ReadStarCsv(
        bytes,
        [&](StarBatch batch) {
            reading.records.insert(reading.records.end(), batch.begin(), batch.end());
        },
        std::numeric_limits<std::size_t>::max());
    if (problems.Any()) {
        reading.records.clear();
    }
    reading.problems = std::move(problems.listed);
    return reading;
}

StarCsvFailure::StarCsvFailure(std::string_view fileName, const CsvProblems& problems)
    : Failure(FailureText(fileName, problems)) {}

void ForEachStarOfCsv(std::string_view bytes, std::string_view fileName,
                      const std::function<void(StarBatch)>& each,
                      const std::function<void(std::size_t done)>& progress) {
    const CsvProblems problems = ReadStarCsv(bytes, each, ListedCsvProblems, progress);
    if (problems.Any()) {
        throw StarCsvFailure(fileName, problems);
    }
}

std::vector<StarRecord> StarRecordsOfCsv(std::string_view bytes, std::string_view fileName) {
    std::vector<StarRecord> records;
    ForEachStarOfCsv(bytes, fileName, [&](StarBatch batch) {
        records.insert(records.end(), batch.begin(), batch.end());
    });
    return records;
}
