/*
 * Turns the steps of a window command into an outcome that can be shown, and supplies the texts
 * that go with the fields. RunCommand hands the steps an outcome to fill; when they throw,
 * FailureOf packs the exception into that same outcome, so earlier writes survive. Exceptions
 * other than a Failure or std::bad_alloc pass through to the caller.
 */
#include "database/database_outcome.h"

#include <algorithm>
#include <new>

#include "numeric/failures.h"
#include "stars/star_file.h"

// The position of the field in EntryFields is its index in `entry`: Declination is found at 4, so
// entry[4] is returned. A field outside EntryFields, such as FileName, gives index 7, and at()
// throws std::out_of_range.
const std::string& DatabaseTexts::Entry(DatabaseField field) const {
    const auto* found = std::find(EntryFields.begin(), EntryFields.end(), field);
    return entry.at(static_cast<std::size_t>(found - EntryFields.begin()));
}

std::string_view FieldCaption(DatabaseField field) {
    switch (field) {
    case DatabaseField::Name:
        return "Sternname";
    case DatabaseField::Constellation:
        return "Sternbild";
    case DatabaseField::SpectralClass:
        return "Spektralklasse";
    case DatabaseField::RightAscension:
        return "Rektaszension";
    case DatabaseField::Declination:
        return "Deklination";
    case DatabaseField::Magnitude:
        return "Größenklasse";
    case DatabaseField::Distance:
        return "Entfernung";
    case DatabaseField::RecordNumber:
        return "DS-Nr.";
    case DatabaseField::FileName:
        return "Dateiname";
    case DatabaseField::SearchedName:
        return "gesuchter Sternname";
    case DatabaseField::Count:
        // Count is no field, so it leaves the switch and gets an empty caption.
        break;
    }
    return {};
}

namespace {

// The codes of a star file that is not open, when a command needs it open.
constexpr int NeverBound = 102;
constexpr int NotOpen = 103;

// "E/A-Fehler 102" and "E/A-Fehler 103" with what the user can do.
class NoStarFileOpenFailure : public IoFailure {
public:
    explicit NoStarFileOpenFailure(int code)
        : IoFailure(code, IoErrorMessage(code) +
                              ": Es ist keine Sterndatei geöffnet; bitte zuerst einen Dateinamen "
                              "eingeben und „bekannte Datei öffnen“ oder „Neue Datei anlegen“ "
                              "drücken") {}
};

// The dynamic_cast finds the field when the failure is a FieldFailure; for other kinds `field`
// stays empty.
DatabaseFailure FailureOf(const Failure& failure, std::exception_ptr raised) {
    DatabaseFailure shown{failure.what(), failure.ShownMessage(), std::move(raised), std::nullopt};
    if (const auto* field = dynamic_cast<const FieldFailure*>(&failure)) {
        shown.field = field->Field();
    }
    return shown;
}

} // namespace

DatabaseOutcome RunCommand(const std::function<void(DatabaseOutcome&)>& steps,
                           DatabaseOutcome outcome) {
    // The IoFailure handler must stand before the one for Failure, its base, or the two codes
    // would never be singled out.
    try {
        steps(outcome);
    } catch (const IoFailure& failure) {
        if (failure.Code() == NeverBound || failure.Code() == NotOpen) {
            const NoStarFileOpenFailure told(failure.Code());
            // `raised` holds a copy of the reworded failure, not the one caught, so a caller that
            // rethrows it sees the same message as the window.
            outcome.failure = FailureOf(told, std::make_exception_ptr(told));
        } else {
            outcome.failure = FailureOf(failure, std::current_exception());
        }
    } catch (const Failure& failure) {
        outcome.failure = FailureOf(failure, std::current_exception());
    } catch (const std::bad_alloc&) {
        outcome.failure = DatabaseFailure{OutOfMemoryFailure::Message, OutOfMemoryFailure::Message,
                                          std::current_exception(), std::nullopt};
    }
    return outcome;
}
