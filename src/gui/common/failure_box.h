// The one guard every handler of every window runs through: a failure stops the handler at the
// failing step (earlier writes stay) and is shown in the failure box; no exception ever
// reaches Qt's event loop.
#pragma once

#include <exception>
#include <new>
#include <string>
#include <utility>

#include <QString>

#include "numeric/failures.h"

// The application title formed from the program file's name; the failure box's caption.
QString ApplicationTitle();

// Shows the application-modal failure box: critical icon, one "OK" button, the application
// title as caption and the message with its final ".", as plain text that fits on the screen.
// Once it is closed, the field the failure names, if any, has the focus and its text selected.
void ShowFailureBox(const Failure& failure);

// The same box for a failure's message as the box shows it (without the final "."), and the
// field it names, if any.
void ShowFailureMessage(const std::string& shownMessage, const std::string& fieldName = {});

// For faults that are no failure of a calculation: a generic message, also logged.
void ShowUnexpectedFault(const char* what);

template <class Handler> void RunGuarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const WorkCancelled&) {
        // The user stopped the work: nothing to tell.
    } catch (const Failure& failure) {
        ShowFailureBox(failure);
    } catch (const std::bad_alloc&) {
        ShowFailureBox(OutOfMemoryFailure());
    } catch (const std::exception& fault) {
        ShowUnexpectedFault(fault.what());
    } catch (...) {
        ShowUnexpectedFault("unknown exception");
    }
}
