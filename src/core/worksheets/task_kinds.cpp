#include "worksheets/task_kinds.h"

#include <utility>

#include "worksheets/task_text.h"

std::vector<TaskKind> AllTaskKinds() {
    std::vector<TaskKind> kinds;
    for (auto* tasks : {TemperatureTasks, AngleTasks, TimeMeasureTasks, EquationOfTimeTasks,
                        KeplerTasks, GravitationTasks, AccelerationTasks, TrigonometricTasks,
                        PhotometricTasks, StarToStarTasks}) {
        for (TaskKind& kind : tasks()) {
            kinds.push_back(std::move(kind));
        }
    }
    return kinds;
}

TaskDraft DraftFor(const PageDescription& page, std::string question,
                   std::initializer_list<GivenText> given, std::string about, int choice) {
    TaskDraft draft{std::move(question), std::vector<std::string>(page.fields.size()), choice,
                    std::move(about)};
    for (const GivenText& text : given) {
        draft.texts.at(text.field) = text.text;
    }
    return draft;
}

std::string ResultOf(const PageDescription& page, std::initializer_list<GivenText> given,
                     std::size_t field, int choice) {
    return PageResult(page, DraftFor(page, {}, given).texts, field, choice);
}
