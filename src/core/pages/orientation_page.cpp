// "Orientierung": h_o = 90° − |φ − δ| and h_u = |φ + δ| − 90°; a star is circumpolar when h_u >
// 0°, never seen when h_o < 0°, and otherwise it stands 2t₀ above the horizon, cos t₀ = −tan φ ·
// tan δ, rising at the azimuth A, cos A = sin δ / cos φ, and setting at 360° − A (counted from
// north through east). No refraction. Both inputs are needed, each between −90° and 90°.
#include <cmath>
#include <string>

#include "numeric/sexagesimal.h"
#include "pages/day_parts.h"
#include "pages/orientation_page.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"

using namespace orientation_page;

namespace {

// Works out how a star moves across the sky at a given latitude: the two culmination heights,
// whether it rises and sets, and if so for how long and where. Start checks the range of the
// inputs, writes both heights and uses their signs to choose between a star that never crosses the
// horizon, which it finishes itself, and one that does, which it passes to RisingAndSetting.
// Angles are held in degrees and turned into radians only for the trigonometric functions. Each
// value is added to the worked solution as a line before it is written.
constexpr Extended kRightAngle = 90;
constexpr Extended kFullTurn = 360;
// 180° over 12 h gives 15° per hour, the rate that turns an hour angle into a time.
constexpr Extended kDegreesPerHour = kDegreesPerHalfTurn / kHoursPerHalfTurn;

Extended Radians(Extended degrees) {
    return Divide(Multiply(Pi, degrees), kDegreesPerHalfTurn);
}

Extended Degrees(Extended radians) {
    return Multiply(Divide(radians, Pi), kDegreesPerHalfTurn);
}

// Grows without bound as the angle nears ±90°, where the cosine in the divisor goes to zero.
Extended Tangent(Extended radians) {
    return Divide(Sine(radians), Cosine(radians));
}

// Where the star rises and sets, the cosine of an angle is at most 1 in size: beyond it only by
// rounding, which is taken away.
Extended ArcCosineInDegrees(Extended cosine) {
    // A cosine of 1.0000000001 is cut to 1 and gives 0°. The cut would equally hide a value far
    // outside the range, so callers must have ruled out stars that never cross the horizon. The
    // lines of the solution show the cosine before the cut.
    return Degrees(ArcCosine(std::fmax(-1.0L, std::fmin(1.0L, cosine))));
}

void Line(PageRun& run, std::string line) {
    run.Solution().calculation.push_back(std::move(line));
}

// Returns nothing, as later steps here go on with the Extended values and not with what the field
// holds.
void Write(PageRun& run, Field field, Extended value) {
    run.WriteGeneral(field, value, kSixDigits);
    run.Result(field);
}

// The day arc and the azimuths of a star that rises and sets.
void RisingAndSetting(PageRun& run, double latitude, double declination) {
    // The caller must have found h_u ≤ 0° and h_o ≥ 0°; otherwise the cosines below have no angle.
    // For φ = 50° and δ = 20°, cos t₀ is about −0.4338, t₀ about 115.7° or 7.71 h, and the day arc
    // about 15.43 h.
    const std::string phi = run.Operand(kLatitude) + "°";
    const std::string delta = run.Operand(kDeclination) + "°";
    const Extended hourAngleCosine =
        -Multiply(Tangent(Radians(latitude)), Tangent(Radians(declination)));
    const Extended hourAngle = ArcCosineInDegrees(hourAngleCosine);
    const Extended hours = Divide(hourAngle, kDegreesPerHour);
    Line(run, "cos t₀ = −tan " + phi + " · tan " + delta + " = " + run.Number(hourAngleCosine));
    Line(run, "t₀ = " + run.Number(hourAngle) + "° / " + run.Number(kDegreesPerHour) +
                  " °/h = " + run.Number(hours) + " h");
    // t₀ runs from the highest point to the setting, and the path is symmetrical about that point,
    // so the time above the horizon is twice as long.
    const Extended dayArc = Multiply(2, hours);
    Line(run,
         "2t₀ = 2 · " + run.Number(hours) + " h = " + run.WithUnit(run.Number(dayArc), kDayArc));
    Write(run, kDayArc, dayArc);

    // In the example sin 20° / cos 50° is about 0.5321, so the star rises at about 57.9° and sets
    // at about 302.1°.
    const Extended azimuthCosine = Divide(Sine(Radians(declination)), Cosine(Radians(latitude)));
    const Extended azimuth = ArcCosineInDegrees(azimuthCosine);
    Line(run, "cos A = sin " + delta + " / cos " + phi + " = " + run.Number(azimuthCosine));
    Line(run, "A_auf = A = " + run.WithUnit(run.Number(azimuth), kRisingAzimuth));
    Write(run, kRisingAzimuth, azimuth);
    // Rising and setting points mirror each other about the north–south line, so the setting
    // azimuth needs no arc cosine of its own.
    const Extended setting = Subtract(kFullTurn, azimuth);
    Line(run, "A_unter = 360° − " + run.Number(azimuth) +
                  "° = " + run.WithUnit(run.Number(setting), kSettingAzimuth));
    Write(run, kSettingAzimuth, setting);
}

void Start(PageRun& run) {
    // Both fields form one entry, so the run goes on only when both are given.
    if (!run.FirstGiven({{kLatitude, kDeclination}}, "Gib φ und δ an.")) {
        return;
    }
    const double latitude = run.Read(kLatitude);
    const double declination = run.Read(kDeclination);
    // Exactly ±90° is accepted. Outside the range the run ends with a message and a note, not a
    // failure, and before any result field is written.
    if (std::fabs(latitude) > kRightAngle || std::fabs(declination) > kRightAngle) {
        run.Tell("Gib φ und δ zwischen −90° und 90° an.");
        run.Solution().note = "Nichts berechnet: φ und δ liegen zwischen −90° und 90°.";
        return;
    }
    run.Given({kLatitude, kDeclination});
    run.Sought(kUpperCulmination);
    run.Sought(kLowerCulmination);
    // The visibility is a label and not a field, so its symbol is added by hand. It stands between
    // the heights and the day arc, the order in which the results are worked out.
    run.Solution().sought.emplace_back(run.Page().labels[kVisibility].symbol);
    for (Field field : {kDayArc, kRisingAzimuth, kSettingAzimuth}) {
        run.Sought(field);
    }

    run.Solution().formulas = {
        "h_o = 90° − |φ − δ|", "h_u = |φ + δ| − 90°",
        "zirkumpolar, wenn h_u > 0°; nie sichtbar, wenn h_o < 0°",
        "cos t₀ = −tan φ · tan δ, Tagbogen 2t₀ (15° = 1 h)",
        "cos A = sin δ / cos φ, A_auf = A, A_unter = 360° − A (von Nord über Ost)"};
    const std::string phi = run.Operand(kLatitude) + "°";
    const std::string delta = run.Operand(kDeclination) + "°";
    // The absolute value makes the formula hold on both hemispheres and on either side of the
    // zenith: φ = 50° gives 60° for δ = 20° and also for δ = 80°.
    const Extended upper = Subtract(kRightAngle, std::fabs(Subtract(latitude, declination)));
    Line(run, "h_o = 90° − |" + phi + " − " + delta +
                  "| = " + run.WithUnit(run.Number(upper), kUpperCulmination));
    Write(run, kUpperCulmination, upper);
    // φ = 50° and δ = 20° give 70° − 90° = −20°, below the horizon; δ = 60° gives 20°, above it.
    const Extended lower = Subtract(std::fabs(Add(latitude, declination)), kRightAngle);
    Line(run, "h_u = |" + phi + " + " + delta +
                  "| − 90° = " + run.WithUnit(run.Number(lower), kLowerCulmination));
    Write(run, kLowerCulmination, lower);

    // The two conditions exclude each other for inputs within ±90°, so testing h_u alone then
    // tells which one applied. A height of exactly 0° goes to the other branch: φ = 50° and δ =
    // 40° give h_u = 0°, cos t₀ = −1 and a day arc of 24 h.
    if (lower > 0 || upper < 0) {
        const bool circumpolar = lower > 0;
        Line(run, circumpolar ? "h_u > 0°: der Stern geht nie unter"
                              : "h_o < 0°: der Stern geht nie auf");
        run.WriteLabel(kVisibility, circumpolar ? kCircumpolar : kNeverVisible);
        run.LabelResult(kVisibility);
        Line(run, circumpolar ? "Tagbogen: 24 h, kein Auf- und Untergang"
                              : "Tagbogen: 0 h, kein Auf- und Untergang");
        // Set directly, without t₀: for φ = 50° and δ = 60° the product of the tangents is about
        // 2.06, which is no cosine.
        Write(run, kDayArc, circumpolar ? kHoursPerDay : 0);
        // Empty texts replace any azimuths from an earlier run, which would otherwise stay beside
        // a star that has none.
        run.WriteText(kRisingAzimuth, {});
        run.WriteText(kSettingAzimuth, {});
    } else {
        Line(run, "h_o ≥ 0° und h_u ≤ 0°: der Stern geht auf und unter");
        run.WriteLabel(kVisibility, kRisesAndSets);
        run.LabelResult(kVisibility);
        RisingAndSetting(run, latitude, declination);
    }
    // Reached from both branches, so the note accompanies every computed result; only the early
    // returns go without it.
    run.Solution().note = "Ohne Refraktion gerechnet: die Lichtbrechung der Luft hebt Sterne "
                          "am Horizont etwas an, sie gehen früher auf und später unter.";
}

// Start looks up the visibility's symbol by its position among the labels, so that label must stay
// first, ahead of the message.
PageDescription Describe() {
    PageDescription page{
        .key = "orientierung",
        .group = kConversionsGroup,
        .title = "Orientierung",
        .fields = {{"OrBreite", "φ", "°", "geographische Breite φ in Grad"},
                   {"OrDeklination", "δ", "°", "Deklination δ des Sterns in Grad"},
                   {"OrObereKulmination", "h_o", "°", "Höhe h_o der oberen Kulmination in Grad",
                    ControlRole::Result},
                   {"OrUntereKulmination", "h_u", "°", "Höhe h_u der unteren Kulmination in Grad",
                    ControlRole::Result},
                   {"OrTagbogen", "2t₀", "h", "Tagbogen 2t₀ in Stunden", ControlRole::Result},
                   {"OrAufgangAzimut", "A_auf", "°",
                    "Azimut A_auf des Aufgangs in Grad, von Nord über Ost", ControlRole::Result},
                   {"OrUntergangAzimut", "A_unter", "°",
                    "Azimut A_unter des Untergangs in Grad, von Nord über Ost",
                    ControlRole::Result}},
        .labels = {{"OrSichtbarkeit", "Sichtbarkeit", "", "Sichtbarkeit des Sterns",
                    ControlRole::Result},
                   {"OrMeldung", "", "", "Meldung", ControlRole::Message}},
        .startButton = "OrStart",
        .clearButton = "OrLeeren",
        .start = Start,
        .clearWrites = {},
        .heading = "Kulminationshöhen, Tagbogen, Auf- und Untergang",
    };
    // Depends on the lists of fields and labels above, so it cannot be part of the initializer.
    page.clearWrites = EmptyAll(page);
    return page;
}

} // namespace

const PageDescription& OrientationPage() {
    // Created once, on first use; callers share this one object and may keep the reference.
    static const PageDescription page = Describe();
    return page;
}
