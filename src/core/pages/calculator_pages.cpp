/*
 * Gathers the descriptions of the calculator's pages into one list, in the order written here, and
 * finds the tab a page belongs to.
 */
#include <vector>

#include "pages/page.h"
#include "pages/page_list.h"

std::span<const PageDescription> CalculatorPages() {
    // Built once, on the first call; being static and const, it keeps the returned span valid for
    // later callers.
    static const std::vector<PageDescription> pages = {
        TemperaturePage(),
        AnglePage(),
        TimeMeasuresPage(),
        EquationOfTimePage(),
        OrientationPage(),
        KeplerPage(),
        GravitationPage(),
        GravitationalAccelerationPage(),
        TrigonometricPage(),
        OnlyDistancePage(),
        OnlyModulusPage(),
        BothMagnitudesPage(),
        ApparentAndModulusPage(),
        AbsoluteAndModulusPage(),
        DistanceAndApparentPage(),
        DistanceAndAbsolutePage(),
        StarToStarPage(),
        WienPage(),
        StefanBoltzmannPage(),
        MassLuminosityPage(),
        HubblePage(),
        OrbitPage(),
    };
    return pages;
}

PageTab TabOf(const PageDescription& page) {
    // A page without a tab of its own choosing forms one from its key and title.
    return page.within.Empty() ? PageTab{page.key, page.title} : page.within;
}
