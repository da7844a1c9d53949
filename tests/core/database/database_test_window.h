// The star database window as the file command tests see it: text fields, a box, a table and
// buttons that only remember, a question answered as the test says, and a database whose star
// file lies in a temporary folder of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "star_test_files.h"
#include "stars/database_commands.h"
#include "stars/database_file_commands.h"
#include "text_field.h"

class TestBox : public CheckField {
public:
    bool IsChecked() const override { return checked; }
    void SetChecked(bool on) override { checked = on; }
    bool checked = false;
};

class TestTable : public TableCells {
public:
    void SetCell(int row, int column, const std::string& text) override {
        cells[{row, column}] = text;
    }
    std::string Cell(int row, int column) const {
        auto found = cells.find({row, column});
        return found == cells.end() ? "<untouched>" : found->second;
    }
    std::map<std::pair<int, int>, std::string> cells;
};

class TestButton : public EnabledSwitch {
public:
    explicit TestButton(bool on) : enabled(on) {}
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool on) override { enabled = on; }
    bool enabled;
};

class TestQuestion : public YesNoQuestion {
public:
    bool AnswerIsYes(const std::string& text) override {
        asked.push_back(text);
        return answerYes;
    }
    bool answerYes = false;
    std::vector<std::string> asked;
};

// The window's controls in their start states, and the database.
struct TestWindow {
    TextField Edit1{"Edit1"}, Edit2{"Edit2"}, Edit3{"Edit3"}, Edit4{"Edit4"}, Edit5{"Edit5"},
        Edit6{"Edit6"}, Edit7{"Edit7"}, Edit8{"Edit8"}, Edit9{"Edit9"}, Edit10{"Edit10"};
    TestBox CheckBox1;
    TestTable tab;
    TestButton Button5{false}, Button6{false}, Button7{false}, Button9{false}, Button10{false},
        Button11{false}, Button15{false}, Button12{true}, Button13{true};
    TestQuestion question;
    DatabaseControls controls{{Edit1, Edit2, Edit3, Edit4, Edit5, Edit9, Edit10, CheckBox1},
                              Edit6,
                              Edit7,
                              Edit8,
                              tab,
                              Button5,
                              Button6,
                              Button7,
                              Button9,
                              Button10,
                              Button11,
                              Button15,
                              Button12,
                              Button13};
    StarDatabase database;

    // The seven buttons every opening command enables, all enabled or not.
    bool FileButtonsEnabled() const {
        for (const TestButton* button :
             {&Button5, &Button6, &Button7, &Button9, &Button10, &Button11, &Button15}) {
            if (!button->enabled) {
                return false;
            }
        }
        return true;
    }
    std::int64_t Position() { return database.StarFile.RecordIndex(); }

    // The user's steps.
    void Create(const std::string& name) {
        Edit7.SetText(name);
        CreateStarFile(database, controls, question);
    }
    void Open(const std::string& name) {
        Edit7.SetText(name);
        OpenKnownStarFile(database, controls);
    }
    void Search(const std::string& name) {
        Edit8.SetText(name);
        SearchStar(database, controls);
    }
    void Enter(const StarRecord& star) {
        ShowRecordInFields(star, controls.entry);
        StarRecord entered{};
        RecordFromFields(controls.entry, entered);
        StoreEnteredStar(database, entered);
    }
    void Append() { AppendCurrentStar(database); }
    void List() { ListStarFile(database, controls); }
    void Close() { CloseStarFileAndClear(database, controls); }
    void Save() { SaveChangedStar(database, controls); }
    void Delete() { DeleteSearchedStar(database, controls); }
    void Next() { ShowNextStar(database, controls); }
    void Previous() { ShowPreviousStar(database, controls); }
};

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
