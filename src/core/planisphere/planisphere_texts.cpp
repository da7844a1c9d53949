/*
 * Composes the German wording of the sheet from a finished chart: place, year, magnitude limit,
 * clock zones and the stars that did not fit. TextsOf fills one PlanisphereTexts from top to
 * bottom, and the order matters, because the title and the third step reuse the place name, the
 * clock line reuses the clock name, and the last step reuses the summer rule. Numbers go through
 * Decimal, which sets the comma and the minus sign, while the coordinate texts drop the sign and
 * name the side of the globe by a letter.
 */
#include "planisphere/planisphere_texts.h"

#include <cmath>
#include <cstdlib>

#include "numeric/numbers.h"

namespace {

std::string Decimal(double value, int digits) {
    std::string text = FormatFixed(value, 15, digits, ',');
    // A typographic minus, and never "-0,0".
    if (!text.empty() && text[0] == '-') {
        // A text made up of nothing but minus, zeros and comma is a rounded zero and loses its
        // sign: "-0,0" becomes "0,0", while "-63,1" becomes "−63,1".
        text = text.find_first_not_of("-0,") == std::string::npos ? text.substr(1)
                                                                  : "−" + text.substr(1);
    }
    return text;
}

// "eine Stunde", "zwei Stunden", "30 Minuten".
std::string DurationText(int seconds) {
    // The sign is dropped here, since the caller expresses it as "abziehen" or "dazuzählen".
    // Seconds beyond a whole minute are cut off.
    const int minutes = std::abs(seconds) / 60;
    if (minutes == 60) {
        return "eine Stunde";
    }
    if (minutes == 120) {
        return "zwei Stunden";
    }
    // 10800 s are 180 minutes and give "3 Stunden"; 5400 s are no whole number of hours and stay
    // "90 Minuten".
    if (minutes % 60 == 0) {
        return std::to_string(minutes / 60) + " Stunden";
    }
    return std::to_string(minutes) + " Minuten";
}

// A place without a name is called by its coordinates, so the title and the steps still have
// something to put after "für" and "über".
std::string PlaceName(const Place& place) {
    return place.name.empty() ? LatitudeText(place.latitude) + ", " + LongitudeText(place.longitude)
                              : place.name;
}

} // namespace

std::string LatitudeText(double latitude) {
    return Decimal(std::fabs(latitude), 2) + "° " + (latitude < 0 ? "S" : "N");
}

std::string LongitudeText(double longitude) {
    return Decimal(std::fabs(longitude), 2) + "° " + (longitude < 0 ? "W" : "O");
}

PlanisphereTexts TextsOf(const PlanisphereChart& chart) {
    const Place& place = chart.place;
    const ZoneClock& clock = chart.scales.Clock();
    PlanisphereTexts texts;
    texts.placeName = PlaceName(place);
    texts.title = "Drehbare Sternkarte für " + texts.placeName;
    // The name is put in front only when there is one; otherwise the coordinates would appear
    // twice. A whole magnitude limit is printed without decimals, 5.0 as "5", any other with one,
    // 4.5 as "4,5".
    texts.placeLine = (place.name.empty() ? "" : place.name + ", ") + LatitudeText(place.latitude) +
                      ", " + LongitudeText(place.longitude) + " · Sternörter für " +
                      std::to_string(chart.year) + " · Sterne bis " +
                      Decimal(chart.magnitudeLimit,
                              chart.magnitudeLimit == std::floor(chart.magnitudeLimit) ? 0 : 1) +
                      " mag";
    texts.clockName = GermanZoneAbbreviation(clock.standard);
    // The sky turns by one degree in 4 minutes. For a zone meridian of 15° and a longitude of
    // 13.41° this is 1.59 · 4 = 6.36, printed as "6,4 min später"; a place east of the meridian
    // gets a negative value and "früher".
    const double later = (clock.meridian - place.longitude) * 4.0; // minutes
    std::string shift;
    // Rounded to the tenth of a minute that the other branch prints, so that no shift of "0,0 min"
    // is announced.
    if (std::round(std::fabs(later) * 10.0) == 0.0) {
        shift = "Die Sterne kulminieren hier wie am Meridian der Zone (" +
                LongitudeText(clock.meridian) + ").";
    } else {
        shift = "Die Sterne kulminieren hier " + Decimal(std::fabs(later), 1) + " min " +
                (later > 0 ? "später" : "früher") + " als am Meridian der Zone (" +
                LongitudeText(clock.meridian) + ").";
    }
    texts.clockLine = "Uhrzeit am Rand des Deckblatts: " + texts.clockName + " (" +
                      UtcOffsetText(clock.standard.utcOffset) + "), für " +
                      LongitudeText(place.longitude) + " gestellt. " + shift;
    if (clock.summer) {
        // With offsets of 3600 s and 7200 s the change is 3600 s, which gives "eine Stunde
        // abziehen": the clock scale shows standard time, so a summer clock reading has to be
        // brought back to it.
        const int change = clock.summer->utcOffset - clock.standard.utcOffset;
        texts.summerRule = GermanZoneAbbreviation(*clock.summer) + ": " + DurationText(change) +
                           (change > 0 ? " abziehen" : " dazuzählen");
    }
    texts.instruction = "Ausschneiden, im Deckblatt das Fenster herausschneiden, Deckblatt und "
                        "Sternscheibe in der Mitte mit einer Musterklammer verbinden, Datum auf "
                        "Uhrzeit drehen.";
    texts.steps = {
        "1. Ausschneiden: die Sternscheibe (Seite 1) und das Deckblatt (Seite 2) an den "
        "durchgezogenen Linien (✂), im Deckblatt das Fenster; der Steg vom Rand des Fensters "
        "zur Mitte bleibt stehen.",
        "2. Verbinden: das Deckblatt auf die Sternscheibe legen, beide Mitten (⊕) durchstechen "
        "und mit einer Musterklammer verbinden; die Klammer hinten umbiegen, nicht zu fest.",
        "3. Datum auf Uhrzeit drehen: den Strich des Tages am Rand der Sternscheibe an die "
        "Uhrzeit am Rand des Deckblatts stellen. Das Fenster zeigt dann den Himmel über " +
            texts.placeName + " zu dieser Zeit.",
        "4. Draußen die Karte über den Kopf halten und so drehen, dass die Himmelsrichtung, in "
        "die man schaut, unten steht.",
    };
    // The rule is empty unless the clock has a summer time, and then the list ends with the fourth
    // step.
    if (!texts.summerRule.empty()) {
        texts.steps.push_back("Während der Sommerzeit: " + texts.summerRule + ".");
    }
    texts.notes = {
        "Auf Klarsichtfolie gedruckt wird das Fenster nicht ausgeschnitten: dann zeigen der "
        "Zenit und die Höhenkreise (30° und 60°) die Höhe über dem Horizont.",
        "Projektion: abstandstreu um den Himmelspol (äquidistante Polarprojektion), auf "
        "Sternscheibe und Deckblatt dieselbe. Sternörter für " +
            std::to_string(chart.year) +
            "; die Datumsskala gilt für dieses Jahr, der Strich eines Tages für seine Mitte "
            "(genau auf etwa 2 Minuten).",
    };
    texts.legend = {{LegendMark::Ecliptic, "Ekliptik, mit dem Stand der Sonne am Monatsersten"},
                    {LegendMark::Equator, "Himmelsäquator"},
                    {LegendMark::Figure, "Sternbilder"}};
    if (!chart.disc.pupilStars.empty()) {
        texts.legend.push_back({LegendMark::PupilStar, "Sterne der Sterndatei"});
    }
    // The first star brings the introductory words, each later one a comma. Without such stars the
    // text stays empty, which tells the reader of the struct that there is nothing to print.
    for (const StarOffChart& star : chart.disc.offChart) {
        texts.offChart += (texts.offChart.empty() ? "nicht auf der Karte: " : ", ") + star.name +
                          " (Deklination " + Decimal(star.declination, 1) + "°)";
    }
    return texts;
}
