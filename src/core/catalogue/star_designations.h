// How a catalogue star is named: its German name, its Bayer designation with the Greek letter
// ("α Ori") or the catalogue's abbreviation of it ("Alp Ori"), its Flamsteed number ("58 Ori"),
// its HR number ("HR 2061").
#pragma once

#include <span>
#include <string>
#include <string_view>

struct CatalogueStar;

struct GreekLetter {
    std::string_view abbreviation; // as the catalogue writes it: "Alp"
    std::string_view letter;       // "α"
    std::string_view name;         // spelt out, as German texts spell it: "Alpha", "My"
};

// From α to ω.
std::span<const GreekLetter> GreekLetters();

// Null for a text that is no abbreviation of the catalogue (the case must match).
const GreekLetter* FindGreekLetter(std::string_view abbreviation);

// "α Ori", "α1 Cen"; else "58 Ori"; else "HR 5958".
std::string GreekDesignation(const CatalogueStar& star);

// "Alp Ori", "Alp1 Cen"; else "58 Ori"; else "HR 5958": only ASCII, so a star record can hold it.
std::string LatinDesignation(const CatalogueStar& star);

// "HR 2061".
std::string HrDesignation(const CatalogueStar& star);

// The German name, else GreekDesignation.
std::string ShownStarName(const CatalogueStar& star);

// The German name, else LatinDesignation: what a star record can hold.
std::string RecordStarName(const CatalogueStar& star);
