// What one command of the star database window reads and what the window must show afterwards.
// A command is a function of the database's state and the texts the window holds; it returns
// the outcome that the window applies: the texts, the box, the table cells and the buttons'
// enabled states to set, in the order the command set them, a question to ask first where the
// command needs the user's agreement, and the failure that stopped it. Nothing here touches a
// widget.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "numeric/failures.h"

struct StarDatabase;

// The window's text fields, by what they hold.
enum class DatabaseField {
    Name,
    Constellation,
    SpectralClass,
    RightAscension,
    Declination,
    Magnitude,
    Distance,
    RecordNumber, // the next slot of the table, "DS-Nr.:"
    FileName,     // the star file's name, and the place of "falscher Name"
    SearchedName, // the name searched for or to delete
    Count         // the number of fields, not a field
};
inline constexpr std::size_t DatabaseFieldCount = static_cast<std::size_t>(DatabaseField::Count);

// The caption of a field as the window labels it: "Sternname", "Sternbild", ...
std::string_view FieldCaption(DatabaseField field);

// The seven entry fields in record order, name to distance.
inline constexpr std::array<DatabaseField, 7> EntryFields = {
    DatabaseField::Name,           DatabaseField::Constellation, DatabaseField::SpectralClass,
    DatabaseField::RightAscension, DatabaseField::Declination,   DatabaseField::Magnitude,
    DatabaseField::Distance};

// The window's buttons whose enabled state a command sets, by what they do.
enum class DatabaseButton {
    EnterStar,      // "Stern erfassen"
    AppendStar,     // "DS in Datei schreiben"
    ListFile,       // "Dateiinhalt ausgeben"
    CloseFile,      // "Datei schließen "
    SearchStar,     // "DS suchen und ausgeben"
    SaveChange,     // "geänderten DS speichern"
    DeleteStar,     // "gesuchten DS löschen"
    Clear,          // "Leeren"
    NextRecord,     // ">"
    PreviousRecord, // "<"
    Count           // the number of buttons, not a button
};
inline constexpr std::size_t DatabaseButtonCount = static_cast<std::size_t>(DatabaseButton::Count);

// Whether a table of one row per field or button (each naming its `control`) holds every row at
// the index of its control. A table sized by the count and missing a row ends in a default row
// out of place, so that this check, asserted at compile time, fails.
template <class Row, std::size_t Count>
constexpr bool EachRowAtItsControl(const std::array<Row, Count>& rows) {
    for (std::size_t index = 0; index < Count; ++index) {
        if (static_cast<std::size_t>(rows[index].control) != index) {
            return false;
        }
    }
    return true;
}

// What the window holds when a command begins: the texts as typed (the star texts in composed
// form), and the north box.
struct DatabaseTexts {
    std::array<std::string, 7> entry; // in the order of EntryFields
    bool north = false;
    std::string fileName;
    std::string searchedName;

    const std::string& Entry(DatabaseField field) const;
};

struct FieldText {
    DatabaseField field;
    std::string text;
    bool operator==(const FieldText&) const = default;
};
struct NorthBox {
    bool checked;
    bool operator==(const NorthBox&) const = default;
};
struct TableCell {
    int row; // 1 to 17 for the slots; 0 is the header row
    int column;
    std::string text;
    bool operator==(const TableCell&) const = default;
};
struct ButtonState {
    DatabaseButton button;
    bool enabled;
    bool operator==(const ButtonState&) const = default;
};
using DatabaseWrite = std::variant<FieldText, NorthBox, TableCell, ButtonState>;

struct DatabaseOutcome;
// What follows an answer: a command on the database's state.
using FollowingCommand = std::function<DatabaseOutcome(StarDatabase& database)>;

// A yes/no question; "Nein" is the default answer.
struct DatabaseQuestion {
    std::string text;
    FollowingCommand afterYes;
    FollowingCommand afterNo; // empty: nothing happens
};

// A failure caused by the text of one field of the window: the window puts the cursor there.
class FieldFailure : public Failure {
public:
    FieldFailure(DatabaseField field, std::string message)
        : Failure(std::move(message)), field_(field) {}
    DatabaseField Field() const { return field_; }

private:
    DatabaseField field_;
};

// The failure that stopped a command: its message without the final ".", as the failure box
// shows it, the field whose text caused it, if any, and the failure itself for a caller that
// tells its kinds apart.
struct DatabaseFailure {
    std::string message;
    std::string shownMessage;
    std::exception_ptr raised;
    std::optional<DatabaseField> field;
};

struct DatabaseOutcome {
    // The work controls are revealed (and the hint text gives way) before anything else.
    bool revealWorkControls = false;
    std::vector<DatabaseWrite> writes; // in order; those before a failure stay
    std::optional<DatabaseFailure> failure;
    std::optional<DatabaseQuestion> question; // asked after the writes
    std::string told;                         // a message told once all went well, if any
    // The command is done with the window: "Ende" gives way to the main window, and the end of
    // the program goes on. Not set after "Nein" or a failure.
    bool leave = false;

    void Write(DatabaseField field, std::string text) {
        writes.emplace_back(FieldText{field, std::move(text)});
    }
    void Check(bool checked) { writes.emplace_back(NorthBox{checked}); }
    void Cell(int row, int column, std::string text) {
        writes.emplace_back(TableCell{row, column, std::move(text)});
    }
    void Enable(DatabaseButton button, bool enabled) {
        writes.emplace_back(ButtonState{button, enabled});
    }
};

// Runs a command's steps into the outcome: a Failure (or memory running out) stops them there
// and becomes the outcome's failure; the writes made before it stay. A file that is not open
// (102, 103) is told with its cause after the code: "E/A-Fehler 102: Es ist keine Sterndatei
// geöffnet; …".
DatabaseOutcome RunCommand(const std::function<void(DatabaseOutcome&)>& steps,
                           DatabaseOutcome outcome = {});

// A command of the window: the database's state and the texts the window holds to the outcome.
using DatabaseCommand = DatabaseOutcome (*)(StarDatabase& database, const DatabaseTexts& texts);
