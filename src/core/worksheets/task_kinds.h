// The kinds of tasks of each tab of the calculator, defined beside their drafts.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "worksheets/sheet_random.h"
#include "worksheets/textbook_data.h"
#include "worksheets/worksheet.h"

// Every kind of task, of every page that has tasks.
std::vector<TaskKind> AllTaskKinds();

// The kinds of each file of tasks, of its pages in their order. A page's tasks join the list of
// the file that defines them; their order among the pages is the notebooks' (SheetPages()).
std::vector<TaskKind> ConversionTasks();  // "Umrechnungen" but "Orientierung"
std::vector<TaskKind> OrientationTasks(); // "Orientierung"
std::vector<TaskKind> LawTasks();         // "Gesetze"
std::vector<TaskKind> DistanceTasks();    // "Entfernungen"
std::vector<TaskKind> StarPhysicsTasks(); // "Sternphysik"

// The kinds of the lists, one list after the other.
std::vector<TaskKind> Joined(std::initializer_list<std::vector<TaskKind> (*)()> lists);

// One of the items that pass the test, each equally likely.
template <class Item, class Test>
const Item& PickWhere(SheetRandom& random, std::span<const Item> items, Test test) {
    std::vector<const Item*> passing;
    for (const Item& item : items) {
        if (test(item)) {
            passing.push_back(&item);
        }
    }
    return *random.Pick(std::span<const Item* const>(passing));
}

// The sun, a planet or a moon of the textbook, each equally likely.
const SolarBody& AnySolarBody(SheetRandom& random);

// A text a task gives the page, into its field of that number.
struct GivenText {
    std::size_t field;
    std::string text;
};

// A task on the page: the question, the texts it gives by the page's own field numbers (every
// other field stays empty), the body or pair of bodies it is about (see TaskDraft) and the item
// of the page's radio group.
TaskDraft DraftFor(const PageDescription& page, std::string question,
                   std::initializer_list<GivenText> given, std::string about = {}, int choice = -1);

// The text the page writes into its field `field` on the texts given: a task's value that is
// itself a page's result.
std::string ResultOf(const PageDescription& page, std::initializer_list<GivenText> given,
                     std::size_t field, int choice = -1);
