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

// "Umrechnungen"
std::vector<TaskKind> TemperatureTasks();
std::vector<TaskKind> AngleTasks();
std::vector<TaskKind> TimeMeasureTasks();
std::vector<TaskKind> EquationOfTimeTasks();
std::vector<TaskKind> OrientationTasks();

// "Gesetze"
std::vector<TaskKind> KeplerTasks();
std::vector<TaskKind> GravitationTasks();
std::vector<TaskKind> AccelerationTasks();

// "Entfernungen"
std::vector<TaskKind> TrigonometricTasks();
std::vector<TaskKind> PhotometricTasks();
std::vector<TaskKind> StarToStarTasks();

// "Sternphysik"
std::vector<TaskKind> WienTasks();
std::vector<TaskKind> StefanBoltzmannTasks();
std::vector<TaskKind> MassLuminosityTasks();
std::vector<TaskKind> HubbleTasks();
std::vector<TaskKind> OrbitTasks();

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
