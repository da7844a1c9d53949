// The failures a calculation or a file operation can end in, with their German messages.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

// Base of every failure the program shows in its failure box. what() is the UTF-8 message
// without the final "."; TextForFailureBox adds it.
class Failure : public std::exception {
public:
    explicit Failure(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

    // The message as a message box shows it, without the final ".": the same as what() unless
    // a quoted text would make it longer than a screen.
    virtual std::string ShownMessage() const { return message_; }

    // The name of the field whose text the failure arose from, such as a text that is no number;
    // empty for a failure of a calculation. The window puts the cursor back into that field.
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string name) { fieldName_ = std::move(name); }

private:
    std::string message_;
    std::string fieldName_;
};

// "'<text>' ist kein gültiger Gleitkommawert", quoting the text exactly as typed.
class InvalidNumberFailure : public Failure {
public:
    explicit InvalidNumberFailure(std::string_view text);

    // Quotes a text of more than 200 characters shortened in the middle with "…".
    std::string ShownMessage() const override;

    static constexpr std::size_t LongestQuotedText = 200;

private:
    std::string text_;
};

// "Gleitkommadivision durch Null": a non-zero number divided by zero, the logarithm of zero.
class ZeroDivideFailure : public Failure {
public:
    ZeroDivideFailure();
};

// "Ungültige Gleitkommaoperation": 0/0, square root or logarithm of a negative number.
class InvalidOperationFailure : public Failure {
public:
    InvalidOperationFailure();
};

// "Gleitkommaüberlauf": beyond the extended range, or beyond the double range when held.
class OverflowFailure : public Failure {
public:
    OverflowFailure();
};

// "Zu wenig Arbeitsspeicher": memory ran out, in the program or in the system.
class OutOfMemoryFailure : public Failure {
public:
    static constexpr const char* Message = "Zu wenig Arbeitsspeicher";
    OutOfMemoryFailure() : Failure(Message) {}
};

// Raised where the user stopped long work with "Abbrechen": no failure, so nothing is told; what
// the work was writing is left unfinished, every file as it was.
class WorkCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "abgebrochen"; }
};

// The message as the failure box shows it: a "." appended when the last character sorts
// after ".".
std::string TextForFailureBox(std::string_view message);
