/*
 * Moves texts between UTF-8 and the fixed fields of a record, where one byte is one character. Set
 * never reports a loss: it cuts and substitutes silently, so a caller that must keep a text
 * exactly asks StarTextProblem beforehand.
 */
#include "stars/star_record.h"

#include <algorithm>
#include <cstring>

#include "numeric/utf8_text.h"
#include "stars/greek_letters.h"
#include "stars/windows1252.h"

std::string RecordText::Get() const {
    // The length byte can say up to 255; without the limit the view would run past chars into the
    // fields behind it.
    const std::size_t count = std::min<std::size_t>(length, Capacity);
    return Windows1252ToUtf8(std::string_view(reinterpret_cast<const char*>(chars), count));
}

void RecordText::Set(std::string_view utf8) {
    // Printable ASCII is the same in both and holds no control character: a million stars
    // imported set eight million texts.
    if (IsPrintableAscii(utf8)) {
        const std::size_t count = std::min<std::size_t>(utf8.size(), Capacity);
        length = static_cast<unsigned char>(count);
        std::memcpy(chars, utf8.data(), count);
        return;
    }
    // Converted before it is cut, because the capacity counts stored bytes: twenty "ä" are 40
    // bytes of UTF-8 but just fill the field. Cutting the UTF-8 first could split a character.
    const std::string bytes = Utf8ToWindows1252(ControlsAsBlanks(utf8));
    const std::size_t count = std::min<std::size_t>(bytes.size(), Capacity);
    length = static_cast<unsigned char>(count);
    std::memcpy(chars, bytes.data(), count);
}

std::string StarTextProblem(std::string_view text, std::string_view field) {
    // Tested before the length, so a text with both problems is told only about the character.
    if (const std::string lacking = FirstCharacterOutsideWindows1252(text); !lacking.empty()) {
        std::string problem = std::string(field) + " mit " + QuotedForMessage(lacking) +
                              ", das eine Sterndatei nicht speichern kann";
        if (const GreekLetter* letter = GreekLetterOf(lacking)) {
            problem += "; bitte " + QuotedForMessage(letter->name) + " schreiben";
        }
        return problem;
    }
    if (CharacterCount(text) > static_cast<std::size_t>(RecordText::Capacity)) {
        return std::string(field) + " länger als " + std::to_string(RecordText::Capacity) +
               " Zeichen";
    }
    return {};
}

bool IsDeleted(const StarRecord& record) {
    const auto texts = record.Texts();
    // Leaving out the last element relies on Texts() ending with the north text.
    return std::all_of(texts.begin(), texts.end() - 1,
                       [](const RecordText* text) { return text->length == 0; });
}

void StarRecord::SetNorth(bool north) {
    northFlag = north ? 1 : 0;
    // Both words are ASCII: stored as they are, as Set would, without its conversion.
    const std::string_view word = north ? std::string_view("ja") : std::string_view("nein");
    // Going from "nein" to "ja" leaves the old "in" in chars; the length of 2 keeps it out of the
    // value.
    northText.length = static_cast<unsigned char>(word.size());
    std::memcpy(northText.chars, word.data(), word.size());
}
