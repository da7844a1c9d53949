// Fills the manual page of zenitor-blatt with the pages it knows: copies TEMPLATE to OUTPUT with
// each @ZENITOR_SHEET_PAGES@ replaced by the pages' command-line names in roff, "kepler,
// stern\-zu\-stern und kreisbahn", a tab of sub-pages with their number. The build runs it, so
// that the manual names the pages of the calculator's table and no others.
#include <cstddef>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "pages/page.h"
#include "worksheets/worksheet.h"

namespace {

constexpr std::string_view kPlaceholder = "@ZENITOR_SHEET_PAGES@";

// A hyphen as roff prints it in a name to type: "stern\-zu\-stern".
std::string Roff(std::string_view name) {
    std::string text;
    for (char letter : name) {
        text += letter == '-' ? std::string("\\-") : std::string(1, letter);
    }
    return text;
}

// "sieben"; a number up to twelve is written as a word.
std::string NumberWord(std::size_t number) {
    constexpr std::string_view kWords[] = {"null", "eins",  "zwei",   "drei", "vier",
                                           "fünf", "sechs", "sieben", "acht", "neun",
                                           "zehn", "elf",   "zwölf"};
    return number < std::size(kWords) ? std::string(kWords[number]) : std::to_string(number);
}

// The number of sub-pages of the tab, 0 for a tab that is a page of its own.
std::size_t SubPagesOf(std::string_view tab) {
    std::size_t count = 0;
    for (const PageDescription& page : CalculatorPages()) {
        count += !page.within.Empty() && page.within.key == tab ? 1 : 0;
    }
    return count;
}

// "temperatur, winkel, …, fotometrisch (alle sieben Teilseiten), …, hubble und kreisbahn"
std::string PageList() {
    const auto pages = SheetPages();
    std::string list;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (index > 0) {
            list += index + 1 == pages.size() ? " und " : ", ";
        }
        list += Roff(pages[index].name);
        const std::size_t subPages = SubPagesOf(pages[index].name);
        if (subPages > 0) {
            list += " (alle " + NumberWord(subPages) + " Teilseiten)";
        }
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: " << argv[0] << " VORLAGE AUSGABE\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    std::ostringstream read;
    read << input.rdbuf();
    std::string text = read.str();
    if (!input || text.find(kPlaceholder) == std::string::npos) {
        std::cerr << argv[0] << ": " << argv[1] << " ist nicht lesbar oder ohne " << kPlaceholder
                  << "\n";
        return 1;
    }
    const std::string list = PageList();
    for (auto at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + list.size())) {
        text.replace(at, kPlaceholder.size(), list);
    }
    std::ofstream output(argv[2], std::ios::binary);
    output << text;
    output.close();
    if (!output) {
        std::cerr << argv[0] << ": " << argv[2] << " ist nicht schreibbar\n";
        return 1;
    }
    return 0;
}
