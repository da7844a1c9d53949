/*
 * Finds the layout function of a page by searching a constant table that pairs a page's accessor
 * with its layout function. Descriptions are compared by key, so a copy of one finds its layout
 * too, and a page outside the table gives null. The one tab with texts around its notebook is
 * recognised separately, because its layout also needs that inner notebook.
 */
#include "hand_placed_pages.h"

#include "pages/page_list.h"

namespace {

struct HandPlaced {
    // A function, not a reference, so the description is fetched during a lookup and the table can
    // be constexpr.
    const PageDescription& (*page)();
    PageLayout layout;
};

constexpr HandPlaced kHandPlaced[] = {
    {TemperaturePage, LayOutTemperaturePage},
    {AnglePage, LayOutAnglePage},
    {TimeMeasuresPage, LayOutTimeMeasuresPage},
    {EquationOfTimePage, LayOutEquationOfTimePage},
    {KeplerPage, LayOutKeplerPage},
    {GravitationPage, LayOutGravitationPage},
    {GravitationalAccelerationPage, LayOutGravitationalAccelerationPage},
    {TrigonometricPage, LayOutTrigonometricPage},
    {OnlyDistancePage, LayOutOnlyDistancePage},
    {OnlyModulusPage, LayOutOnlyModulusPage},
    {BothMagnitudesPage, LayOutBothMagnitudesPage},
    {ApparentAndModulusPage, LayOutApparentAndModulusPage},
    {AbsoluteAndModulusPage, LayOutAbsoluteAndModulusPage},
    {DistanceAndApparentPage, LayOutDistanceAndApparentPage},
    {DistanceAndAbsolutePage, LayOutDistanceAndAbsolutePage},
    {StarToStarPage, LayOutStarToStarPage},
};

} // namespace

PageLayout HandPlacedLayout(const PageDescription& page) {
    for (const HandPlaced& placed : kHandPlaced) {
        if (placed.page().key == page.key) {
            return placed.layout;
        }
    }
    return nullptr;
}

bool LayOutSubPageTab(const PageTab& tab, QWidget* tabPage, QTabWidget* subPages) {
    if (tab.key == OnlyDistancePage().within.key) {
        LayOutPhotometricTab(tabPage, subPages);
        return true;
    }
    return false;
}
