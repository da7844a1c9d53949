// "Stern - Stern": the straight-line distance between two stars, each given by its distance (any
// length unit, the same for both) and its right ascension and declination. Both stars become
// Cartesian coordinates; the distance is the length of their difference.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/sexagesimal.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/star_to_star_page.h"

using namespace star_to_star_page;

namespace {

constexpr std::size_t kTestedFields = 2;
constexpr std::size_t kInputFields = 14;

// An angle in whole units, minutes and seconds, and the units of half a turn.
struct AngleFields {
    std::array<Field, 3> parts;
    Extended unitsPerHalfTurn;
};

struct StarFields {
    Field distance;
    AngleFields rightAscension;
    AngleFields declination;
};

constexpr std::array<StarFields, 2> kStars = {{
    {kDistance1,
     {{kHours1, kMinutes1, kSeconds1}, kHoursPerHalfTurn},
     {{kDegrees1, kArcminutes1, kArcseconds1}, kDegreesPerHalfTurn}},
    {kDistance2,
     {{kHours2, kMinutes2, kSeconds2}, kHoursPerHalfTurn},
     {{kDegrees2, kArcminutes2, kArcseconds2}, kDegreesPerHalfTurn}},
}};

struct Star {
    double distance;
    std::string distanceText; // as it stands in a formula
    double rightAscension;    // radians
    double declination;       // radians
};

// A Cartesian coordinate of a star, and its factors as the calculation shows them.
struct Coordinate {
    Extended value;
    std::string factors;
};

std::string CosineText(const PageRun& run, double angle) {
    return "cos(" + run.Number(angle) + ")";
}

std::string SineText(const PageRun& run, double angle) {
    return "sin(" + run.Number(angle) + ")";
}

// x = (cos δ · r) · cos α
Coordinate CoordinateX(const PageRun& run, const Star& star) {
    return {
        Multiply(Multiply(Cosine(star.declination), star.distance), Cosine(star.rightAscension)),
        star.distanceText + " · " + CosineText(run, star.declination) + " · " +
            CosineText(run, star.rightAscension)};
}

// y = (cos δ · r) · sin α
Coordinate CoordinateY(const PageRun& run, const Star& star) {
    return {Multiply(Multiply(Cosine(star.declination), star.distance), Sine(star.rightAscension)),
            star.distanceText + " · " + CosineText(run, star.declination) + " · " +
                SineText(run, star.rightAscension)};
}

// z = sin δ · r
Coordinate CoordinateZ(const PageRun& run, const Star& star) {
    return {Multiply(Sine(star.declination), star.distance),
            SineText(run, star.declination) + " · " + star.distanceText};
}

struct Axis {
    const char* name;
    Coordinate (*coordinate)(const PageRun&, const Star&);
};

constexpr std::array<Axis, 3> kAxes = {
    {{"x", CoordinateX}, {"y", CoordinateY}, {"z", CoordinateZ}}};

// "6 h", "-16°": a part of an angle as typed, with its unit; the angle signs follow the number.
std::string PartAsTyped(const PageRun& run, Field field) {
    const std::string_view unit = run.Page().fields[field].unit;
    const bool sign = unit == "°" || unit == "′" || unit == "″";
    return run.Typed(field) + (sign ? "" : " ") + std::string(unit);
}

// "α1 = 6 h 45 min 8,9 s", a line of "Gegeben:".
void GivenAngle(PageRun& run, const AngleFields& angle) {
    std::string line = std::string(run.Page().fields[angle.parts[0]].symbol) + " =";
    for (Field part : angle.parts) {
        line += " " + PartAsTyped(run, part);
    }
    run.Solution().given.push_back(std::move(line));
}

// The angle in radians: its sum times pi divided by the units of half a turn, held.
double Radians(PageRun& run, const AngleFields& angle, const std::array<double, 3>& parts) {
    const Extended sum = SexagesimalSum(parts[0], parts[1], parts[2]);
    const Extended radians = Divide(Multiply(sum, Pi), angle.unitsPerHalfTurn);
    const std::string halfTurn = run.Number(angle.unitsPerHalfTurn);
    run.Solution().calculation.push_back(
        std::string(run.Page().fields[angle.parts[0]].symbol) + " = (" +
        run.Operand(angle.parts[0]) + " + " + run.Operand(angle.parts[1]) + " / " +
        run.Number(kMinutesPerUnit) + " + " + run.Operand(angle.parts[2]) + " / " +
        run.Number(kSecondsPerUnit) + ") · π / " + halfTurn + " = " + run.NumberOperand(sum) +
        " · π / " + halfTurn + " = " + run.Number(radians) + " rad");
    return HoldAsDouble(radians);
}

// The two stars' values, with the lines "Gegeben:", "Gesucht:" and "Formel:".
void Describe(PageRun& run) {
    for (const StarFields& star : kStars) {
        run.Given(star.distance);
        GivenAngle(run, star.rightAscension);
        GivenAngle(run, star.declination);
    }
    run.Sought(kResult);
    run.Solution().formulas = {"α = (h + min / 60 + s / 3600) · π / 12",
                               "δ = (° + ′ / 60 + ″ / 3600) · π / 180",
                               "x = r · cos δ · cos α",
                               "y = r · cos δ · sin α",
                               "z = r · sin δ",
                               "d = √((x1 − x2)² + (y1 − y2)² + (z1 − z2)²)"};
}

using Coordinates = std::array<std::array<double, 3>, 2>;

// Each star's x, y and z, computed and held in the order x1, x2, y1, y2, z1, z2.
Coordinates CartesianCoordinates(PageRun& run, const std::array<Star, 2>& stars) {
    Coordinates coordinates{};
    for (std::size_t axis = 0; axis < kAxes.size(); ++axis) {
        for (std::size_t star = 0; star < stars.size(); ++star) {
            const Coordinate coordinate = kAxes[axis].coordinate(run, stars[star]);
            run.Solution().calculation.push_back(
                kAxes[axis].name + std::to_string(star + 1) + " = " + coordinate.factors + " = " +
                run.WithUnit(run.Number(coordinate.value), kResult));
            coordinates[star][axis] = HoldAsDouble(coordinate.value);
        }
    }
    return coordinates;
}

// d = √((x1 − x2)² + (y1 − y2)² + (z1 − z2)²), the squares summed in the order x, y, z.
Extended DistanceBetween(PageRun& run, const Coordinates& coordinates) {
    std::array<Extended, 3> squares{};
    std::string differences;
    std::string squared;
    std::string summands;
    for (std::size_t axis = 0; axis < squares.size(); ++axis) {
        const Extended difference = Subtract(coordinates[0][axis], coordinates[1][axis]);
        squares[axis] = Multiply(difference, difference);
        const std::string plus = axis == 0 ? "" : " + ";
        differences += plus + "(" + run.Number(coordinates[0][axis]) + " − " +
                       run.NumberOperand(coordinates[1][axis]) + ")²";
        squared += plus + run.NumberOperand(difference) + "²";
        summands += plus + run.Number(squares[axis]);
    }
    const Extended sum = Add(Add(squares[0], squares[1]), squares[2]);
    std::vector<std::string>& calculation = run.Solution().calculation;
    calculation.push_back(run.WithUnit("d = √(" + differences + ")", kResult));
    calculation.push_back(run.WithUnit("= √(" + squared + ")", kResult));
    calculation.push_back(run.WithUnit("= √(" + summands + ")", kResult));
    calculation.push_back(run.WithUnit("= √" + run.NumberOperand(sum), kResult));
    return SquareRoot(sum);
}

void Start(PageRun& run) {
    if (!run.Open(kTestedFields, kInputFields)) {
        return;
    }
    // Star 1's angles are read before star 2's.
    std::array<Star, 2> stars{};
    std::array<std::array<double, 3>, 2> rightAscensions{};
    std::array<std::array<double, 3>, 2> declinations{};
    for (std::size_t star = 0; star < stars.size(); ++star) {
        stars[star].distance = run.Read(kStars[star].distance);
        stars[star].distanceText = run.Operand(kStars[star].distance);
    }
    for (std::size_t star = 0; star < stars.size(); ++star) {
        for (std::size_t part = 0; part < 3; ++part) {
            rightAscensions[star][part] = run.Read(kStars[star].rightAscension.parts[part]);
        }
        for (std::size_t part = 0; part < 3; ++part) {
            declinations[star][part] = run.Read(kStars[star].declination.parts[part]);
        }
    }
    Describe(run);

    // The angles in the order α1, α2, δ1, δ2.
    for (std::size_t star = 0; star < stars.size(); ++star) {
        stars[star].rightAscension =
            Radians(run, kStars[star].rightAscension, rightAscensions[star]);
    }
    for (std::size_t star = 0; star < stars.size(); ++star) {
        stars[star].declination = Radians(run, kStars[star].declination, declinations[star]);
    }
    const Extended distance = DistanceBetween(run, CartesianCoordinates(run, stars));
    run.Risk(run.Equation(kResult, distance));
    run.WriteGeneral(kResult, distance, kFifteenDigits);
    run.Result(kResult);
}

PageDescription Description() {
    PageDescription page{
        .key = "stern-zu-stern",
        .group = kDistancesGroup,
        .title = "Stern - Stern",
        .fields =
            {
                {"Ra1", "r1", "LE", "Entfernung r1 des ersten Sterns in Längeneinheiten"},
                {"Ra2", "r2", "LE", "Entfernung r2 des zweiten Sterns in Längeneinheiten"},
                {"Rek1a", "α1", "h", "Rektaszension α1 des ersten Sterns: Stunden"},
                {"Rek1b", "α1", "min", "Rektaszension α1 des ersten Sterns: Minuten"},
                {"Rek1c", "α1", "s", "Rektaszension α1 des ersten Sterns: Sekunden"},
                {"Rek2a", "α2", "h", "Rektaszension α2 des zweiten Sterns: Stunden"},
                {"Rek2b", "α2", "min", "Rektaszension α2 des zweiten Sterns: Minuten"},
                {"Rek2c", "α2", "s", "Rektaszension α2 des zweiten Sterns: Sekunden"},
                {"Dek1a", "δ1", "°", "Deklination δ1 des ersten Sterns: Grad"},
                {"DEk1b", "δ1", "′", "Deklination δ1 des ersten Sterns: Bogenminuten"},
                {"Dek1c", "δ1", "″", "Deklination δ1 des ersten Sterns: Bogensekunden"},
                {"Dek2a", "δ2", "°", "Deklination δ2 des zweiten Sterns: Grad"},
                {"Dek2b", "δ2", "′", "Deklination δ2 des zweiten Sterns: Bogenminuten"},
                {"Dek2c", "δ2", "″", "Deklination δ2 des zweiten Sterns: Bogensekunden"},
                {"Ausgabe", "d", "LE", "Entfernung d der beiden Sterne in Längeneinheiten"},
            },
        .labels = {},
        .choice = {},
        .startButton = "Rechne",
        .clearButton = "Button1",
        .start = Start,
        .clearWrites = {},
    };
    page.clearWrites = ZeroInto(page.fields);
    return page;
}

} // namespace

const PageDescription& StarToStarPage() {
    static const PageDescription page = Description();
    return page;
}
