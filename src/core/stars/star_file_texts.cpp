/*
 * Builds sentences from counts and file names and returns them as strings; asking the question and
 * acting on the answer is left to the caller. The two questions about a file's contents join
 * HeldContentsText with WhatIsLostText, which both test whether there are whole records, so the
 * opening and the warning always agree. File names go through QuotedForMessage before they enter a
 * text.
 */
#include "stars/star_file_texts.h"

#include "stars/windows1252.h"

namespace {

// Only exactly 1 takes the singular, so a count of 0 reads "0 Bytes".
std::string CountText(std::int64_t count, const char* one, const char* many) {
    return count == 1 ? std::string("1 ") + one : std::to_string(count) + " " + many;
}

// "Die Datensätze gehen dabei verloren." or, for a file without a whole record, its content.
std::string WhatIsLostText(const HeldContents& held) {
    return held.records > 0 ? "Die Datensätze gehen dabei verloren."
                            : "Ihr Inhalt geht dabei verloren.";
}

} // namespace

std::string RecordCountText(std::int64_t records) {
    return CountText(records, "Datensatz", "Datensätze");
}

std::string HeldContentsText(std::string_view fileName, const HeldContents& held) {
    const std::string file = "Die Datei " + QuotedForMessage(fileName);
    // Once there is a whole record, the size in bytes is no longer told, nor are bytes after the
    // last record.
    if (held.records > 0) {
        return file + " enthält " + RecordCountText(held.records) + ".";
    }
    return file + " ist nicht leer (" + CountText(held.bytes, "Byte", "Bytes") + ").";
}

std::string EmptyingQuestionText(std::string_view fileName, const HeldContents& held) {
    return HeldContentsText(fileName, held) + "\nSoll sie geleert werden? " + WhatIsLostText(held);
}

std::string ReplacingQuestionText(std::string_view fileName, const HeldContents& held) {
    return HeldContentsText(fileName, held) + "\nSoll sie ersetzt werden? " + WhatIsLostText(held);
}

std::string ReplacingOtherFileQuestionText(std::string_view fileName, const HeldContents& held) {
    // A record count of 0 steers both helpers into their branch for bytes, whatever count the
    // caller passed in.
    return ReplacingQuestionText(fileName, HeldContents{held.bytes, 0});
}

std::string TrailingBytesQuestionText(std::string_view fileName, std::int64_t bytes) {
    return "Die Datei " + QuotedForMessage(fileName) + " endet mit " +
           CountText(bytes, "Byte", "Bytes") +
           ", die kein ganzer Datensatz sind (etwa eine angehängte Notiz oder ein nur halb "
           "geschriebener Datensatz).\nSoll an ihrer Stelle weitergeschrieben werden? Sie gehen "
           "dabei verloren.";
}

std::string WrittenRecordsText(std::size_t records, std::string_view fileName) {
    return RecordCountText(static_cast<std::int64_t>(records)) + " nach " +
           QuotedForMessage(fileName) + " geschrieben";
}
