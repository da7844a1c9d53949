// The star database window as the command tests see it: the texts it holds, the box, the table
// cells and the buttons' enabled states, kept as plain values, and a window that applies a
// command's outcome through the window's own applier: writes in order, the question answered as
// the test says, a failure raised again as it was raised. The database's star file lies wherever
// the test puts it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/database_commands.h"
#include "database/database_file_commands.h"
#include "database/outcome_applier.h"
#include "star_test_files.h"

// A field that is nothing but a text.
struct TestText {
    std::string text;
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
};

struct TestBox {
    bool checked = false;
};

struct TestButton {
    bool enabled;
};

// The table's cells, and the order in which they were written.
struct TestTable {
    void SetCell(int row, int column, const std::string& text) {
        writes.push_back({row, column});
        cells[{row, column}] = text;
    }
    std::string Cell(int row, int column) const {
        auto found = cells.find({row, column});
        return found == cells.end() ? "<untouched>" : found->second;
    }
    std::vector<std::pair<int, int>> writes;
    std::map<std::pair<int, int>, std::string> cells;
};

// The window's controls in their start states, and the database.
struct TestWindow : DatabaseView {
    TestText name, constellation, spectralClass, rightAscension, declination, magnitude, distance,
        recordNumber, fileName, searchedName;
    TestBox north;
    TestTable table;
    TestButton enterStar{true}, appendStar{false}, listFile{false}, closeFile{false},
        searchStar{false}, saveChange{false}, deleteStar{false}, clear{false}, nextRecord{true},
        previousRecord{true};
    bool revealed = false; // the work controls
    bool left = false;     // a command left the window
    bool answerYes = false;
    std::vector<std::string> asked; // the questions, in order
    std::vector<std::string> told;
    std::optional<DatabaseField> focused; // the field a failure put the cursor in
    StarDatabase database;

    // Each field and button the commands write, by what it holds or does.
    template <class Control, class Member> struct Named {
        Control control;
        Member TestWindow::*member;
    };
    using FieldRow = Named<DatabaseField, TestText>;
    static constexpr std::array<FieldRow, DatabaseFieldCount> kFields = {{
        {DatabaseField::Name, &TestWindow::name},
        {DatabaseField::Constellation, &TestWindow::constellation},
        {DatabaseField::SpectralClass, &TestWindow::spectralClass},
        {DatabaseField::RightAscension, &TestWindow::rightAscension},
        {DatabaseField::Declination, &TestWindow::declination},
        {DatabaseField::Magnitude, &TestWindow::magnitude},
        {DatabaseField::Distance, &TestWindow::distance},
        {DatabaseField::RecordNumber, &TestWindow::recordNumber},
        {DatabaseField::FileName, &TestWindow::fileName},
        {DatabaseField::SearchedName, &TestWindow::searchedName},
    }};
    using ButtonRow = Named<DatabaseButton, TestButton>;
    static constexpr std::array<ButtonRow, DatabaseButtonCount> kButtons = {{
        {DatabaseButton::EnterStar, &TestWindow::enterStar},
        {DatabaseButton::AppendStar, &TestWindow::appendStar},
        {DatabaseButton::ListFile, &TestWindow::listFile},
        {DatabaseButton::CloseFile, &TestWindow::closeFile},
        {DatabaseButton::SearchStar, &TestWindow::searchStar},
        {DatabaseButton::SaveChange, &TestWindow::saveChange},
        {DatabaseButton::DeleteStar, &TestWindow::deleteStar},
        {DatabaseButton::Clear, &TestWindow::clear},
        {DatabaseButton::NextRecord, &TestWindow::nextRecord},
        {DatabaseButton::PreviousRecord, &TestWindow::previousRecord},
    }};

    TestText& Field(DatabaseField field) {
        return this->*kFields.at(static_cast<std::size_t>(field)).member;
    }
    TestButton& Button(DatabaseButton button) {
        return this->*kButtons.at(static_cast<std::size_t>(button)).member;
    }

    DatabaseTexts Texts() {
        DatabaseTexts texts;
        for (std::size_t index = 0; index < EntryFields.size(); ++index) {
            texts.entry[index] = Field(EntryFields[index]).Text();
        }
        texts.north = north.checked;
        texts.fileName = fileName.Text();
        texts.searchedName = searchedName.Text();
        return texts;
    }

    // How this window shows an outcome; a failure is raised again once its writes are made.
    void RevealWorkControls() override { revealed = true; }
    void SetField(DatabaseField field, const std::string& text) override {
        Field(field).SetText(text);
    }
    void SetNorth(bool checked) override { north.checked = checked; }
    void SetCell(int row, int column, const std::string& text) override {
        table.SetCell(row, column, text);
    }
    void SetButton(DatabaseButton button, bool enabled) override {
        Button(button).enabled = enabled;
    }
    void ShowFailure(const DatabaseFailure& failure) override {
        focused = failure.field;
        std::rethrow_exception(failure.raised);
    }
    bool AnswerIsYes(const std::string& question) override {
        asked.push_back(question);
        return answerYes;
    }
    void Tell(const std::string& message) override { told.push_back(message); }

    void Apply(const DatabaseOutcome& outcome) {
        ApplyOutcome(outcome, database, *this, [this] { left = true; });
    }
    void Run(DatabaseCommand command) { Apply(command(database, Texts())); }

    // The seven buttons every opening command enables, all enabled or not.
    bool FileButtonsEnabled() const {
        for (const TestButton* button :
             {&appendStar, &listFile, &closeFile, &searchStar, &saveChange, &deleteStar, &clear}) {
            if (!button->enabled) {
                return false;
            }
        }
        return true;
    }
    std::int64_t Position() { return database.StarFile.RecordIndex(); }

    // The user's steps.
    void Create(const std::string& file) {
        fileName.SetText(file);
        Run(CreateStarFile);
    }
    void Open(const std::string& file) {
        fileName.SetText(file);
        Run(OpenKnownStarFile);
    }
    void Search(const std::string& searched) {
        searchedName.SetText(searched);
        Run(SearchStar);
    }
    // The star typed into the fields and stored as "Stern erfassen" stores it; the fields stay.
    void Enter(const StarRecord& star) {
        DatabaseOutcome typed;
        ShowRecordInFields(star, typed);
        Apply(typed);
        StarRecord entered{};
        RecordFromTexts(Texts(), entered);
        StoreEnteredStar(database, entered);
    }
    void Append() { Run(AppendCurrentStar); }
    void List() { Run(ListStarFile); }
    void Close() { Run(CloseStarFileAndClear); }
    void Save() { Run(SaveChangedStar); }
    void Delete() { Run(DeleteSearchedStar); }
    void Next() { Run(ShowNextStar); }
    void Previous() { Run(ShowPreviousStar); }
};

static_assert(EachRowAtItsControl(TestWindow::kFields));
static_assert(EachRowAtItsControl(TestWindow::kButtons));

// A record named by a letter, its other texts telling it apart.
inline StarRecord LetterStar(const std::string& name, bool north) {
    StarRecord star{};
    star.name.Set(name);
    star.constellation.Set("Bild " + name);
    star.spectralClass.Set("K" + name);
    star.rightAscension.Set("1,5");
    star.declination.Set(north ? "20" : "-20");
    star.magnitude.Set("0," + name);
    star.distance.Set("12");
    star.SetNorth(north);
    return star;
}

// A record deleted in place: every length byte 0, the other bytes as they were.
inline StarRecord Deleted(StarRecord star) {
    for (RecordText* text :
         {&star.name, &star.constellation, &star.spectralClass, &star.rightAscension,
          &star.declination, &star.magnitude, &star.distance, &star.northText}) {
        text->length = 0;
    }
    star.northFlag = 0;
    return star;
}

inline const StarRecord A = LetterStar("A", true);
inline const StarRecord B = LetterStar("B", false);
inline const StarRecord C = LetterStar("C", true);

inline std::string Bytes(std::initializer_list<StarRecord> records) {
    std::string bytes;
    for (const StarRecord& record : records) {
        bytes += BytesOf(record);
    }
    return bytes;
}
