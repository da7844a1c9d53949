// The name under which a screen reader announces a page's field or result label: what it holds
// in words, with its symbol and its unit, such as "Parallaxe p in Bogensekunden".
#pragma once

#include <string>

#include "pages/page.h"

// The control's quantity, completed by its symbol where the quantity does not name it, and by
// its unit in words where the quantity says neither in which unit nor which part of a value it
// holds ("…: Minuten").
std::string SpokenName(const PageControl& control);
