// "Kreisbahn": v = √(G · M / r), v_F = √2 · v, T = 2π · r / v and r_s = 2 · G · M / c², with
// the mass in kilograms and lengths in kilometres; G is the law of gravitation's constant, in
// km³/(kg·s²). Both inputs are needed; each result is written before the next is computed.
#include <string>

#include "pages/day_parts.h"
#include "pages/gravitational_constant.h"
#include "pages/orbit_page.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/star_constants.h"

using namespace orbit_page;

namespace {

// N·km²/kg² = kg·m/s² · km²/kg² = 10⁻³ km³/(kg·s²).
constexpr Extended kKilometresPerMetre = 1e-3L;
constexpr Extended kTwo = 2;

void Line(PageRun& run, std::string line) {
    run.Solution().calculation.push_back(std::move(line));
}

// Returns the double the run holds for the field, so that later steps can go on from the written
// result instead of the Extended value.
double Write(PageRun& run, Field field, Extended value) {
    const double held = run.WriteGeneral(field, value, kSixDigits);
    run.Result(field);
    return held;
}

// Computes in a fixed order: G · M, then v, then v_F and T from the written v, and last r_s from G
// · M again. For M = 5.97 · 10^24 kg and r = 6378 km, G · M is about 398354 km³/s² and v about
// 7.90 km/s.
void Start(PageRun& run) {
    // A single entry naming both fields, so one missing input is enough to end the run here,
    // before anything is read or computed.
    if (!run.FirstGiven({{kMass, kRadius}}, "Gib M und r an.")) {
        return;
    }
    const double mass = run.Read(kMass);
    const double radius = run.Read(kRadius);
    run.Given({kMass, kRadius});
    for (Field field : {kOrbitalVelocity, kEscapeVelocity, kPeriod, kSchwarzschildRadius}) {
        run.Sought(field);
    }
    const Extended gravitation = GravitationalConstant();
    // Both forms are kept because the formula list shows the conversion: 6.67259 · 10^-17
    // N·km²/kg² becomes 6.67259 · 10^-20 km³/(kg·s²). Only the second fits lengths in kilometres
    // and velocities in km/s.
    const Extended constant = Multiply(gravitation, kKilometresPerMetre);
    run.Solution().formulas = {
        "v = √(G · M / r)",
        "v_F = √2 · v",
        "T = 2π · r / v",
        "r_s = 2 · G · M / c²",
        "G = " + run.Number(gravitation) + " N·km²/kg² = " + run.Number(constant) + " km³/(kg·s²)",
        ConstantFormula(run, kSpeedOfLight),
    };

    // Kept as Extended and used twice, under the root for v and in the numerator of r_s.
    const Extended product = Multiply(constant, mass);
    Line(run, "G · M = " + run.Number(constant) + " km³/(kg·s²) · " + run.Operand(kMass) +
                  " kg = " + run.Number(product) + " km³/s²");
    const std::string root =
        "v = √(" + run.Number(product) + " km³/s² / " + run.Operand(kRadius) + " km)";
    // Names the division by the radius before it is done, since a radius of zero makes the divisor
    // zero.
    run.Risk(root);
    const Extended quotient = Divide(product, radius);
    Line(run, root + " = √(" + run.Number(quotient) + " km²/s²)");
    // A mass and a radius of opposite sign make the quotient negative. The root then gets a text
    // of its own, as the one handed over before describes the division that has already succeeded.
    if (quotient < 0) {
        run.Risk("√ einer negativen Zahl");
    }
    const Extended orbital = SquareRoot(quotient);
    Line(run, "= " + run.WithUnit(run.Number(orbital), kOrbitalVelocity));
    // From here v_F and T use this held double, not the Extended root.
    const double velocity = Write(run, kOrbitalVelocity, orbital);

    // Taken as a separate step so that the line can show the factor, about 1.41421; 7.90 km/s
    // becomes about 11.18 km/s.
    const Extended rootOfTwo = SquareRoot(kTwo);
    const Extended escape = Multiply(rootOfTwo, velocity);
    Line(run, "v_F = " + run.Number(rootOfTwo) + " · " + run.Number(velocity) +
                  " km/s = " + run.WithUnit(run.Number(escape), kEscapeVelocity));
    run.Risk(run.Equation(kEscapeVelocity, escape));
    Write(run, kEscapeVelocity, escape);

    const std::string period =
        "T = 2π · " + run.Typed(kRadius) + " km / " + run.NumberOperand(velocity) + " km/s";
    // A mass of zero gives v = 0 and so a zero divisor here. By then v and v_F are written, and
    // they stay if the run fails at this point.
    run.Risk(period);
    // The circumference 2π · r in km divided by km/s gives seconds, which the next line turns into
    // days: in the example about 5071 s, or 0.0587 days.
    const Extended seconds = Divide(Multiply(Multiply(kTwo, Pi), radius), velocity);
    const Extended days = Divide(seconds, kSecondsPerDay);
    Line(run,
         period + " = " + run.Number(seconds) + " s = " + run.WithUnit(run.Number(days), kPeriod));
    run.Risk(run.Equation(kPeriod, days));
    Write(run, kPeriod, days);

    const Extended lightSquared = Multiply(kSpeedOfLight.value, kSpeedOfLight.value);
    // km³/s² over km²/s² leaves kilometres, so no further conversion is needed. The example gives
    // about 8.9 · 10^-6 km.
    const Extended schwarzschild = Divide(Multiply(kTwo, product), lightSquared);
    Line(run, "r_s = 2 · " + run.Number(product) + " km³/s² / (" +
                  ConstantOperand(run, kSpeedOfLight) +
                  ")² = " + run.WithUnit(run.Number(schwarzschild), kSchwarzschildRadius));
    run.Risk(run.Equation(kSchwarzschildRadius, schwarzschild));
    Write(run, kSchwarzschildRadius, schwarzschild);
}

// The first two fields are the inputs; the other four have the Result role and are only written by
// Start. Their positions must match the Field enum, or Start would read and write the wrong
// controls.
PageDescription Describe() {
    PageDescription page{
        .key = "kreisbahn",
        .group = kStarPhysicsGroup,
        .title = "Kreisbahn",
        .fields = {{"KbMasse", "M", "kg", "Masse M des Zentralkörpers in Kilogramm"},
                   {"KbRadius", "r", "km", "Bahnradius r in Kilometern, vom Mittelpunkt gezählt"},
                   {"KbKreisbahngeschwindigkeit", "v", "km/s",
                    "Kreisbahngeschwindigkeit v in Kilometern pro Sekunde", ControlRole::Result},
                   {"KbFluchtgeschwindigkeit", "v_F", "km/s",
                    "Fluchtgeschwindigkeit v_F in Kilometern pro Sekunde", ControlRole::Result},
                   {"KbUmlaufzeit", "T", "Tage", "Umlaufzeit T in Tagen", ControlRole::Result},
                   {"KbSchwarzschildradius", "r_s", "km",
                    "Schwarzschildradius r_s des Zentralkörpers in Kilometern",
                    ControlRole::Result}},
        .labels = {{"KbMeldung", "", "", "Meldung", ControlRole::Message}},
        .startButton = "KbStart",
        .clearButton = "KbLeeren",
        .start = Start,
        .clearWrites = {},
        .heading = "Kreisbahn: v = √(G · M / r)",
    };
    // Has to follow the initializer, since EmptyAll works from the finished lists of fields and
    // labels.
    page.clearWrites = EmptyAll(page);
    return page;
}

} // namespace

const PageDescription& OrbitPage() {
    static const PageDescription page = Describe();
    return page;
}
