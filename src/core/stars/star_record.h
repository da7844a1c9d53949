// One star as a fixed record of 169 bytes, the same layout in memory and in star files.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

// A text of up to 20 single-byte Windows-1252 characters behind its length byte. The bytes
// after the text are not part of the value and are never read.
struct RecordText {
    static constexpr int Capacity = 20;
    unsigned char length;
    unsigned char chars[Capacity];

    // The text as UTF-8; a length byte above 20 reads as the first 20 characters.
    std::string Get() const;
    // Stores the first 20 characters of a UTF-8 text; a character Windows-1252 lacks is "?",
    // a control character (tab, line break, ...) a blank. Only the length byte and the
    // characters are written.
    void Set(std::string_view utf8);
};

struct StarRecord {
    RecordText name;
    RecordText constellation;
    RecordText spectralClass;
    RecordText rightAscension; // hours, as typed
    RecordText declination;    // degrees, as typed
    RecordText magnitude;
    RecordText distance;  // parsecs, as typed
    RecordText northText; // "ja" or "nein", always written with the flag
    unsigned char northFlag;

    // Sets the flag to 1 or 0 and the north text to "ja" or "nein".
    void SetNorth(bool north);

    // The eight texts in record order, name to north text.
    std::array<RecordText*, 8> Texts() {
        return {&name,        &constellation, &spectralClass, &rightAscension,
                &declination, &magnitude,     &distance,      &northText};
    }
    std::array<const RecordText*, 8> Texts() const {
        return {&name,        &constellation, &spectralClass, &rightAscension,
                &declination, &magnitude,     &distance,      &northText};
    }
};

// Why a record cannot hold the text as it is, told for the field of that name: a character that
// Windows-1252 lacks ("Name mit „α“, das eine Sterndatei nicht speichern kann; bitte „Alpha“
// schreiben"), or more than 20 characters ("Name länger als 20 Zeichen"). Empty when it can.
std::string StarTextProblem(std::string_view text, std::string_view field);

// A record whose texts are all empty has been deleted ("gesuchten DS löschen"); the north text
// does not count, since a deleted record may still say "ja" or "nein".
bool IsDeleted(const StarRecord& record);

static_assert(sizeof(RecordText) == 21);
static_assert(sizeof(StarRecord) == 169, "a star record is 169 bytes with no padding");
static_assert(std::is_trivially_copyable_v<StarRecord> && std::is_standard_layout_v<StarRecord>);
static_assert(offsetof(StarRecord, northText) == 147 && offsetof(StarRecord, northFlag) == 168);
