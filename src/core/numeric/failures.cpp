/*
 * Builds the German texts of the calculation failures and the form a failure box shows them in. An
 * invalid-number failure stores the rejected text beside its full message, so the quotation can be
 * rebuilt in shortened form when it is shown.
 */
#include "numeric/failures.h"

#include <string>

#include "numeric/utf8_text.h"

namespace {

std::string InvalidNumberMessage(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message.append("' ist kein gültiger Gleitkommawert");
    return message;
}

} // namespace

InvalidNumberFailure::InvalidNumberFailure(std::string_view text)
    : Failure(InvalidNumberMessage(text)), text_(text) {}

std::string InvalidNumberFailure::ShownMessage() const {
    return InvalidNumberMessage(ShortenedInTheMiddle(text_, LongestQuotedText));
}

ZeroDivideFailure::ZeroDivideFailure() : Failure("Gleitkommadivision durch Null") {}

InvalidOperationFailure::InvalidOperationFailure() : Failure("Ungültige Gleitkommaoperation") {}

OverflowFailure::OverflowFailure() : Failure("Gleitkommaüberlauf") {}

std::string TextForFailureBox(std::string_view message) {
    std::string text(message);
    // Compared as unsigned bytes: the last byte of a UTF-8 letter sorts after "." as well.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        // "Null" gains the stop; a message ending in "!" or "." does not, as neither byte lies
        // above ".".
        text += '.';
    }
    return text;
}
