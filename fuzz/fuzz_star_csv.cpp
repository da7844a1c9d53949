// Reads the input as a CSV star list and checks what the reader answers: problems and records
// never together, every problem a UTF-8 text on a line the input has; and a list that reads without
// problems, written as CSV and read again, gives exactly the same records, byte for byte. Then
// the input as the texts of one star, as a file may hold them: exported, no field begins as a
// spreadsheet formula but a number, and imported again the star is the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/star_csv_reader.h"
#include "exchange/star_csv_writer.h"
#include "stars/windows1252.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_star_csv: %s\n", what);
    std::abort();
}

// Lines as the reader counts them: LF, CRLF and a lone CR each end one.
std::int64_t LinesOf(std::string_view bytes) {
    std::int64_t lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

bool SameRecords(const std::vector<StarRecord>& a, const std::vector<StarRecord>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const StarRecord& x, const StarRecord& y) {
               return std::memcmp(&x, &y, sizeof x) == 0;
           });
}

void CheckReading(std::string_view bytes) {
    const StarCsvReading reading = ReadStarCsv(bytes);
    if (!reading.problems.empty()) {
        if (!reading.records.empty()) {
            Fail("records beside problems");
        }
        const std::int64_t lines = LinesOf(bytes);
        for (const CsvProblem& problem : reading.problems) {
            if (problem.line < 1 || problem.line > lines || problem.text.empty()) {
                Fail("a problem outside the input's lines");
            }
            if (!IsValidUtf8(problem.text)) {
                Fail("a problem that is no UTF-8 text");
            }
        }
        return;
    }
    const StarCsvReading again = ReadStarCsv(StarCsvText(reading.records));
    if (!again.problems.empty()) {
        Fail("the written list does not read");
    }
    if (!SameRecords(again.records, reading.records)) {
        Fail("the written list reads as other records");
    }
}

// Whether a field of an exported line may begin as a formula: only a number may.
bool MayBeginAsFormula(std::string_view field) {
    return field.find_first_not_of("+-0123456789,.eE") == std::string_view::npos;
}

// The input's first bytes as the seven texts of a star (each up to 20 bytes, any bytes a star
// file may hold but control characters, which no star typed or imported holds), the flag from
// the first byte.
void CheckFormulaGuard(std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    StarRecord record{};
    std::size_t at = 1;
    const auto texts = record.Texts();
    for (std::size_t column = 0; column < 7 && at < bytes.size(); ++column) {
        const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[at]) %
                                                             (RecordText::Capacity + 1),
                                                         bytes.size() - at - 1);
        texts[column]->Set(ControlsAsBlanks(Windows1252ToUtf8(bytes.substr(at + 1, length))));
        at += 1 + length;
    }
    record.SetNorth((bytes[0] & 1) != 0);
    const std::string csv = StarCsvText({record});
    const StarCsvReading back = ReadStarCsv(csv);
    if (!back.problems.empty() || !SameRecords(back.records, {record})) {
        Fail("a star exported and imported again is another star");
    }
    // The line's fields, unquoted: none begins as a formula unless it is a number.
    const std::string_view line = std::string_view(csv).substr(csv.find("\r\n") + 2);
    bool quoted = false;
    std::string field;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"'; // a doubled quote is one quote of the text
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        if (!quoted && (c == StarCsvSeparator || c == '\r' || c == '\n')) {
            if (!field.empty() &&
                std::string_view("=+-@\t\r").find(field[0]) != std::string::npos &&
                !MayBeginAsFormula(field)) {
                Fail("an exported field begins as a formula");
            }
            field.clear();
            continue;
        }
        field += c;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckReading(bytes);
    CheckFormulaGuard(bytes);
    return 0;
}
