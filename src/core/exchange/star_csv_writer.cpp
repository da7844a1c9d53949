#include "exchange/star_csv_writer.h"

#include <algorithm>

#include "exchange/formula_guard.h"
#include "exchange/star_csv_columns.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

bool IsBlanked(const StarRecord& record) {
    const auto texts = record.Texts();
    return std::all_of(texts.begin(), texts.end(),
                       [](const RecordText* text) { return text->length == 0; });
}

void AppendLine(std::string& out, const std::array<std::string, StarCsvColumnCount>& fields) {
    for (std::size_t column = 0; column < fields.size(); ++column) {
        if (column > 0) {
            out += StarCsvSeparator;
        }
        out += CsvField(fields[column], StarCsvSeparator);
    }
    out += LineEnd;
}

} // namespace

std::string CsvField(std::string_view text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string StarCsvHead() {
    std::string out(Utf8ByteOrderMark);
    std::array<std::string, StarCsvColumnCount> fields;
    for (std::size_t column = 0; column < StarCsvColumnCount; ++column) {
        fields[column] = StarCsvColumns[column].header;
    }
    AppendLine(out, fields);
    return out;
}

void AppendStarCsvLine(std::string& out, const StarRecord& record, CsvControls controls) {
    std::array<std::string, StarCsvColumnCount> fields;
    const auto texts = record.Texts();
    for (std::size_t column = 0; column < StarCsvFlagColumn; ++column) {
        const std::string text = texts[column]->Get();
        fields[column] =
            GuardedAgainstFormulas(controls == CsvControls::Escaped ? EscapedControls(text) : text);
    }
    fields[StarCsvFlagColumn] = IsBlanked(record)  ? std::string()
                                : record.northFlag ? std::string(CsvNorthYes)
                                                   : std::string(CsvNorthNo);
    AppendLine(out, fields);
}

std::string StarCsvText(const std::vector<StarRecord>& records) {
    std::string out = StarCsvHead();
    for (const StarRecord& record : records) {
        AppendStarCsvLine(out, record);
    }
    return out;
}
