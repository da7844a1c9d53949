// The places of data/places.csv, found as one types, and typed places.
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "sky/places.h"
#include "sky/time_zone.h"
#include "star_test_files.h"

namespace {

// The list is read on the first call and then shared by the tests of this process. The static
// vector lives on after the call, so the returned reference stays valid. Should ReadPlaces throw,
// nothing is kept and the next call reads again.
const std::vector<Place>& DataPlaces() {
    static const std::vector<Place> places =
        ReadPlaces(std::string(ZENITOR_DATA_FOLDER) + "/" + std::string(PlacesFileName));
    return places;
}

TEST(Places, TheListHoldsTheTownsOfThreeCountriesWithLoadableZones) {
    const std::vector<Place>& places = DataPlaces();
    EXPECT_GE(places.size(), 150u);
    std::map<std::string, int> countries;
    for (const Place& place : places) {
        // The first mention of a country creates its counter at 0. The size checked at the end
        // therefore also catches a fourth country code, even one used by a single town.
        ++countries[place.country];
        // A misspelt zone in the list would otherwise come to light only when somebody chose that
        // town.
        EXPECT_NO_THROW(TimeZone::Load(place.zone)) << place.name;
        EXPECT_GT(place.latitude, 45.0) << place.name;
        EXPECT_LT(place.latitude, 55.1) << place.name;
        EXPECT_GT(place.longitude, 5.8) << place.name;
        EXPECT_LT(place.longitude, 17.2) << place.name;
    }
    EXPECT_GT(countries["DE"], 100);
    EXPECT_GT(countries["AT"], 10);
    EXPECT_GT(countries["CH"], 10);
    EXPECT_EQ(countries.size(), 3u);
}

// What is typed, and the name of the place that must head the results. Places further down the
// list are not checked.
struct SearchCase {
    const char* typed;
    const char* first;
};

class PlaceSearchCases : public testing::TestWithParam<SearchCase> {};

TEST_P(PlaceSearchCases, FindsTheTownFirst) {
    const PlaceSearch search(DataPlaces());
    const std::vector<const Place*> found = search.Find(GetParam().typed, 10);
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(found.empty()) << GetParam().typed;
    EXPECT_EQ(found.front()->name, GetParam().first);
}

// An umlaut may be typed as itself, as its plain vowel or with an added e, and ß as s or ss. Case,
// outer blanks and a blank in place of a hyphen make no difference. "Oder" shows that a later word
// of a name is found too, and "Frankfurt" and "B" check the order among several matches.
INSTANTIATE_TEST_SUITE_P(
    Typed, PlaceSearchCases,
    testing::Values(
        SearchCase{"Zur", "Zürich"}, SearchCase{"zür", "Zürich"}, SearchCase{"Zuerich", "Zürich"},
        SearchCase{"Muenchen", "München"}, SearchCase{"münchen", "München"},
        SearchCase{"MUNCH", "München"}, SearchCase{"Wien", "Wien"}, SearchCase{"Koeln", "Köln"},
        SearchCase{"Gies", "Gießen"}, SearchCase{"Giess", "Gießen"},
        SearchCase{"Frankfurt", "Frankfurt am Main"}, SearchCase{"Oder", "Frankfurt (Oder)"},
        SearchCase{"  flens ", "Flensburg"}, SearchCase{"Genf", "Genf"},
        SearchCase{"Villingen Schwenningen", "Villingen-Schwenningen"}, SearchCase{"B", "Berlin"}));

TEST(PlaceSearch, EachCharacterNarrowsTheListAndNothingFindsNothing) {
    const PlaceSearch search(DataPlaces());
    // Starts with the whole list, so the first letter is compared as well. The limit of 1000 is
    // set high so that it does not cut the results and hide the narrowing; "Berl" must leave a
    // single place.
    std::size_t before = DataPlaces().size();
    for (const char* typed : {"B", "Be", "Ber", "Berl"}) {
        const std::size_t now = search.Find(typed, 1000).size();
        EXPECT_LE(now, before) << typed;
        before = now;
    }
    EXPECT_EQ(before, 1u);
    EXPECT_TRUE(search.Find("", 10).empty());
    EXPECT_TRUE(search.Find("   ", 10).empty());
    EXPECT_TRUE(search.Find("Xyzzy", 10).empty());
    // More than five places would match, so this checks that the limit cuts the list.
    EXPECT_EQ(search.Find("e", 5).size(), 5u);
    ASSERT_NE(search.FindPlace("zuerich"), nullptr);
    EXPECT_EQ(search.FindPlace("zuerich")->name, "Zürich");
    // FindPlace forgives the spelling, as "zuerich" shows, but wants the whole name. The beginning
    // of a name is enough only for Find.
    EXPECT_EQ(search.FindPlace("Züri"), nullptr);
}

TEST(Places, TheDesktopsZoneGivesTheFirstPlace) {
    EXPECT_EQ(DefaultPlaceName("Europe/Vienna"), "Wien");
    EXPECT_EQ(DefaultPlaceName("Europe/Zurich"), "Zürich");
    EXPECT_EQ(DefaultPlaceName("Europe/Berlin"), "Berlin");
    EXPECT_EQ(DefaultPlaceName("America/New_York"), "Berlin");
    EXPECT_EQ(DefaultPlaceName(""), "Berlin");
    const PlaceSearch search(DataPlaces());
    // DefaultPlaceName is given no list, so its answers are looked up here: a town renamed or
    // removed in the data would leave the program without its default place. Asia/Tokyo stands for
    // the zones that fall back to Berlin.
    for (const char* zone : {"Europe/Vienna", "Europe/Zurich", "Asia/Tokyo"}) {
        EXPECT_NE(search.FindPlace(DefaultPlaceName(zone)), nullptr) << zone;
    }
}

TEST(Places, TypedPlacesOutsideTheirRangesAreRefused) {
    const Place windhoek = TypedPlace(-22.5594, 17.0832, 1656, "Africa/Windhoek");
    EXPECT_EQ(windhoek.zone, "Africa/Windhoek");
    // Gives the message of the refusal, or an empty text if the place was accepted, so a missing
    // refusal fails the comparison too.
    const auto refused = [](double lat, double lon, double height, const char* zone) {
        try {
            TypedPlace(lat, lon, height, zone);
        } catch (const Failure& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    // Each call has one value out of range, so the message must name that very value.
    EXPECT_EQ(refused(90.5, 0, 0, "UTC"),
              "Die geographische Breite muss zwischen −90° und 90° liegen");
    EXPECT_EQ(refused(0, -181, 0, "UTC"),
              "Die geographische Länge muss zwischen −180° und 180° liegen");
    EXPECT_EQ(refused(0, 0, 9001, "UTC"), "Die Höhe muss zwischen −500 m und 9000 m liegen");
    EXPECT_EQ(refused(0, 0, 0, "../x"), "Die Zeitzone „../x“ ist unbekannt");
    // Every ordered comparison with NaN is false, so a check written only as "below −90 or above
    // 90" would let it through.
    EXPECT_EQ(refused(std::nan(""), 0, 0, "UTC"),
              "Die geographische Breite muss zwischen −90° und 90° liegen");
}

TEST(Places, AFaultyListIsToldWithItsLine) {
    const TemporaryFolder folder;
    const std::string file = folder.File("places.csv");
    const std::string header =
        "name,country,latitude_deg,longitude_deg,elevation_m,zone,population\n";
    // Replaces the one test file with the given bytes and reads it. The result is the failure's
    // message, or an empty text if the list was read.
    const auto told = [&](const std::string& bytes) {
        WriteBytes(file, bytes);
        try {
            ReadPlaces(file);
        } catch (const Failure& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    const std::string name = "„" + file + "“";
    EXPECT_EQ(told("name,land\n"), "Die Ortsliste " + name + ", Zeile 1: die Kopfzeile fehlt");
    EXPECT_EQ(told(header + "Berlin,DE,52.5,13.4,34,Europe/Berlin\n"),
              "Die Ortsliste " + name + ", Zeile 2: 7 Felder erwartet");
    EXPECT_EQ(told(header + "Berlin,DE,52.5,13.4,34,Europe/Berlin,1\nX,DE,95,0,0,UTC,1\n"),
              "Die Ortsliste " + name + ", Zeile 3: unlesbarer Ort");
    EXPECT_EQ(told(header), "Die Ortsliste " + name + " enthält keinen Ort");
    // A carriage return before the line feed must not become part of the last field.
    EXPECT_EQ(told(header + "Berlin,DE,52.5,13.4,34,Europe/Berlin,1\r\n").size(), 0u);
    const std::string missing = folder.File("fehlt.csv");
    try {
        ReadPlaces(missing);
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Die Ortsliste „" + missing + "“ kann nicht gelesen werden");
    }
}

} // namespace
