// The catalogue's bright stars and the window's table of objects.
#include <gtest/gtest.h>

#include "data_catalogue.h"
#include "sky_view/star_objects.h"

namespace {

TEST(StarObjects, TheBrightStarsComeBrightestFirstAfterTheSolarSystem) {
    const std::vector<SkyObject> objects = DefaultSkyObjects(DataCatalogue().stars);
    // Asserted, not expected, because the fixed indices below would otherwise read past the end.
    ASSERT_GT(objects.size(), 9u + 15u);
    EXPECT_EQ(objects[0].name, "Sonne");
    EXPECT_EQ(objects[8].name, "Neptun");
    EXPECT_EQ(objects[9].name, "Sirius");
    const std::vector<const CatalogueStar*> bright = BrightCatalogueStars(DataCatalogue().stars);
    ASSERT_EQ(bright.size(), objects.size() - 9);
    for (std::size_t i = 0; i < bright.size(); ++i) {
        EXPECT_LT(bright[i]->magnitude, BrightStarLimit);
        if (i > 0) {
            // A smaller magnitude is a brighter star. Neighbours may be equal, so the order is
            // checked with at most, while the limit above is strict.
            EXPECT_LE(bright[i - 1]->magnitude, bright[i]->magnitude);
        }
        EXPECT_EQ(objects[9 + i].name, CatalogueStarObject(*bright[i]).name);
    }
    // The window's table: the same, then the star file's stars, marked as theirs.
    const std::vector<ShownObject> shown =
        ShownObjects(&DataCatalogue().stars, {StarObject("Wega aus der Datei", 18.6, 38.8)});
    ASSERT_EQ(shown.size(), objects.size() + 1);
    // Compares addresses, not contents: the shown object points into the catalogue itself, so the
    // catalogue must outlive the list and DataCatalogue() must give the same one at each call.
    EXPECT_EQ(shown[9].catalogueStar, bright[0]);
    EXPECT_FALSE(shown[9].fromStarFile);
    EXPECT_TRUE(shown.back().fromStarFile);
    EXPECT_EQ(shown.back().catalogueStar, nullptr);
    EXPECT_EQ(ShownObjects(nullptr, {}).size(), 9u);
}

} // namespace
