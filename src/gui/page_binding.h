// Runs one handler of a calculator page's core struct over the page's controls: each control is
// wrapped in its adapter (an edit field or a label as a Field, the radio group as a Choice), the
// struct is built from them in its members' order, and the handler runs through the failure
// guard with the decimal separator of the regional settings where it takes one.
#pragma once

#include <tuple>

#include "failure_box.h"
#include "regional_settings.h"
#include "widget_fields.h"

inline LineEditField ControlAdapter(QLineEdit& edit) {
    return LineEditField(edit);
}
inline LabelField ControlAdapter(QLabel& label) {
    return LabelField(label);
}
inline RadioGroupChoice ControlAdapter(QGroupBox& group) {
    return RadioGroupChoice(group);
}

template <class PageType, class Action, class... Controls>
void RunOnControls(Action action, Controls*... controls) {
    RunGuarded([&] {
        std::tuple<decltype(ControlAdapter(*controls))...> adapters{ControlAdapter(*controls)...};
        PageType page = std::apply([](auto&... adapter) { return PageType{adapter...}; }, adapters);
        action(page);
    });
}

// A "Start" handler gets the decimal separator, a clearing handler nothing.
template <class PageType, class... Controls>
void RunPage(void (PageType::*start)(char), Controls*... controls) {
    RunOnControls<PageType>([start](PageType& page) { (page.*start)(DecimalSeparator()); },
                            controls...);
}

template <class PageType, class... Controls>
void RunPage(void (PageType::*clear)(), Controls*... controls) {
    RunOnControls<PageType>([clear](PageType& page) { (page.*clear)(); }, controls...);
}
