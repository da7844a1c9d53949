// How a catalogue star is named: its German name, its Bayer designation with the Greek letter
// ("α Ori") or the catalogue's abbreviation of it ("Alp Ori"), its Flamsteed number ("58 Ori"),
// its HR number ("HR 2061").
#pragma once

#include <string>
#include <string_view>

#include "stars/greek_letters.h"

struct CatalogueStar;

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
