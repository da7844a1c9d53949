// A calculator page struct over N plain-string fields, built in the order of its members, for
// the tests and benchmarks of the pages.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "text_field.h"

template <std::size_t N> using Texts = std::array<std::string, N>;
template <std::size_t N> using Names = std::array<const char*, N>;

// Owns the fields and the page built from them, so a test can call the page's handlers and then
// read what the fields hold.
template <class PageType, std::size_t N> class PageOnTexts {
public:
    PageOnTexts(const Names<N>& names, const Texts<N>& texts)
        : fields_(MakeFields(names, texts, std::make_index_sequence<N>{})),
          page_(MakePage(std::make_index_sequence<N>{})) {}

    // A page that refers to its fields would, once copied, still refer to those of the old object.
    PageOnTexts(const PageOnTexts&) = delete;
    PageOnTexts& operator=(const PageOnTexts&) = delete;

    PageType& Handlers() { return page_; }

    Texts<N> TextsNow() const {
        Texts<N> texts;
        for (std::size_t i = 0; i < N; ++i) {
            texts[i] = fields_[i].Text();
        }
        return texts;
    }

private:
    template <std::size_t... I>
    static std::array<TextField, N> MakeFields(const Names<N>& names, const Texts<N>& texts,
                                               std::index_sequence<I...>) {
        // TextField has no default constructor, so the array must be built in one go: for N = 2
        // this expands to fields 0 and 1, each with its own name and text.
        return {TextField(names[I], texts[I])...};
    }
    template <std::size_t... I> PageType MakePage(std::index_sequence<I...>) {
        return PageType{fields_[I]...};
    }

    // Must stay declared before page_: members are initialised in this order, and MakePage uses
    // the finished fields.
    std::array<TextField, N> fields_;
    PageType page_;
};
