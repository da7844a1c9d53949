// The one binder of the star database window: it finds the window's controls by their object
// names, hands a command the texts they hold and applies the command's outcome: the work
// controls revealed, the writes in order, a failure in the failure box, the question asked
// (with "Nein" as default) and what follows the answer, and a message told at the end. The
// designer names of the controls live here and in the window's layout only.
#pragma once

#include <array>
#include <functional>

#include "database/database_outcome.h"
#include "database/outcome_applier.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
struct StarDatabase;

class DatabaseBinder : private DatabaseView {
public:
    // Binds the controls below `window`, created before; `reveal` shows the work controls.
    DatabaseBinder(QWidget& window, std::function<void()> reveal);

    // The texts the window holds now: the star texts in composed form (NFC), the file name as
    // typed.
    DatabaseTexts Texts() const;

    // Runs the command on the window's texts and applies its outcome; true when it ended
    // without a failure. `leave` runs when the outcome, or what followed the answer to its
    // question, leaves the window.
    bool Run(DatabaseCommand command, StarDatabase& database,
             const std::function<void()>& leave = {});

    // Applies an outcome; true when it, and what followed the answer to its question, ended
    // without a failure.
    bool Apply(const DatabaseOutcome& outcome, StarDatabase& database,
               const std::function<void()>& leave = {});

private:
    QLineEdit& Edit(DatabaseField field) const;
    QPushButton& Button(DatabaseButton button) const;

    // How the window shows an outcome.
    void RevealWorkControls() override;
    void SetField(DatabaseField field, const std::string& text) override;
    void SetNorth(bool checked) override;
    void SetCell(int row, int column, const std::string& text) override;
    void SetButton(DatabaseButton button, bool enabled) override;
    void ShowFailure(const DatabaseFailure& failure) override;
    bool AnswerIsYes(const std::string& question) override;
    void Tell(const std::string& message) override;

    QWidget& window_;
    std::function<void()> reveal_;
    std::array<QLineEdit*, DatabaseFieldCount> edits_{};      // by DatabaseField
    std::array<QPushButton*, DatabaseButtonCount> buttons_{}; // by DatabaseButton
    QCheckBox* north_ = nullptr;
    QTableWidget* table_ = nullptr;
};
