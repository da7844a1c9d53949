// Reads the input as a CSV star list and checks what the reader answers: problems and records
// never together, every problem a UTF-8 text on a line the input has; and a list that reads without
// problems, written as CSV and read again, gives exactly the same records, byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "exchange/star_csv_reader.h"
#include "exchange/star_csv_writer.h"
#include "stars/windows1252.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_star_csv: %s\n", what);
    std::abort();
}

// Lines as the reader counts them: LF, CRLF and a lone CR each end one.
int LinesOf(std::string_view bytes) {
    int lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const StarCsvReading reading = ReadStarCsv(bytes);
    if (!reading.problems.empty()) {
        if (!reading.records.empty()) {
            Fail("records beside problems");
        }
        const int lines = LinesOf(bytes);
        for (const CsvProblem& problem : reading.problems) {
            if (problem.line < 1 || problem.line > lines || problem.text.empty()) {
                Fail("a problem outside the input's lines");
            }
            if (!IsValidUtf8(problem.text)) {
                Fail("a problem that is no UTF-8 text");
            }
        }
        return 0;
    }
    const StarCsvReading again = ReadStarCsv(StarCsvText(reading.records));
    if (!again.problems.empty()) {
        Fail("the written list does not read");
    }
    if (again.records.size() != reading.records.size() ||
        !std::equal(again.records.begin(), again.records.end(), reading.records.begin(),
                    [](const StarRecord& a, const StarRecord& b) {
                        return std::memcmp(&a, &b, sizeof a) == 0;
                    })) {
        Fail("the written list reads as other records");
    }
    return 0;
}
