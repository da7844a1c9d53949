/*
 * Gathers the task kinds of the five lists into one and gives task definitions their shared
 * helpers: a random body, a draft and a value computed by a page. ResultOf lays out its texts
 * through DraftFor, so both take the same field numbers.
 */
#include "worksheets/task_kinds.h"

#include <utility>

#include "worksheets/task_text.h"

std::vector<TaskKind> AllTaskKinds() {
    return Joined({ConversionTasks, OrientationTasks, LawTasks, DistanceTasks, StarPhysicsTasks});
}

std::vector<TaskKind> Joined(std::initializer_list<std::vector<TaskKind> (*)()> lists) {
    std::vector<TaskKind> kinds;
    for (auto* list : lists) {
        for (TaskKind& kind : list()) {
            kinds.push_back(std::move(kind));
        }
    }
    return kinds;
}

const SolarBody& AnySolarBody(SheetRandom& random) {
    const std::size_t planets = Textbook().planets.size();
    // One draw covers the sun, the planets and the moons laid end to end. With 8 planets, index 8
    // is the last planet and 9 is moons[0].
    const std::size_t index =
        static_cast<std::size_t>(random.Below(1 + planets + Textbook().moons.size()));
    if (index == 0) {
        return Sun();
    }
    return index <= planets ? Textbook().planets[index - 1].body
                            : Textbook().moons[index - 1 - planets].body;
}

TaskDraft DraftFor(const PageDescription& page, std::string question,
                   std::initializer_list<GivenText> given, std::string about, int choice) {
    TaskDraft draft{std::move(question), std::vector<std::string>(page.fields.size()), choice,
                    std::move(about)};
    for (const GivenText& text : given) {
        // A field number the page lacks throws std::out_of_range; a field given twice keeps the
        // later text.
        draft.texts.at(text.field) = text.text;
    }
    return draft;
}

std::string ResultOf(const PageDescription& page, std::initializer_list<GivenText> given,
                     std::size_t field, int choice) {
    return PageResult(page, DraftFor(page, {}, given).texts, field, choice);
}
