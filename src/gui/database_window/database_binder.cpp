/*
 * The constructor looks up each control once by its designer name and stores the pointers in
 * arrays indexed by enum value, so that later accesses need no search. A command's outcome comes
 * back through the private overrides, which ApplyOutcome calls on this object as a DatabaseView.
 * The widgets belong to the window, which must therefore outlive the binder.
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

// The designer name of each field and button the commands write, by what it holds or does.
template <class Control> struct Named {
    Control control;
    const char* name;
};

// The numbers in the names do not follow the order of the enum: Magnitude stands at index 5 but is
// "Edit9". Forgetting a row would leave the last element zeroed, with control value 0 and a null
// name, which the check below the tables turns into a build error.
constexpr std::array<Named<DatabaseField>, DatabaseFieldCount> FieldNames = {{
    {DatabaseField::Name, "Edit1"},
    {DatabaseField::Constellation, "Edit2"},
    {DatabaseField::SpectralClass, "Edit3"},
    {DatabaseField::RightAscension, "Edit4"},
    {DatabaseField::Declination, "Edit5"},
    {DatabaseField::Magnitude, "Edit9"},
    {DatabaseField::Distance, "Edit10"},
    {DatabaseField::RecordNumber, "Edit6"},
    {DatabaseField::FileName, "Edit7"},
    {DatabaseField::SearchedName, "Edit8"},
}};

constexpr std::array<Named<DatabaseButton>, DatabaseButtonCount> ButtonNames = {{
    {DatabaseButton::EnterStar, "Button1"},
    {DatabaseButton::AppendStar, "Button5"},
    {DatabaseButton::ListFile, "Button6"},
    {DatabaseButton::CloseFile, "Button7"},
    {DatabaseButton::SearchStar, "Button9"},
    {DatabaseButton::SaveChange, "Button10"},
    {DatabaseButton::DeleteStar, "Button11"},
    {DatabaseButton::Clear, "Button15"},
    {DatabaseButton::NextRecord, "Button12"},
    {DatabaseButton::PreviousRecord, "Button13"},
}};

// Each row stands at the index of its control, so that a control finds its name by its value.
static_assert(EachRowAtItsControl(FieldNames));
static_assert(EachRowAtItsControl(ButtonNames));

// findChild searches all levels below the window and gives null when the name is absent or belongs
// to another widget type. Q_ASSERT reports that only in builds with assertions enabled, so
// renaming a control in the layout means changing the tables here too.
template <class Control> Control* Find(QWidget& window, const char* name) {
    Control* control = window.findChild<Control*>(QLatin1String(name));
    Q_ASSERT(control != nullptr);
    return control;
}

std::size_t IndexOf(auto value) {
    return static_cast<std::size_t>(value);
}

} // namespace

DatabaseBinder::DatabaseBinder(QWidget& window, std::function<void()> reveal)
    : window_(window), reveal_(std::move(reveal)) {
    // The object names must already be set when this runs, because nothing is looked up again
    // later.
    for (const auto& [field, name] : FieldNames) {
        edits_.at(IndexOf(field)) = Find<QLineEdit>(window_, name);
    }
    for (const auto& [button, name] : ButtonNames) {
        buttons_.at(IndexOf(button)) = Find<QPushButton>(window_, name);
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
        // The position in entry follows EntryFields, not the enum value of the field.
        texts.entry[index] = StarTextField(Edit(EntryFields[index])).Text();
    }
    texts.north = north_->isChecked();
    // Read without composing the letters: on file systems that compare names byte by byte, the
    // composed form can mean a different file.
    texts.fileName = LineEditField(Edit(DatabaseField::FileName)).Text();
    texts.searchedName = StarTextField(Edit(DatabaseField::SearchedName)).Text();
    return texts;
}

void DatabaseBinder::RevealWorkControls() {
    reveal_();
}

void DatabaseBinder::SetField(DatabaseField field, const std::string& text) {
    LineEditField(Edit(field)).SetText(text);
}

void DatabaseBinder::SetNorth(bool checked) {
    north_->setChecked(checked);
}

void DatabaseBinder::SetCell(int row, int column, const std::string& text) {
    // A cell without an item gets one when first written.
    QTableWidgetItem* item = table_->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        // The table owns the item from here on and deletes it; the pointer stays valid for the
        // text set below.
        table_->setItem(row, column, item);
    }
    item->setText(QString::fromStdString(text));
}

void DatabaseBinder::SetButton(DatabaseButton button, bool enabled) {
    Button(button).setEnabled(enabled);
}

// A failure caused by a field's text puts the cursor there, the text selected.
void DatabaseBinder::ShowFailure(const DatabaseFailure& failure) {
    // The table gives the designer name to focus, for example "Edit6" for a failure in
    // RecordNumber. A failure without a field passes an empty name.
    ShowFailureMessage(failure.shownMessage,
                       failure.field ? FieldNames.at(IndexOf(*failure.field)).name : "");
}

void DatabaseBinder::Tell(const std::string& message) {
    TellWritten(&window_, message);
}

// "Nein" is the default, so that Enter keeps what the user would lose.
bool DatabaseBinder::AnswerIsYes(const std::string& question) {
    // The leading :: is needed: inside the class the member of the same name hides the free
    // function, and the call with two arguments would not compile.
    return ::AnswerIsYes(&window_, question);
}

bool DatabaseBinder::Run(DatabaseCommand command, StarDatabase& database,
                         const std::function<void()>& leave) {
    // The texts are read before the command runs, so it works on what the user entered and not on
    // anything its own outcome writes. The temporary outcome lives until Apply returns.
    return Apply(command(database, Texts()), database, leave);
}

bool DatabaseBinder::Apply(const DatabaseOutcome& outcome, StarDatabase& database,
                           const std::function<void()>& leave) {
    // DatabaseView is a private base, so this conversion works only inside the class; outside code
    // cannot write to the controls through the binder except by an outcome.
    return ApplyOutcome(outcome, database, *this, leave);
}
