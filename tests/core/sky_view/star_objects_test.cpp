// The stars of a star file and of the catalogue as objects of the sky.
#include <gtest/gtest.h>

#include "data_catalogue.h"
#include "sky_view/star_objects.h"
#include "star_test_files.h"
#include "stars/star_file.h"

namespace {

TEST(StarObjects, AStarFilesRecordsBecomeStarsAndTheUnreadableAreNamed) {
    const TemporaryFolder folder;
    const std::string file = folder.File("klasse.txt");
    StarRecord wega{};
    wega.name.Set("Wega");
    wega.rightAscension.Set("18h 36m 56s");
    wega.declination.Set("38,78");
    StarRecord noDeclination{};
    noDeclination.name.Set("Kapella");
    noDeclination.rightAscension.Set("5,28");
    noDeclination.declination.Set("46 Grad");
    StarRecord tabbed{};
    tabbed.name.Set("Rigel\tB");
    tabbed.rightAscension.Set("5.24");
    tabbed.declination.Set("-8.2");
    WriteBytes(file,
               BytesOf(wega) + BytesOf(StarRecord{}) + BytesOf(noDeclination) + BytesOf(tabbed));
    const StarFileObjects objects = ObjectsOfStarFile(file);
    ASSERT_EQ(objects.stars.size(), 2u);
    EXPECT_EQ(objects.stars[0].name, "Wega");
    EXPECT_NEAR(objects.stars[0].rightAscension, 18 + 36 / 60.0 + 56 / 3600.0, 1e-12);
    EXPECT_EQ(objects.stars[0].declination, 38.78);
    EXPECT_EQ(objects.stars[1].name, "Rigel B");
    ASSERT_EQ(objects.skipped.size(), 1u);
    EXPECT_EQ(SkippedRecordText(objects.skipped[0]),
              "Datensatz 2 „Kapella“ ausgelassen: Deklination „46 Grad“ nicht lesbar");
    EXPECT_THROW(ObjectsOfStarFile(folder.File("fehlt.txt")), IoFailure);
}

TEST(StarObjects, TheBrightStarsComeBrightestFirstAfterTheSolarSystem) {
    const std::vector<SkyObject> objects = DefaultSkyObjects(DataCatalogue().stars);
    ASSERT_GT(objects.size(), 9u + 15u);
    EXPECT_EQ(objects[0].name, "Sonne");
    EXPECT_EQ(objects[8].name, "Neptun");
    EXPECT_EQ(objects[9].name, "Sirius");
    const std::vector<const CatalogueStar*> bright = BrightCatalogueStars(DataCatalogue().stars);
    ASSERT_EQ(bright.size(), objects.size() - 9);
    for (std::size_t i = 0; i < bright.size(); ++i) {
        EXPECT_LT(bright[i]->magnitude, BrightStarLimit);
        if (i > 0) {
            EXPECT_LE(bright[i - 1]->magnitude, bright[i]->magnitude);
        }
        EXPECT_EQ(objects[9 + i].name, CatalogueStarObject(*bright[i]).name);
    }
}

} // namespace
