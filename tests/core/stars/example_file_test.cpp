/*
 * Reads the example file from start to end and checks that its 17 records are complete, agree in
 * themselves and have different names.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stars/star_file.h"

namespace {

TEST(ExampleFile, HoldsSeventeenNotableStars) {
    StarFile file;
    file.BindName(ZENITOR_EXAMPLE_FILE);
    Checked(file, [&] { file.OpenExisting(); });
    EXPECT_EQ(file.RecordCount(), 17);
    std::vector<std::string> names;
    while (!Checked(file, [&] { return file.AtEnd(); })) {
        StarRecord star{};
        Checked(file, [&] { file.ReadNext(star); });
        names.push_back(star.name.Get());
        EXPECT_EQ(star.northText.Get(), star.northFlag == 1 ? "ja" : "nein");
        // The flag has to match the sign: a declination starting with "-" is south, any other
        // north.
        EXPECT_EQ(star.northFlag == 1, star.declination.Get().front() != '-') << names.back();
        for (const RecordText* text : {&star.constellation, &star.spectralClass,
                                       &star.rightAscension, &star.magnitude, &star.distance}) {
            EXPECT_FALSE(text->Get().empty()) << names.back();
        }
    }
    EXPECT_EQ(names.front(), "Sirius");
    EXPECT_EQ(names.back(), "Alpha Centauri");
    // A set keeps equal names once, so a repeated star would bring the size below 17.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 17u);
}

} // namespace
