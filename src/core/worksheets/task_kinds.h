// The kinds of tasks of each tab of the calculator, defined beside their drafts.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "worksheets/sheet_random.h"
#include "worksheets/worksheet.h"

// "Umrechnungen"
std::vector<TaskKind> TemperatureTasks();
std::vector<TaskKind> AngleTasks();
std::vector<TaskKind> TimeMeasureTasks();
std::vector<TaskKind> EquationOfTimeTasks();

// "Gesetze"
std::vector<TaskKind> KeplerTasks();
std::vector<TaskKind> GravitationTasks();
std::vector<TaskKind> AccelerationTasks();

// "Entfernungen"
std::vector<TaskKind> TrigonometricTasks();
std::vector<TaskKind> PhotometricTasks();
std::vector<TaskKind> StarToStarTasks();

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

// `count` field texts, all empty: the start of a draft's texts.
inline std::vector<std::string> EmptyFields(std::size_t count) {
    return std::vector<std::string>(count);
}
