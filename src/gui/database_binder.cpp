/*
 * Stands between the database commands, which know only texts and outcomes, and the widgets of the
 * window. A run takes a snapshot of the fields, hands it to the command and then carries out the
 * outcome step by step; a follow-up command chosen by the user's answer goes through the same
 * steps again. The controls are looked up by object name once, in the constructor, so the window
 * must have created and named them before.
 */
#include "database_binder.h"

#include <cstddef>
#include <utility>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "csv_file_dialogs.h"
#include "failure_box.h"
#include "replace_question.h"
#include "widget_fields.h"

namespace {

// The designer names of the fields, in the order of DatabaseField.
constexpr std::array<const char*, 10> FieldNames = {"Edit1", "Edit2",  "Edit3", "Edit4", "Edit5",
                                                    "Edit9", "Edit10", "Edit6", "Edit7", "Edit8"};
// The designer names of the buttons, in the order of DatabaseButton.
constexpr std::array<const char*, 10> ButtonNames = {"Button1",  "Button5",  "Button6",  "Button7",
                                                     "Button9",  "Button10", "Button11", "Button15",
                                                     "Button12", "Button13"};

// The search goes through all descendants, which is needed because the controls lie inside a
// scroll area. The assertion checks the name and type in debug builds only.
template <class Control> Control* Find(QWidget& window, const char* name) {
    Control* control = window.findChild<Control*>(QLatin1String(name));
    Q_ASSERT(control != nullptr);
    return control;
}

// The enumerators must count from 0 in the order of the name arrays: field 5 is "Edit9", not
// "Edit6".
std::size_t IndexOf(auto value) {
    return static_cast<std::size_t>(value);
}

} // namespace

DatabaseBinder::DatabaseBinder(QWidget& window, std::function<void()> reveal)
    : window_(window), reveal_(std::move(reveal)) {
    for (std::size_t index = 0; index < FieldNames.size(); ++index) {
        edits_[index] = Find<QLineEdit>(window_, FieldNames[index]);
    }
    for (std::size_t index = 0; index < ButtonNames.size(); ++index) {
        buttons_[index] = Find<QPushButton>(window_, ButtonNames[index]);
    }
    north_ = Find<QCheckBox>(window_, "CheckBox1");
    table_ = Find<QTableWidget>(window_, "tab");
}

QLineEdit& DatabaseBinder::Edit(DatabaseField field) const {
    return *edits_.at(IndexOf(field));
}

QPushButton& DatabaseBinder::Button(DatabaseButton button) const {
    return *buttons_.at(IndexOf(button));
}

DatabaseTexts DatabaseBinder::Texts() const {
    DatabaseTexts texts;
    for (std::size_t index = 0; index < EntryFields.size(); ++index) {
        texts.entry[index] = StarTextField(Edit(EntryFields[index])).Text();
    }
    texts.north = north_->isChecked();
    texts.fileName = LineEditField(Edit(DatabaseField::FileName)).Text();
    texts.searchedName = StarTextField(Edit(DatabaseField::SearchedName)).Text();
    return texts;
}

void DatabaseBinder::ApplyWrite(const DatabaseWrite& write) {
    if (const auto* field = std::get_if<FieldText>(&write)) {
        LineEditField(Edit(field->field)).SetText(field->text);
    } else if (const auto* box = std::get_if<NorthBox>(&write)) {
        north_->setChecked(box->checked);
    } else if (const auto* cell = std::get_if<TableCell>(&write)) {
        // A cell without an item gets one when first written.
        QTableWidgetItem* item = table_->item(cell->row, cell->column);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            // The table takes ownership of the item.
            table_->setItem(cell->row, cell->column, item);
        }
        item->setText(QString::fromStdString(cell->text));
    } else if (const auto* button = std::get_if<ButtonState>(&write)) {
        Button(button->button).setEnabled(button->enabled);
    }
}

bool DatabaseBinder::Run(DatabaseCommand command, StarDatabase& database,
                         const std::function<void()>& leave) {
    return Apply(command(database, Texts()), database, leave);
}

bool DatabaseBinder::Apply(const DatabaseOutcome& outcome, StarDatabase& database,
                           const std::function<void()>& leave) {
    if (outcome.revealWorkControls) {
        reveal_();
    }
    // Writes come before the failure check, so a failed command can still change what the window
    // shows.
    for (const DatabaseWrite& write : outcome.writes) {
        ApplyWrite(write);
    }
    if (outcome.failure) {
        ShowFailureMessage(outcome.failure->shownMessage);
        return false;
    }
    if (outcome.question) {
        // "Nein" is the default, so that Enter keeps what the user would lose.
        const FollowingCommand& follow = AnswerIsYes(&window_, outcome.question->text)
                                             ? outcome.question->afterYes
                                             : outcome.question->afterNo;
        // An empty follow-up means that the answer needs no further command. If the follow-up
        // fails, this outcome neither leaves the window nor tells its text. Only the database is
        // handed on, not a new snapshot of the fields.
        if (follow && !Apply(follow(database), database, leave)) {
            return false;
        }
    }
    // A caller that has no window to leave passes no function, hence the second test.
    if (outcome.leave && leave) {
        leave();
    }
    if (!outcome.told.empty()) {
        TellWritten(&window_, outcome.told);
    }
    return true;
}
