#include "catalogue/star_names.h"

#include <algorithm>
#include <array>

namespace {

// The names German star charts, planetarium guides and school books use for the stars of the
// example file and at least the 60 brightest of the catalogue: the German forms where they
// differ ("Beteigeuze", "Wega", "Arktur", "Prokyon", "Atair", "Kastor", "Polarstern",
// "Schedir", "Schaula"), else the traditional Arabic, Greek or Latin name, else the name the
// IAU gave ("Alsephina") or German texts use ("T Coronae Borealis"). The comment gives the
// star's designation and magnitude in the catalogue.
constexpr auto Names = std::to_array<StarName>({
    {15, "Alpheratz"},            // Alp And = 21 And, 2.06 mag
    {21, "Caph"},                 // Bet Cas = 11 Cas, 2.27 mag
    {39, "Algenib"},              // Gam Peg = 88 Peg, 2.83 mag
    {99, "Ankaa"},                // Alp Phe, 2.39 mag
    {168, "Schedir"},             // Alp Cas = 18 Cas, 2.23 mag
    {188, "Deneb Kaitos"},        // Bet Cet = 16 Cet, 2.04 mag
    {337, "Mirach"},              // Bet And = 43 And, 2.06 mag
    {424, "Polarstern"},          // Alp UMi = 1 UMi, 2.02 mag
    {472, "Achernar"},            // Alp Eri, 0.46 mag
    {553, "Sheratan"},            // Bet Ari = 6 Ari, 2.64 mag
    {603, "Alamak"},              // Gam1 And = 57 And, 2.26 mag
    {617, "Hamal"},               // Alp Ari = 13 Ari, 2.00 mag
    {681, "Mira"},                // Omi Cet = 68 Cet, 3.04 mag
    {911, "Menkar"},              // Alp Cet = 92 Cet, 2.53 mag
    {936, "Algol"},               // Bet Per = 26 Per, 2.12 mag
    {1017, "Mirfak"},             // Alp Per = 33 Per, 1.79 mag
    {1165, "Alkyone"},            // Eta Tau = 25 Tau, 2.87 mag
    {1231, "Zaurak"},             // Gam Eri = 34 Eri, 2.95 mag
    {1457, "Aldebaran"},          // Alp Tau = 87 Tau, 0.85 mag
    {1666, "Cursa"},              // Bet Eri = 67 Eri, 2.79 mag
    {1708, "Capella"},            // Alp Aur = 13 Aur, 0.08 mag
    {1713, "Rigel"},              // Bet Ori = 19 Ori, 0.12 mag
    {1790, "Bellatrix"},          // Gam Ori = 24 Ori, 1.64 mag
    {1791, "Elnath"},             // Bet Tau = 112 Tau, 1.65 mag
    {1852, "Mintaka"},            // Del Ori = 34 Ori, 2.23 mag
    {1865, "Arneb"},              // Alp Lep = 11 Lep, 2.58 mag
    {1903, "Alnilam"},            // Eps Ori = 46 Ori, 1.70 mag
    {1948, "Alnitak"},            // Zet Ori = 50 Ori, 2.05 mag
    {1956, "Phakt"},              // Alp Col, 2.64 mag
    {2004, "Saiph"},              // Kap Ori = 53 Ori, 2.06 mag
    {2061, "Beteigeuze"},         // Alp Ori = 58 Ori, 0.50 mag
    {2088, "Menkalinan"},         // Bet Aur = 34 Aur, 1.90 mag
    {2294, "Mirzam"},             // Bet CMa = 2 CMa, 1.98 mag
    {2326, "Canopus"},            // Alp Car, -0.72 mag
    {2421, "Alhena"},             // Gam Gem = 24 Gem, 1.93 mag
    {2491, "Sirius"},             // Alp CMa = 9 CMa, -1.46 mag
    {2618, "Adhara"},             // Eps CMa = 21 CMa, 1.50 mag
    {2693, "Wezen"},              // Del CMa = 25 CMa, 1.84 mag
    {2891, "Kastor"},             // Alp Gem = 66 Gem, 1.98 mag
    {2943, "Prokyon"},            // Alp CMi = 10 CMi, 0.38 mag
    {2990, "Pollux"},             // Bet Gem = 78 Gem, 1.14 mag
    {3207, "Regor"},              // Gam2 Vel, 1.78 mag
    {3307, "Avior"},              // Eps Car, 1.86 mag
    {3485, "Alsephina"},          // Del Vel, 1.96 mag
    {3634, "Suhail"},             // Lam Vel, 2.21 mag
    {3685, "Miaplacidus"},        // Bet Car, 1.68 mag
    {3748, "Alphard"},            // Alp Hya = 30 Hya, 1.98 mag
    {3982, "Regulus"},            // Alp Leo = 32 Leo, 1.35 mag
    {4057, "Algieba"},            // Gam1 Leo = 41 Leo, 2.61 mag
    {4295, "Merak"},              // Bet UMa = 48 UMa, 2.37 mag
    {4301, "Dubhe"},              // Alp UMa = 50 UMa, 1.79 mag
    {4357, "Zosma"},              // Del Leo = 68 Leo, 2.56 mag
    {4534, "Denebola"},           // Bet Leo = 94 Leo, 2.14 mag
    {4554, "Phekda"},             // Gam UMa = 64 UMa, 2.44 mag
    {4623, "Alchiba"},            // Alp Crv = 1 Crv, 4.02 mag
    {4660, "Megrez"},             // Del UMa = 69 UMa, 3.31 mag
    {4662, "Gienah"},             // Gam Crv = 4 Crv, 2.59 mag
    {4730, "Acrux"},              // Alp1 Cru, 1.33 mag
    {4731, "Acrux B"},            // Alp2 Cru, 1.73 mag
    {4763, "Gacrux"},             // Gam Cru, 1.63 mag
    {4853, "Mimosa"},             // Bet Cru, 1.25 mag
    {4905, "Alioth"},             // Eps UMa = 77 UMa, 1.77 mag
    {4915, "Cor Caroli"},         // Alp2 CVn = 12 CVn, 2.90 mag
    {4932, "Vindemiatrix"},       // Eps Vir = 47 Vir, 2.83 mag
    {5054, "Mizar"},              // Zet UMa = 79 UMa, 2.27 mag
    {5056, "Spica"},              // Alp Vir = 67 Vir, 0.98 mag
    {5191, "Alkaid"},             // Eta UMa = 85 UMa, 1.86 mag
    {5267, "Hadar"},              // Bet Cen, 0.61 mag
    {5288, "Menkent"},            // The Cen = 5 Cen, 2.06 mag
    {5291, "Thuban"},             // Alp Dra = 11 Dra, 3.65 mag
    {5340, "Arktur"},             // Alp Boo = 16 Boo, -0.04 mag
    {5459, "Alpha Centauri"},     // Alp1 Cen, -0.01 mag
    {5460, "Alpha Centauri B"},   // Alp2 Cen, 1.33 mag
    {5506, "Izar"},               // Eps Boo = 36 Boo, 2.70 mag
    {5531, "Zubenelgenubi"},      // Alp2 Lib = 9 Lib, 2.75 mag
    {5563, "Kochab"},             // Bet UMi = 7 UMi, 2.08 mag
    {5685, "Zubeneschamali"},     // Bet Lib = 27 Lib, 2.61 mag
    {5735, "Pherkad"},            // Gam UMi = 13 UMi, 3.05 mag
    {5793, "Alphekka"},           // Alp CrB = 5 CrB, 2.23 mag
    {5854, "Unukalhai"},          // Alp Ser = 24 Ser, 2.65 mag
    {5958, "T Coronae Borealis"}, // no designation, 2.00 mag
    {6134, "Antares"},            // Alp Sco = 21 Sco, 0.96 mag
    {6148, "Kornephoros"},        // Bet Her = 27 Her, 2.77 mag
    {6217, "Atria"},              // Alp TrA, 1.92 mag
    {6406, "Ras Algethi"},        // Alp1 Her = 64 Her, 3.48 mag
    {6527, "Schaula"},            // Lam Sco = 35 Sco, 1.63 mag
    {6536, "Rastaban"},           // Bet Dra = 23 Dra, 2.79 mag
    {6553, "Sargas"},             // The Sco, 1.87 mag
    {6556, "Rasalhague"},         // Alp Oph = 55 Oph, 2.08 mag
    {6705, "Eltanin"},            // Gam Dra = 33 Dra, 2.23 mag
    {6789, "Yildun"},             // Del UMi = 23 UMi, 4.36 mag
    {6879, "Kaus Australis"},     // Eps Sgr = 20 Sgr, 1.85 mag
    {7001, "Wega"},               // Alp Lyr = 3 Lyr, 0.03 mag
    {7106, "Sheliak"},            // Bet Lyr = 10 Lyr, 3.45 mag
    {7121, "Nunki"},              // Sig Sgr = 34 Sgr, 2.02 mag
    {7178, "Sulafat"},            // Gam Lyr = 14 Lyr, 3.24 mag
    {7417, "Albireo"},            // Bet1 Cyg = 6 Cyg, 3.08 mag
    {7525, "Tarazed"},            // Gam Aql = 50 Aql, 2.72 mag
    {7557, "Atair"},              // Alp Aql = 53 Aql, 0.77 mag
    {7790, "Peacock"},            // Alp Pav, 1.94 mag
    {7796, "Sadr"},               // Gam Cyg = 37 Cyg, 2.20 mag
    {7924, "Deneb"},              // Alp Cyg = 50 Cyg, 1.25 mag
    {8162, "Alderamin"},          // Alp Cep = 5 Cep, 2.44 mag
    {8232, "Sadalsuud"},          // Bet Aqr = 22 Aqr, 2.91 mag
    {8308, "Enif"},               // Eps Peg = 8 Peg, 2.39 mag
    {8322, "Deneb Algedi"},       // Del Cap = 49 Cap, 2.87 mag
    {8414, "Sadalmelik"},         // Alp Aqr = 34 Aqr, 2.96 mag
    {8425, "Alnair"},             // Alp Gru, 1.74 mag
    {8728, "Fomalhaut"},          // Alp PsA = 24 PsA, 1.16 mag
    {8775, "Scheat"},             // Bet Peg = 53 Peg, 2.42 mag
    {8781, "Markab"},             // Alp Peg = 54 Peg, 2.49 mag
});

static_assert(std::is_sorted(Names.begin(), Names.end(),
                             [](const StarName& a, const StarName& b) { return a.hr < b.hr; }),
              "the table is searched by HR number");

constexpr std::array BigDipper = {4301, 4295, 4554, 4660, 4905, 5054, 5191};
constexpr std::array LittleDipper = {424, 6789, 6322, 5903, 6116, 5563, 5735};
constexpr std::array SummerTriangle = {7001, 7924, 7557};
constexpr std::array WinterHexagon = {2491, 1713, 1457, 1708, 2990, 2943};
constexpr std::array OrionsBelt = {1852, 1903, 1948};

constexpr std::array<Asterism, 5> AsterismTable = {{
    {"Großer Wagen", BigDipper},
    {"Kleiner Wagen", LittleDipper},
    {"Sommerdreieck", SummerTriangle},
    {"Wintersechseck", WinterHexagon},
    {"Oriongürtel", OrionsBelt},
}};

} // namespace

std::span<const StarName> GermanStarNames() {
    return Names;
}

std::string_view GermanStarName(int hr) {
    const auto found =
        std::lower_bound(Names.begin(), Names.end(), hr,
                         [](const StarName& entry, int wanted) { return entry.hr < wanted; });
    return found != Names.end() && found->hr == hr ? found->name : std::string_view();
}

std::span<const Asterism> Asterisms() {
    return AsterismTable;
}
