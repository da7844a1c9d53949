/*
 * Moves data both ways between catalogue stars and the text fields of a star record. One way, a
 * star's values are rounded, formatted and written into the fields. The other way,
 * CompareWithCatalogue reads the typed texts, settles on one catalogue star and collects the
 * values that differ or cannot be compared; ComparisonText then words that result and needs the
 * same record again, because the typed spectral class is shown from its text. Both ways rely on
 * DistanceOf for whether a star has a distance, so messages and fields agree on it.
 */
#include "catalogue/catalogue_records.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "catalogue/constellation_names.h"
#include "catalogue/star_designations.h"
#include "charts/stellar_class.h"
#include "numeric/numbers.h"

namespace {

constexpr int SignificantDigits = 15;
constexpr double MinutesPerHour = 60.0;
constexpr double HoursPerDay = 24.0;

// Rounded to hundredths, never "-0,00".
double Hundredths(double value) {
    // A value such as -0.004 rounds to negative zero, which compares equal to 0.0 and is replaced
    // by the positive one; otherwise its sign could reach the text.
    const double rounded = std::round(value * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

std::string TwoDecimals(double value, char separator) {
    return FormatFixed(Hundredths(value), SignificantDigits, 2, separator);
}

// Hours with two decimals, below 24: a star just before 0 h shows "0,00".
double ShownHours(double hours) {
    // The wrap has to follow the rounding: 23.996 h is below 24 but rounds to 24.00, which is 0 h.
    const double rounded = Hundredths(hours);
    return rounded >= HoursPerDay ? 0.0 : rounded;
}

// The shorter way round the 24 h circle, for two values within one day: 23.9 and 0.1 differ by
// 23.8, so the result is 24 - 23.8 = 0.2 h.
double HoursBetween(double a, double b) {
    const double difference = std::abs(a - b);
    return std::min(difference, HoursPerDay - difference);
}

// Beyond the tolerance by more than the rounding of the difference itself.
constexpr double RoundingSlack = 1e-9;

// The slack lets a difference of exactly the tolerance pass: 1.1 - 1.0 comes out slightly above
// 0.1 in binary and would otherwise count as beyond it. With a tolerance of 0 it means equal but
// for rounding.
bool Beyond(double difference, double tolerance) {
    return difference > tolerance + RoundingSlack;
}

// Half a unit of the last digit of a number as typed: 0,05 for "2,6", 0,5 for "153", 5 for
// "1,5e2".
double HalfLastDigit(std::string_view typed) {
    int exponent = 0;
    if (const std::size_t marker = typed.find_first_of("eE"); marker != std::string_view::npos) {
        // std::from_chars accepts no leading plus, so "1e+2" needs it removed. When no number can
        // be read, exponent keeps its 0.
        std::string_view written = typed.substr(marker + 1);
        if (written.starts_with('+')) {
            written.remove_prefix(1);
        }
        std::from_chars(written.data(), written.data() + written.size(), exponent);
        // The exponent is cut off before the decimals are counted, or its digits would count as
        // decimals of the number.
        typed = typed.substr(0, marker);
    }
    int decimals = 0;
    if (const std::size_t separator = typed.find_first_of(",.");
        separator != std::string_view::npos) {
        for (const char c : typed.substr(separator + 1)) {
            // Only digits count, so blanks after the number do not make it look more precise.
            decimals += c >= '0' && c <= '9' ? 1 : 0;
        }
    }
    // "1,5e2" has exponent 2 and one decimal: 0.5 * 10^(2 - 1) = 5, so it stands for 145 to 155.
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// A spectral class as its place on the diagram's axis, which is its letter and subclass.
RecordValue ReadSpectralPlace(std::string_view text) {
    // An empty or blank field gets the default RecordValue and does not reach the parser;
    // Unreadable is kept for text that ReadSpectralClass rejects.
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        return {};
    }
    const std::optional<SpectralClass> read = ReadSpectralClass(text);
    if (!read) {
        return {RecordValue::State::Unreadable, 0.0};
    }
    return {RecordValue::State::Read, SpectralAxisPosition(*read)};
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// "M1,5" of "M1-2Ia-Iab".
std::string LetterAndSubclass(double place, char separator) {
    // The whole part of a place is the index of the letter, the tenths are the subclass: 2.35
    // gives letter 2 and round(0.35 * 100) / 10 = 3.5. The slack moves a place just under a whole
    // number to the next letter; without it the subclass would round to 10. The place must lie on
    // the axis, as the index is not checked.
    const double letter = std::floor(place + RoundingSlack);
    const double subclass = std::round((place - letter) * 100.0) / 10.0;
    return SpectralLetters[static_cast<std::size_t>(letter)] +
           FormatGeneral(subclass, SignificantDigits, separator);
}

struct ValueLook {
    const char* name;
    const char* unit; // after the number, with its blank where it has one
};

ValueLook LookOf(ComparedValue value) {
    switch (value) {
    case ComparedValue::SpectralClass:
        return {"Spektralklasse", ""};
    case ComparedValue::RightAscension:
        return {"Rektaszension", " h"};
    case ComparedValue::Declination:
        return {"Deklination", "°"};
    case ComparedValue::Distance:
        return {"Entfernung", " pc"};
    case ComparedValue::Magnitude:
        break;
    }
    return {"Größenklasse", " mag"};
}

// A value as the line shows it: the catalogue's, or the typed one, read.
std::string ValueText(ComparedValue value, double number, const std::string& text, char separator) {
    // Only a spectral class uses the text and only the other values use the number, so callers may
    // pass the star's or record's spectral class whatever the value is.
    switch (value) {
    case ComparedValue::SpectralClass:
        return text;
    case ComparedValue::Distance:
        return DistanceText(number, separator);
    default:
        return TwoDecimals(number, separator);
    }
}

// How the typed value differs: "1,3 min Unterschied", "B8 statt M1,5", "135,5 bis 174,8 pc nach
// dem Fehler der Parallaxe".
std::string DifferenceText(const ValueDifference& difference, const CatalogueStar& star,
                           char separator) {
    // Meaningful only for a typed value that was read; DifferenceLine returns before calling this
    // for the other states.
    const double typed = difference.typed.value;
    switch (difference.value) {
    case ComparedValue::SpectralClass:
        return LetterAndSubclass(typed, separator) + " statt " +
               LetterAndSubclass(difference.catalogue, separator);
    case ComparedValue::Distance: {
        // The difference carries only the catalogue's middle distance, so the bounds are worked
        // out again from the star. They are set, because CompareWithCatalogue checks a distance
        // only when its state is Known.
        const CatalogueDistance distance = DistanceOf(star);
        return DistanceText(distance.nearest, separator) + " bis " +
               DistanceText(distance.farthest, separator) + " pc nach dem Fehler der Parallaxe";
    }
    case ComparedValue::RightAscension:
        // Goes round the circle as the comparison did: 23.99 h against 0.01 h is 0.02 h, shown as
        // 1.2 min.
        return FormatFixed(HoursBetween(typed, difference.catalogue) * MinutesPerHour,
                           SignificantDigits, 1, separator) +
               " min Unterschied";
    default:
        return TwoDecimals(std::abs(typed - difference.catalogue), separator) +
               LookOf(difference.value).unit + " Unterschied";
    }
}

std::string DifferenceLine(const ValueDifference& difference, const StarRecord& record,
                           const CatalogueStar& star, char separator) {
    const ValueLook look = LookOf(difference.value);
    const std::string catalogue =
        "im Katalog " +
        ValueText(difference.value, difference.catalogue, star.spectralClass, separator) +
        look.unit;
    std::string line = std::string(look.name) + ": ";
    // A value that was not read has no number to show, so these states name the reason and the
    // catalogue's value and leave before the typed value is formatted.
    switch (difference.typed.state) {
    case RecordValue::State::Missing:
        return line + "fehlt, " + catalogue;
    case RecordValue::State::Unreadable:
        return line + "nicht lesbar, " + catalogue;
    case RecordValue::State::OutOfRange:
        return line + "außerhalb des Bereichs, " + catalogue;
    case RecordValue::State::Read:
        break;
    }
    // A typed distance with all its digits: "2,6375", not "2,638".
    const std::string typed =
        difference.value == ComparedValue::Distance
            ? FormatGeneral(difference.typed.value, SignificantDigits, separator)
            : ValueText(difference.value, difference.typed.value,
                        Trimmed(record.spectralClass.Get()), separator);
    return line + "eingegeben " + typed + look.unit + ", " + catalogue + " (" +
           DifferenceText(difference, star, separator) + ")";
}

// Why a typed value was not compared: "Entfernung nicht verglichen: im Katalog unsicher
// (Parallaxe 0,52 ± 0,61 mas)".
std::string NotComparedLine(ComparedValue value, const CatalogueStar& star, char separator) {
    // CompareWithCatalogue puts only spectral classes and distances into notCompared, so whatever
    // is not a spectral class is worded as a distance.
    if (value == ComparedValue::SpectralClass) {
        return star.spectralClass.empty()
                   ? "Spektralklasse nicht verglichen: keine im Katalog."
                   : "Spektralklasse nicht verglichen: „" + star.spectralClass +
                         "“ im Katalog nennt nicht Buchstabe und Unterklasse.";
    }
    return star.parallax ? "Entfernung nicht verglichen: im Katalog unsicher (Parallaxe " +
                               ParallaxText(*star.parallax, separator) + ")."
                         : "Entfernung nicht verglichen: keine Parallaxe im Katalog.";
}

// "Beteigeuze (α Ori, HR 2061)", "HR 5958".
std::string StarTitle(const CatalogueStar& star) {
    const std::string name = ShownStarName(star);
    const std::string designation = GreekDesignation(star);
    const std::string hr = HrDesignation(star);
    // A star whose shown name is already its HR designation gets no brackets. Otherwise the
    // brackets end with the HR designation, preceded by the Greek one only if that repeats neither
    // the name nor the HR designation.
    if (name == hr) {
        return name;
    }
    return name + " (" + (designation == name || designation == hr ? "" : designation + ", ") + hr +
           ")";
}

std::string Quoted(const std::string& text) {
    return "„" + text + "“";
}

} // namespace

std::string MatchDescription(const CatalogueStar& star, char separator) {
    const std::string name = ShownStarName(star);
    std::string description = name + ":";
    const auto add = [&description](const std::string& part) {
        // The text ends in a colon only until the first part is added, so that part follows a
        // blank and the later ones a comma. Any part may therefore be left out without a stray
        // separator.
        description += (description.back() == ':' ? " " : ", ") + part;
    };
    if (const std::string designation = GreekDesignation(star);
        designation != name && designation != HrDesignation(star)) {
        add(designation);
    }
    // A Flamsteed number of 0 means the star has none. The number is added only beside a Bayer
    // designation.
    if (star.flamsteed != 0 && !star.bayer.empty()) {
        add(std::to_string(star.flamsteed) + ' ' + star.constellation);
    }
    if (name != HrDesignation(star)) {
        add(HrDesignation(star));
    }
    if (const std::string_view constellation = GermanConstellationName(star.constellation);
        !constellation.empty()) {
        add(std::string(constellation));
    }
    add(TwoDecimals(star.magnitude, separator) + " mag");
    return description;
}

std::string MatchCountText(std::string_view typed, const CatalogueMatches& matches) {
    // Tested on the folded text, so that input of blanks alone counts as empty and does not report
    // that nothing was found.
    if (FoldedText(typed).empty()) {
        return "";
    }
    if (matches.total == 0) {
        return "keine Treffer";
    }
    std::string text = std::to_string(matches.total) + " Treffer";
    if (matches.stars.size() < matches.total) {
        text += ", die ersten " + std::to_string(matches.stars.size()) + " gezeigt";
    }
    return text;
}

std::string CatalogueStarTip(const CatalogueStar& star, char separator) {
    return MatchDescription(star, separator) + "\nSpektralklasse " +
           (star.spectralClass.empty() ? "unbekannt" : star.spectralClass) + "\n" +
           DistanceStatement(star, separator);
}

std::string TakenOverText(const CatalogueStar& star, char separator) {
    std::string text = Quoted(RecordStarName(star)) +
                       " steht in den Feldern; „Stern erfassen“ nimmt ihn in die Tabelle auf.";
    if (star.spectralClass.empty()) {
        text += "\nKeine Spektralklasse im Katalog: das Feld „Spektralklasse“ bleibt leer.";
    }
    // Explains the same empty fields that ShowCatalogueStarInFields leaves; the two must keep to
    // the same conditions. A known distance needs no remark.
    switch (DistanceOf(star).state) {
    case CatalogueDistance::State::Uncertain:
        text += "\n" + DistanceStatement(star, separator) + ": das Feld „Entfernung“ bleibt leer.";
        break;
    case CatalogueDistance::State::NoParallax:
        text += "\nKeine Parallaxe im Katalog: das Feld „Entfernung“ bleibt leer.";
        break;
    case CatalogueDistance::State::Known:
        break;
    }
    return text;
}

DatabaseOutcome ShowCatalogueStarInFields(const CatalogueStar& star, char separator) {
    return RunCommand([&](DatabaseOutcome& outcome) {
        const Constellation* constellation = FindConstellation(star.constellation);
        // Rounded once for both the field and the north box, so that they agree: -0.004° is
        // written as 0,00 and the box is checked, which the unrounded value would leave unchecked.
        const double declination = Hundredths(star.position.declination);
        outcome.Write(DatabaseField::Name, RecordStarName(star));
        outcome.Write(DatabaseField::Constellation,
                      constellation == nullptr ? "" : std::string(constellation->recordName));
        outcome.Write(DatabaseField::SpectralClass, star.spectralClass);
        outcome.Write(
            DatabaseField::RightAscension,
            FormatFixed(ShownHours(star.position.rightAscension), SignificantDigits, 2, separator));
        outcome.Write(DatabaseField::Declination,
                      FormatFixed(declination, SignificantDigits, 2, separator));
        outcome.Write(DatabaseField::Magnitude, TwoDecimals(star.magnitude, separator));
        // The empty text is written too, so that no distance of an earlier star stays in the
        // field.
        const CatalogueDistance distance = DistanceOf(star);
        outcome.Write(DatabaseField::Distance, distance.state == CatalogueDistance::State::Known
                                                   ? DistanceText(distance.parsecs, separator)
                                                   : "");
        outcome.Check(declination >= 0.0);
    });
}

CatalogueComparison CompareWithCatalogue(const StarRecord& record, const CatalogueLookup& lookup) {
    CatalogueComparison comparison;
    const RecordValue rightAscension = ReadRightAscension(record.rightAscension.Get());
    const RecordValue declination = ReadDeclination(record.declination.Get());
    const RecordValue magnitude = ReadRecordNumber(record.magnitude.Get());
    const RecordValue spectralClass = ReadSpectralPlace(record.spectralClass.Get());
    const RecordValue distance = ReadRecordNumber(record.distance.Get());
    // The search by place needs both coordinates, so one that was not read rules it out.
    comparison.placeReadable = rightAscension.IsRead() && declination.IsRead();
    // The name decides first, and the place is tried only when it finds nothing. A star found by
    // name is therefore kept however far it stands from the typed place, which then shows up as
    // differences.
    comparison.star = lookup.FindStar(record.name.Get());
    comparison.foundByName = comparison.star != nullptr;
    if (comparison.star == nullptr && comparison.placeReadable) {
        comparison.star = lookup.Nearest({rightAscension.value, declination.value},
                                         NearestStarDegrees, comparison.degreesAway);
    }
    if (comparison.star == nullptr) {
        return comparison;
    }
    const CatalogueStar& star = *comparison.star;
    // A value that was not read counts as a difference whatever its number is. Callers can thus
    // work out the difference first without testing the state, as it is then ignored.
    const auto check = [&](ComparedValue value, const RecordValue& typed, double catalogue,
                           double difference, double tolerance) {
        if (!typed.IsRead() || Beyond(difference, tolerance)) {
            comparison.differences.push_back({value, typed, catalogue});
        }
    };
    // With a readable class in the catalogue even an empty field is a difference. Without one
    // there is nothing to hold against it, and only a field that was filled in is listed as not
    // compared.
    if (const RecordValue catalogue = ReadSpectralPlace(star.spectralClass); catalogue.IsRead()) {
        check(ComparedValue::SpectralClass, spectralClass, catalogue.value,
              std::abs(spectralClass.value - catalogue.value), 0.0);
    } else if (spectralClass.state != RecordValue::State::Missing) {
        comparison.notCompared.push_back(ComparedValue::SpectralClass);
    }
    check(ComparedValue::RightAscension, rightAscension, star.position.rightAscension,
          HoursBetween(rightAscension.value, star.position.rightAscension) * MinutesPerHour,
          RightAscensionToleranceMinutes);
    check(ComparedValue::Declination, declination, star.position.declination,
          std::abs(declination.value - star.position.declination), DeclinationToleranceDegrees);
    check(ComparedValue::Magnitude, magnitude, star.magnitude,
          std::abs(magnitude.value - star.magnitude), MagnitudeTolerance);
    if (const CatalogueDistance catalogue = DistanceOf(star);
        catalogue.state == CatalogueDistance::State::Known) {
        // How far the range the typed number stands for lies outside the catalogue's.
        const double half = HalfLastDigit(record.distance.Get());
        // Positive only when the two ranges do not meet. Against 135.5 to 174.8 pc, "153" stands
        // for 152.5 to 153.5 and gives max(-18, -22.3) = -18, so it agrees; "200" gives 199.5 -
        // 174.8 = 24.7 and differs.
        const double outside = std::max(catalogue.nearest - (distance.value + half),
                                        (distance.value - half) - catalogue.farthest);
        check(ComparedValue::Distance, distance, catalogue.parsecs, outside, 0.0);
    } else if (distance.state != RecordValue::State::Missing) {
        comparison.notCompared.push_back(ComparedValue::Distance);
    }
    return comparison;
}

std::string ComparisonText(const CatalogueComparison& comparison, const StarRecord& record,
                           char separator) {
    const std::string name = record.name.Get();
    // A name of blanks alone counts as none, so the sentences below do not quote an empty name.
    const bool named = name.find_first_not_of(' ') != std::string::npos;
    if (comparison.star == nullptr) {
        std::string text =
            named ? Quoted(name) + " ist kein Name im Katalog" : "Die Felder nennen keinen Namen";
        if (comparison.placeReadable) {
            return text + ", und kein Katalogstern steht höchstens 1° von der eingegebenen "
                          "Stelle entfernt.";
        }
        return text + ", und ohne lesbare Rektaszension und Deklination lässt sich kein "
                      "Katalogstern in der Nähe suchen.";
    }
    std::string text = "Katalogstern: " + StarTitle(*comparison.star);
    text += comparison.foundByName ? ", gefunden über den Namen.\n"
                                   : ", " + TwoDecimals(comparison.degreesAway, separator) +
                                         "° von der eingegebenen Stelle entfernt.\n";
    const std::string subject = named ? Quoted(name) : "Der Stern";
    // Only differences decide this sentence. Values in notCompared do not speak against agreement;
    // they follow in lines of their own.
    if (comparison.differences.empty()) {
        text += subject + " stimmt mit dem Katalog überein.";
    } else {
        text += subject + " weicht vom Katalog ab:";
    }
    for (const ValueDifference& difference : comparison.differences) {
        text += "\n– " + DifferenceLine(difference, record, *comparison.star, separator);
    }
    for (const ComparedValue value : comparison.notCompared) {
        text += "\n" + NotComparedLine(value, *comparison.star, separator);
    }
    return text;
}
