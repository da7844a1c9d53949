/*
 * Carries catalogue stars into the entry fields and checks a typed record against the catalogue,
 * with the German texts for both. Hours, degrees and magnitudes are rounded to hundredths in one
 * place before they are shown, so that list, fields and messages agree, while the tolerances are
 * tested on the unrounded values. CompareWithCatalogue comes first and leaves its findings in a
 * CatalogueComparison; ComparisonText turns them into sentences and needs the same record again
 * for its name. A comparison points to its star without owning it, so the catalogue has to outlive
 * it.
 */
#include "catalogue/catalogue_records.h"

#include <cmath>

#include "catalogue/constellation_names.h"
#include "catalogue/star_designations.h"
#include "numeric/numbers.h"

namespace {

constexpr int SignificantDigits = 15;
constexpr double MinutesPerHour = 60.0;
constexpr double HoursPerDay = 24.0;

// Rounded to hundredths, never "-0,00".
double Hundredths(double value) {
    // -0.004 becomes -0.4, which rounds to a negative zero. That compares equal to 0.0, so the
    // literal returned below drops the sign.
    const double rounded = std::round(value * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

std::string TwoDecimals(double value, char separator) {
    return FormatFixed(Hundredths(value), SignificantDigits, 2, separator);
}

// Hours with two decimals, below 24: a star just before 0 h shows "0,00".
double ShownHours(double hours) {
    // Rounding has to come before the test against 24: 23.996 is still below 24 but rounds to
    // 24.00, and so becomes 0.
    const double rounded = Hundredths(hours);
    return rounded >= HoursPerDay ? 0.0 : rounded;
}

double HoursBetween(double a, double b) {
    // The shorter way round the day, for two values from 0 to 24: 23.9 and 0.1 are 23.8 apart
    // directly, and 24 - 23.8 = 0.2 across 0 h.
    const double difference = std::abs(a - b);
    return std::min(difference, HoursPerDay - difference);
}

// Beyond the tolerance by more than the rounding of the difference itself.
bool Beyond(double difference, double tolerance) {
    // In doubles 0.4 - 0.3 comes out slightly above 0.1; without the margin, a magnitude exactly
    // on the tolerance would count as differing.
    return difference > tolerance + 1e-9;
}

struct ValueLook {
    const char* name;
    const char* unit; // after the number, with its blank where it has one
};

ValueLook LookOf(ComparedValue value) {
    switch (value) {
    case ComparedValue::RightAscension:
        return {"Rektaszension", " h"};
    case ComparedValue::Declination:
        return {"Deklination", "°"};
    case ComparedValue::Magnitude:
        // Leaves the switch for the return below it, which also gives the function a result on the
        // path no case takes.
        break;
    }
    return {"Größenklasse", " mag"};
}

std::string DifferenceLine(const ValueDifference& difference, char separator) {
    const ValueLook look = LookOf(difference.value);
    const std::string catalogue =
        "im Katalog " + TwoDecimals(difference.catalogue, separator) + look.unit;
    std::string line = std::string(look.name) + ": ";
    // Without a number read there is nothing to subtract, so these states return early with the
    // reason and the catalogue's value.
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
    line += "eingegeben " + TwoDecimals(difference.typed.value, separator) + look.unit + ", " +
            catalogue + " (";
    if (difference.value == ComparedValue::RightAscension) {
        // Typed 5.50 h against 5.92 h gives 0.42 * 60, shown as "25,2 min". The difference is
        // taken from the unrounded values, so it can deviate slightly from what the two shown
        // numbers suggest.
        const double minutes =
            HoursBetween(difference.typed.value, difference.catalogue) * MinutesPerHour;
        line += FormatFixed(minutes, SignificantDigits, 1, separator) + " min";
    } else {
        line += TwoDecimals(std::abs(difference.typed.value - difference.catalogue), separator) +
                look.unit;
    }
    return line + " Unterschied)";
}

// "Beteigeuze (α Ori, HR 2061)", "HR 5958".
std::string StarTitle(const CatalogueStar& star) {
    const std::string name = ShownStarName(star);
    const std::string designation = GreekDesignation(star);
    const std::string hr = HrDesignation(star);
    // A star shown by its HR number has nothing to add in brackets.
    if (name == hr) {
        return name;
    }
    // The designation is left out where it would repeat the name or the HR number, so that no text
    // appears twice in the title.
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
    // The colon stands at the end only until the first part is added: that part follows after a
    // blank, the later ones after a comma. A part ending in a colon would break this.
    const auto add = [&description](const std::string& part) {
        description += (description.back() == ':' ? " " : ", ") + part;
    };
    if (const std::string designation = GreekDesignation(star);
        designation != name && designation != HrDesignation(star)) {
        add(designation);
    }
    // The Flamsteed number is listed as an addition to a Bayer letter; 0 means that the star has
    // none.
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
    // Tested on the folded text, so that typed blanks alone count as empty and do not report
    // "keine Treffer".
    if (FoldedText(typed).empty()) {
        return "";
    }
    if (matches.total == 0) {
        return "keine Treffer";
    }
    std::string text = std::to_string(matches.total) + " Treffer";
    // The list was cut to the number asked for, while the total still counts every star found.
    if (matches.stars.size() < matches.total) {
        text += ", die ersten " + std::to_string(matches.stars.size()) + " gezeigt";
    }
    return text;
}

std::string TakenOverText(const CatalogueStar& star) {
    return Quoted(RecordStarName(star)) +
           " steht in den Feldern; „Stern erfassen“ nimmt ihn in die Tabelle auf.";
}

void ShowCatalogueStarInFields(const CatalogueStar& star, const StarEntryFields& fields,
                               char separator) {
    const Constellation* constellation = FindConstellation(star.constellation);
    // Rounded once for both the field and the north box, so that they cannot contradict each
    // other: -0.004 is written as 0.00 and the box is checked.
    const double declination = Hundredths(star.position.declination);
    fields.Edit1.SetText(RecordStarName(star));
    fields.Edit2.SetText(constellation == nullptr ? "" : std::string(constellation->recordName));
    fields.Edit4.SetText(
        FormatFixed(ShownHours(star.position.rightAscension), SignificantDigits, 2, separator));
    fields.Edit5.SetText(FormatFixed(declination, SignificantDigits, 2, separator));
    fields.Edit9.SetText(TwoDecimals(star.magnitude, separator));
    fields.CheckBox1.SetChecked(declination >= 0.0);
}

CatalogueComparison CompareWithCatalogue(const StarRecord& record, const CatalogueLookup& lookup) {
    CatalogueComparison comparison;
    const RecordValue rightAscension = ReadRightAscension(record.rightAscension.Get());
    const RecordValue declination = ReadDeclination(record.declination.Get());
    const RecordValue magnitude = ReadRecordNumber(record.magnitude.Get());
    comparison.placeReadable = rightAscension.IsRead() && declination.IsRead();
    comparison.star = lookup.FindStar(record.name.Get());
    comparison.foundByName = comparison.star != nullptr;
    // The name takes precedence; the place is tried when the name finds nothing and both
    // coordinates were read. For a star found by name, degreesAway keeps its 0.
    if (comparison.star == nullptr && comparison.placeReadable) {
        comparison.star = lookup.Nearest({rightAscension.value, declination.value},
                                         NearestStarDegrees, comparison.degreesAway);
    }
    if (comparison.star == nullptr) {
        return comparison;
    }
    const CatalogueStar& star = *comparison.star;
    const auto check = [&](ComparedValue value, const RecordValue& typed, double catalogue,
                           double difference, double tolerance) {
        // The state is tested first because the callers work out the difference even from a value
        // that was not read; that number must not decide anything.
        if (!typed.IsRead() || Beyond(difference, tolerance)) {
            comparison.differences.push_back({value, typed, catalogue});
        }
    };
    // The tolerance is in minutes of time, hence the factor 60: 5.90 h against 5.92 h is 1.2
    // minutes and differs, while 23.99 h against 0.00 h is 0.6 minutes and passes.
    check(ComparedValue::RightAscension, rightAscension, star.position.rightAscension,
          HoursBetween(rightAscension.value, star.position.rightAscension) * MinutesPerHour,
          RightAscensionToleranceMinutes);
    check(ComparedValue::Declination, declination, star.position.declination,
          std::abs(declination.value - star.position.declination), DeclinationToleranceDegrees);
    check(ComparedValue::Magnitude, magnitude, star.magnitude,
          std::abs(magnitude.value - star.magnitude), MagnitudeTolerance);
    return comparison;
}

std::string ComparisonText(const CatalogueComparison& comparison, const StarRecord& record,
                           char separator) {
    const std::string name = record.name.Get();
    // A name of nothing but blanks counts as no name, so the texts below do not put empty
    // quotation marks around it.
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
    // The distance is given for a star found by its place, the one case in which it was measured.
    text += comparison.foundByName ? ", gefunden über den Namen.\n"
                                   : ", " + TwoDecimals(comparison.degreesAway, separator) +
                                         "° von der eingegebenen Stelle entfernt.\n";
    const std::string subject = named ? Quoted(name) : "Der Stern";
    if (comparison.differences.empty()) {
        return text + subject + " stimmt mit dem Katalog überein.";
    }
    text += subject + " weicht vom Katalog ab:";
    for (const ValueDifference& difference : comparison.differences) {
        text += "\n– " + DifferenceLine(difference, separator);
    }
    return text;
}
