#include "exchange/csv_line_splitter.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "stars/windows1252.h"

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The bytes of a chunk of a line that matter when it is split, a bit per byte, the lowest for
// the first byte.
struct ChunkBits {
    std::uint32_t separators;
    std::uint32_t quotes;
    std::uint32_t lineEnds;    // CR and LF
    std::uint32_t unprintable; // control characters, DEL and every byte beyond ASCII
};

#if defined(__SSE2__) // every x86-64 processor
constexpr std::size_t ChunkBytes = 16;

inline std::uint32_t BitsOfByte(__m128i chunk, char byte) {
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(byte))));
}

inline ChunkBits BitsOfChunk(const char* data, char separator) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    // Compared as signed bytes, every byte beyond ASCII is below 0x20 too.
    const auto below =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi8(chunk, _mm_set1_epi8(0x20))));
    return {BitsOfByte(chunk, separator), BitsOfByte(chunk, '"'),
            BitsOfByte(chunk, '\r') | BitsOfByte(chunk, '\n'), below | BitsOfByte(chunk, '\x7F')};
}
#else
constexpr std::size_t ChunkBytes = 0; // elsewhere byte by byte

ChunkBits BitsOfChunk(const char*, char) {
    return {};
}
#endif

// The bits of the bytes before the `count`th.
std::uint32_t BitsBefore(std::size_t count) {
    return count >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << count) - 1;
}

std::size_t LowestBit(std::uint32_t bits) {
    return static_cast<std::size_t>(std::countr_zero(bits));
}

} // namespace

std::size_t CsvLineSplitter::Split(std::string_view text, std::size_t start, RowFields& fields,
                                   bool& printable) {
    const std::size_t end = SplitWithoutQuotes(text, start, fields, printable);
    return end == HoldsQuotes ? SplitWithQuotes(text, start, fields, printable) : end;
}

// A line without quotes, the most common: its separators, its line end and its bytes beyond
// printable ASCII found a chunk at a time.
std::size_t CsvLineSplitter::SplitWithoutQuotes(std::string_view text, std::size_t start,
                                                RowFields& fields, bool& printable) const {
    fields.Clear();
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t at = start;
    std::size_t field = start;
    printable = true;
    for (; ChunkBytes > 0 && at + ChunkBytes <= size; at += ChunkBytes) {
        ChunkBits bits = BitsOfChunk(data + at, separator_);
        std::size_t endByte = ChunkBytes;
        if (bits.lineEnds != 0) {
            endByte = LowestBit(bits.lineEnds);
            const std::uint32_t before = BitsBefore(endByte);
            bits.separators &= before;
            bits.quotes &= before;
            bits.unprintable &= before;
        }
        if (bits.quotes != 0) {
            return HoldsQuotes;
        }
        printable = printable && bits.unprintable == 0;
        for (; bits.separators != 0; bits.separators &= bits.separators - 1) {
            const std::size_t separator = at + LowestBit(bits.separators);
            fields.Add(std::string_view(data + field, separator - field));
            field = separator + 1;
        }
        if (bits.lineEnds != 0) {
            at += endByte;
            fields.Add(std::string_view(data + field, at - field));
            return LineChecked(text, start, at, printable);
        }
    }
    for (; at < size && !IsLineEnd(data[at]); ++at) {
        if (data[at] == '"') {
            return HoldsQuotes;
        }
        printable = printable && IsPrintableAscii(data[at]);
        if (data[at] == separator_) {
            fields.Add(text.substr(field, at - field));
            field = at + 1;
        }
    }
    fields.Add(text.substr(field, at - field));
    return LineChecked(text, start, at, printable);
}

// A line with quotes: field by field, each quoted field up to the quote that is not doubled.
std::size_t CsvLineSplitter::SplitWithQuotes(std::string_view text, std::size_t start,
                                             RowFields& fields, bool& printable) {
    fields.Clear();
    unquoted_.clear();
    unquotedFields_.clear();
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t at = start;
    while (true) {
        if (at < size && data[at] == '"') {
            std::size_t from = ++at;
            bool doubled = false;
            while (true) {
                // Separators in a quoted field are characters of its text.
                at = NextStop(data, at, size);
                while (at < size && data[at] == separator_) {
                    at = NextStop(data, at + 1, size);
                }
                if (at >= size || data[at] != '"') {
                    return 0; // open at the line end: the field goes on on the next line
                }
                if (at + 1 >= size || data[at + 1] != '"') {
                    break;
                }
                // A doubled quote: the text so far and one quote.
                if (!doubled) {
                    unquotedFields_.push_back({fields.Count(), unquoted_.size(), 0});
                    doubled = true;
                }
                unquoted_.append(data + from, at + 1 - from);
                at += 2;
                from = at;
            }
            if (doubled) {
                unquoted_.append(data + from, at - from);
                unquotedFields_.back().size = unquoted_.size() - unquotedFields_.back().offset;
                fields.Add({}); // given its text below, once unquoted_ grows no more
            } else {
                fields.Add(text.substr(from, at - from));
            }
            ++at; // the closing quote
            if (at < size && data[at] != separator_ && !IsLineEnd(data[at])) {
                return 0; // text behind the closing quote: libcsv's own rules
            }
        } else {
            const std::size_t from = at;
            at = NextStop(data, at, size);
            if (at < size && data[at] == '"') {
                return 0; // a quote inside an unquoted field
            }
            fields.Add(text.substr(from, at - from));
        }
        if (at >= size || data[at] != separator_) {
            break;
        }
        ++at; // the separator
    }
    for (const UnquotedField& field : unquotedFields_) {
        fields.Replace(field.index, std::string_view(unquoted_).substr(field.offset, field.size));
    }
    const std::string_view line = text.substr(start, at - start);
    printable = IsPrintableAscii(line);
    return LineChecked(text, start, at, printable);
}

// The first separator, quote or line end at or after `at`, or the size.
std::size_t CsvLineSplitter::NextStop(const char* data, std::size_t at, std::size_t size) const {
    for (; ChunkBytes > 0 && at + ChunkBytes <= size; at += ChunkBytes) {
        const ChunkBits bits = BitsOfChunk(data + at, separator_);
        if (const std::uint32_t stops = bits.separators | bits.quotes | bits.lineEnds; stops != 0) {
            return at + LowestBit(stops);
        }
    }
    while (at < size && data[at] != separator_ && data[at] != '"' && !IsLineEnd(data[at])) {
        ++at;
    }
    return at;
}

// Just after the line end at `end`, when the line's bytes are the same in UTF-8; else 0.
std::size_t CsvLineSplitter::LineChecked(std::string_view text, std::size_t start, std::size_t end,
                                         bool printable) const {
    // Control characters are the same in both; other bytes beyond printable ASCII must be
    // valid UTF-8 in a UTF-8 text, and are converted from Windows-1252 in the general way.
    if (!printable) {
        const std::string_view line = text.substr(start, end - start);
        if (!utf8_ ? EndOfAscii(line, 0) != line.size()
                   : FirstInvalidUtf8Byte(line) != std::string_view::npos) {
            return 0;
        }
    }
    if (end >= text.size()) {
        return text.size();
    }
    return text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
}
