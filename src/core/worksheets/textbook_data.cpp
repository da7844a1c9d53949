// The values are those of the usual school tables, rounded: the planets and moons after the
// planetary fact sheets of NASA's National Space Science Data Center (equatorial radii, sidereal
// rotation, the light time from the mean distance at 499 s per AE), the stars as the example
// star file gives them (data/sterne.csv; the parallax is the reciprocal of its distance), the
// towns' places to a few hundredths of a degree; the stars' physical values after the usual
// tables of the Sek II textbooks (effective temperatures, radii and luminosities in solar
// units), the galaxies' redshifts after the NASA/IPAC Extragalactic Database, the spacecraft's
// mean heights after their operators.
//
// The planets' orbits are given to seven digits, so that Kepler's third law answers to the four
// decimals of its page: the mean distances are the semi-major axes of JPL's Keplerian elements
// for approximate positions (epoch J2000), and each period follows from its distance by the law
// itself, T = a^(3/2) in years and AE. So a task with the Earth answers 1,0000 AE and 1,0000
// Jahre, and a planet's period comes out the same whichever planet it is compared with. The
// periods differ from the sidereal periods observed by less than 0.1 % (the large planets pull
// the sun along, which the law of the page leaves out).
#include "worksheets/textbook_data.h"

#include <array>

namespace {

// The strings follow the member order of SolarBody: four cases, possessive, mass, radius, gravity.
// The sun has no row in the planet table, so code that wants it among the bodies must add it
// through Sun(), as AnyBody does with index 0.
constexpr SolarBody kSun{"Die Sonne", "die Sonne", "der Sonne", "der Sonne",
                         "ihr",       "1,99E30",   "696000",    "274"};

// Copied as the body into the third planet row. Textbook() and PlanetOf() hand out that copy, so
// comparing addresses with this object would not find the earth.
constexpr SolarBody kEarth{"Die Erde", "die Erde", "der Erde", "der Erde",
                           "ihr",      "5,97E24",  "6378",     "9,81"};

// The bodies as a table, a row each.
// clang-format off
constexpr std::array<Planet, 8> kPlanets = {{
    {"0,2408428", "0,3870993", "5,79E7", "1408", "193",
     {"Merkur", "den Merkur", "dem Merkur", "des Merkurs", "sein", "3,30E23", "2440", "3,70"}},
    {"0,6151908", "0,7233357", "1,08E8", "5833", "361",
     {"Venus", "die Venus", "der Venus", "der Venus", "ihr", "4,87E24", "6052", "8,87"}},
    {"1", "1", "1,50E8", "23,93", "499",
     kEarth},
    {"1,880847", "1,52371", "2,28E8", "24,62", "760",
     {"Mars", "den Mars", "dem Mars", "des Mars", "sein", "6,42E23", "3396", "3,71"}},
    {"11,8677", "5,202887", "7,79E8", "9,93", "2596",
     {"Jupiter", "den Jupiter", "dem Jupiter", "des Jupiters", "sein", "1,90E27", "71492", "24,8"}},
    {"29,45069", "9,536676", "1,43E9", "10,66", "4759",
     {"Saturn", "den Saturn", "dem Saturn", "des Saturns", "sein", "5,68E26", "60268", "10,4"}},
    {"84,05895", "19,18916", "2,87E9", "17,24", "9576",
     {"Uranus", "den Uranus", "dem Uranus", "des Uranus", "sein", "8,68E25", "25559", "8,87"}},
    {"164,8916", "30,06992", "4,50E9", "16,11", "15005",
     {"Neptun", "den Neptun", "dem Neptun", "des Neptuns", "sein", "1,02E26", "24764", "11,2"}},
}};

// The first string must match the planet's nominative letter for letter, article included: "Die
// Erde", not "Erde", because PlanetOf compares the texts. Names without an article carry "von" in
// the genitive, so that "die Masse von Io" reads correctly. The array size has to grow with the
// rows; a size larger than the list would add empty moons that the random draws could pick. Adding
// or moving a row also changes which tasks a sheet number yields.
constexpr std::array<Moon, 9> kMoons = {{
    {"Die Erde", "27,32", "384400",
     {"Der Mond", "den Mond", "dem Mond", "des Mondes", "sein", "7,35E22", "1737", "1,62"}},
    {"Jupiter", "1,769", "421700",
     {"Io", "Io", "Io", "von Io", "sein", "8,93E22", "1822", "1,80"}},
    {"Jupiter", "3,551", "671100",
     {"Europa", "Europa", "Europa", "von Europa", "sein", "4,80E22", "1561", "1,31"}},
    {"Jupiter", "7,155", "1070400",
     {"Ganymed", "Ganymed", "Ganymed", "von Ganymed", "sein", "1,48E23", "2634", "1,43"}},
    {"Jupiter", "16,69", "1882700",
     {"Kallisto", "Kallisto", "Kallisto", "von Kallisto", "sein", "1,08E23", "2410", "1,24"}},
    {"Saturn", "15,95", "1221900",
     {"Titan", "Titan", "Titan", "von Titan", "sein", "1,35E23", "2575", "1,35"}},
    {"Neptun", "5,877", "354800",
     {"Triton", "Triton", "Triton", "von Triton", "sein", "2,14E22", "1353", "0,78"}},
    {"Mars", "0,319", "9376",
     {"Phobos", "Phobos", "Phobos", "von Phobos", "sein", "1,07E16", "11,1", "0,0057"}},
    {"Mars", "1,263", "23460",
     {"Deimos", "Deimos", "Deimos", "von Deimos", "sein", "1,48E15", "6,2", "0,003"}},
}};
// clang-format on

constexpr std::array<TableStar, 17> kStars = {{
    {"Sirius", "Sirius", "sein", "-1,46", "2,64", "0,379", "-16,72", "6", "45", "-16", "-43,2"},
    {"Canopus", "Canopus", "sein", "-0,74", "95", "0,0105", "-52,70", "6", "24", "-52", "-42"},
    {"Arktur", "Arktur", "sein", "-0,05", "11,3", "0,0885", "19,18", "14", "15,6", "19", "10,8"},
    {"Wega", "Wega", "ihr", "0,03", "7,68", "0,130", "38,78", "18", "37,2", "38", "46,8"},
    {"Capella", "Capella", "ihr", "0,08", "13,1", "0,0763", "46,00", "5", "16,8", "46", "0"},
    {"Rigel", "Rigel", "sein", "0,13", "264", "0,00379", "-8,20", "5", "14,4", "-8", "-12"},
    {"Prokyon", "Prokyon", "sein", "0,34", "3,51", "0,285", "5,23", "7", "39,6", "5", "13,8"},
    {"Beteigeuze", "Beteigeuze", "ihr", "0,50", "153", "0,00654", "7,41", "5", "55,2", "7", "24,6"},
    {"Atair", "Atair", "sein", "0,77", "5,13", "0,195", "8,87", "19", "51", "8", "52,2"},
    {"Aldebaran", "Aldebaran", "sein", "0,85", "20,4", "0,0490", "16,51", "4", "36", "16", "30,6"},
    {"Spica", "Spica", "ihr", "0,98", "77", "0,0130", "-11,16", "13", "25,2", "-11", "-9,6"},
    {"Antares", "Antares", "sein", "1,06", "170", "0,00588", "-26,43", "16", "29,4", "-26",
     "-25,8"},
    {"Pollux", "Pollux", "sein", "1,14", "10,4", "0,0962", "28,03", "7", "45,6", "28", "1,8"},
    {"Deneb", "Deneb", "sein", "1,25", "430", "0,00233", "45,28", "20", "41,4", "45", "16,8"},
    {"Regulus", "Regulus", "sein", "1,35", "24,3", "0,0412", "11,97", "10", "8,4", "11", "58,2"},
    {"Der Polarstern", "dem Polarstern", "sein", "1,98", "133", "0,00752", "89,26", "2", "31,8",
     "89", "15,6"},
    {"Alpha Centauri", "Alpha Centauri", "sein", "-0,27", "1,35", "0,741", "-60,83", "14", "39,6",
     "-60", "-49,8"},
}};

// The longitude is one decimal number, the latitude three whole ones: Berlin's 52, 31 and 12 mean
// 52° 31′ 12″, or 52.52°. The values are texts, so the closing zeros of "10,00" survive. No entry
// carries a sign, as all the towns lie north of the equator and east of Greenwich.
constexpr std::array<Town, 18> kTowns = {{
    {"Aachen", "6,08", "50", "46", "34"},
    {"Berlin", "13,40", "52", "31", "12"},
    {"Bremen", "8,81", "53", "4", "33"},
    {"Dresden", "13,74", "51", "3", "0"},
    {"Frankfurt am Main", "8,68", "50", "6", "38"},
    {"Görlitz", "14,99", "51", "9", "10"},
    {"Hamburg", "10,00", "53", "33", "0"},
    {"Hannover", "9,74", "52", "22", "34"},
    {"Kiel", "10,14", "54", "19", "24"},
    {"Köln", "6,96", "50", "56", "16"},
    {"Leipzig", "12,37", "51", "20", "24"},
    {"München", "11,58", "48", "8", "13"},
    {"Nürnberg", "11,08", "49", "27", "0"},
    {"Potsdam", "13,06", "52", "24", "0"},
    {"Rostock", "12,10", "54", "5", "0"},
    {"Stuttgart", "9,18", "48", "46", "30"},
    {"Wien", "16,37", "48", "12", "30"},
    {"Zürich", "8,54", "47", "22", "36"},
}};

constexpr std::array<TemperatureFact, 15> kTemperatures = {{
    {"Auf der Venus herrschen im Mittel {}.", "464", false, "867", "1327", "Venus"},
    {"Die mittlere Temperatur auf dem Mars beträgt {}.", "-63", false, "-81", "378", "Mars"},
    {"Auf der Tagseite des Mondes steigt die Temperatur bis auf {}.", "127", false, "261", "720",
     "Mond"},
    {"Auf der Nachtseite des Mondes sinkt die Temperatur bis auf {}.", "-173", false, "-279", "180",
     "Mond"},
    {"Die mittlere Temperatur an der Erdoberfläche beträgt {}.", "15", false, "59", "519", "Erde"},
    {"Auf der Tagseite des Merkurs werden bis zu {} erreicht.", "427", false, "801", "1260",
     "Merkur"},
    {"An der Wolkenobergrenze des Jupiters herrschen etwa {}.", "-108", false, "-162", "297",
     "Jupiter"},
    {"Auf dem Saturnmond Titan herrschen etwa {}.", "-179", false, "-290", "169", "Titan"},
    {"Die Oberfläche der Sonne ist etwa {} heiß.", "5780", true, "", "", "Sonne"},
    {"Die Oberfläche von Sirius ist etwa {} heiß.", "9940", true, "", "", "Sirius"},
    {"Wega hat eine Oberflächentemperatur von etwa {}.", "9600", true, "", "", "Wega"},
    {"Beteigeuze hat eine Oberflächentemperatur von nur etwa {}.", "3600", true, "", "",
     "Beteigeuze"},
    {"Die Oberfläche von Rigel ist etwa {} heiß.", "12100", true, "", "", "Rigel"},
    {"Die Oberfläche von Spica ist etwa {} heiß.", "22400", true, "", "", "Spica"},
    {"Die kosmische Hintergrundstrahlung hat eine Temperatur von {}.", "2,73", true, "", "",
     "Hintergrundstrahlung"},
}};

constexpr std::array<AngleFact, 5> kArcMinutes = {{
    {"Die Sonne erscheint uns unter einem Durchmesser von {}.", "31,6", "Sonne"},
    {"Der Vollmond erscheint uns unter einem Durchmesser von {}.", "31,1", "Mond"},
    {"Der Orionnebel ist am Himmel etwa {} groß.", "65", "Orionnebel"},
    {"Der Sternhaufen der Plejaden ist am Himmel etwa {} groß.", "110", "Plejaden"},
    {"Die Andromedagalaxie ist am Himmel etwa {} lang.", "178", "Andromedagalaxie"},
}};

constexpr std::array<AngleFact, 5> kArcSeconds = {{
    {"Jupiter erscheint uns höchstens unter einem Durchmesser von {}.", "50,1", "Jupiter"},
    {"Die Saturnkugel erscheint uns höchstens unter einem Durchmesser von {}.", "20,1", "Saturn"},
    {"Mars erscheint uns höchstens unter einem Durchmesser von {}.", "25,1", "Mars"},
    {"Venus erscheint uns höchstens unter einem Durchmesser von {}.", "66", "Venus"},
    {"Die Parallaxe von Alpha Centauri beträgt {}.", "0,741", "Alpha Centauri"},
}};

// Effective temperatures, radii and luminosities of the usual tables (the stars' measured
// values, so that the law of Stefan and Boltzmann gives them back to within a few per cent), and
// the masses of the stars on the main sequence.
constexpr std::array<PhysicalStar, 20> kPhysicalStars = {{
    {"Sirius A", "9940", "1,71", "25,4", "2,06"},
    {"Sirius B", "25000", "0,0084", "0,026", ""},
    {"Wega", "9600", "2,36", "40,1", "2,14"},
    {"Prokyon A", "6530", "2,05", "6,93", "1,50"},
    {"Atair", "7700", "1,79", "10,6", "1,86"},
    {"Fomalhaut", "8590", "1,84", "16,6", "1,92"},
    {"Alpha Centauri A", "5790", "1,22", "1,52", "1,10"},
    {"Alpha Centauri B", "5260", "0,86", "0,50", "0,91"},
    {"Tau Ceti", "5344", "0,793", "0,52", "0,78"},
    {"61 Cygni A", "4526", "0,665", "0,153", "0,70"},
    {"Proxima Centauri", "3042", "0,154", "0,0017", "0,12"},
    {"Wolf 359", "2800", "0,144", "0,0011", "0,11"},
    {"Spica", "22400", "7,47", "12600", "11,4"},
    {"Rigel", "12100", "78,9", "120000", ""},
    {"Deneb", "8525", "203", "196000", ""},
    {"Beteigeuze", "3600", "810", "100000", ""},
    {"Antares", "3660", "680", "75900", ""},
    {"Aldebaran", "3910", "44,2", "439", ""},
    {"Arktur", "4290", "25,4", "170", ""},
    {"Capella", "4970", "12,0", "78,7", ""},
}};

// Redshifts as the catalogues of galaxies give them.
constexpr std::array<Galaxy, 12> kGalaxies = {{
    {"Der Virgo-Haufen", "des Virgo-Haufens", "0,0043"},
    {"Der Coma-Haufen", "des Coma-Haufens", "0,0231"},
    {"Der Perseus-Haufen", "des Perseus-Haufens", "0,0179"},
    {"Der Hydra-Haufen", "des Hydra-Haufens", "0,0126"},
    {"Der Herkules-Haufen", "des Herkules-Haufens", "0,037"},
    {"Die Sombrero-Galaxie M 104", "der Sombrero-Galaxie M 104", "0,0034"},
    {"Die Whirlpool-Galaxie M 51", "der Whirlpool-Galaxie M 51", "0,0016"},
    {"Die Galaxie Centaurus A", "der Galaxie Centaurus A", "0,00183"},
    {"Die Balkenspirale NGC 1300", "der Balkenspirale NGC 1300", "0,0053"},
    {"Der Galaxienhaufen Abell 1689", "des Galaxienhaufens Abell 1689", "0,183"},
    {"Der Quasar 3C 273", "des Quasars 3C 273", "0,158"},
    {"Der Quasar 3C 48", "des Quasars 3C 48", "0,367"},
}};

// Mean heights of the orbits above the surface.
constexpr std::array<Spacecraft, 7> kSpacecraft = {{
    {"Die Internationale Raumstation ISS", "Die Erde", "400"},
    {"Das Hubble-Weltraumteleskop", "Die Erde", "540"},
    {"Ein Satellit des Navigationssystems Galileo", "Die Erde", "23222"},
    {"Ein GPS-Satellit", "Die Erde", "20200"},
    {"Ein geostationärer Wettersatellit", "Die Erde", "35786"},
    {"Die Raumsonde Mars Reconnaissance Orbiter", "Mars", "300"},
    {"Die Mondsonde Lunar Reconnaissance Orbiter", "Der Mond", "50"},
}};

constexpr std::array<FarPlace, 12> kPlaces = {{
    {"Kapstadt", "-33,92"},
    {"Sydney", "-33,87"},
    {"Buenos Aires", "-34,60"},
    {"Rio de Janeiro", "-22,91"},
    {"Nairobi", "-1,29"},
    {"Quito", "-0,18"},
    {"Singapur", "1,35"},
    {"Kairo", "30,04"},
    {"New York", "40,71"},
    {"Reykjavík", "64,15"},
    {"Tromsø", "69,65"},
    {"Longyearbyen auf Spitzbergen", "78,22"},
}};

} // namespace

const SolarBody& BodyNamed(std::string_view nominative) {
    if (nominative == kSun.nominative) {
        return kSun;
    }
    for (const Planet& planet : kPlanets) {
        if (planet.body.nominative == nominative) {
            return planet.body;
        }
    }
    for (const Moon& moon : kMoons) {
        if (moon.body.nominative == nominative) {
            return moon.body;
        }
    }
    return kEarth;
}

const Planet& PlanetOf(const Moon& moon) {
    for (const Planet& planet : kPlanets) {
        // Compares the characters of the two views, not their addresses, so the planet's name may
        // be a separate literal in each table.
        if (planet.body.nominative == moon.planet) {
            return planet;
        }
    }
    // Index 2 is the earth's row, so this line depends on the order of the planets. Every moon in
    // the table finds its planet in the loop; a misspelt name would end here and silently circle
    // the earth.
    return kPlanets[2];
}

const SolarBody& Sun() {
    return kSun;
}
const TextbookTables& Textbook() {
    static const TextbookTables tables{kPlanets,      kMoons,      kStars,      kTowns,
                                       kTemperatures, kArcMinutes, kArcSeconds, kPhysicalStars,
                                       kGalaxies,     kSpacecraft, kPlaces};
    return tables;
}
