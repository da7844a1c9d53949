/*
 * Builds the data of a rotating star chart in millimetres, without drawing it. MakePlanisphere
 * checks the request, sets up layout, projection and year scales, then lets DiscContents fill the
 * star disc and DrawMask the mask over it. Star and figure positions pass from J2000 through Epoch
 * to places of date and then through the projection to points; marks on the scales stay in polar
 * form, as chart hours and radii. StarsInWindow works on the finished chart by turning the disc's
 * points into the mask's frame and testing them against the horizon polygon.
 */
#include "planisphere/planisphere_chart.h"

#include <algorithm>
#include <cmath>

#include "catalogue/sky_background.h"
#include "catalogue/star_names.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "sky/sky_angles.h"
#include "sky/sky_frame.h"
#include "sky/sky_report.h"

namespace {

// The brightest stars are named on the disc, those with a German name down to this magnitude
// (the Pole Star among them).
constexpr double NamedStarLimit = 2.1;

// Lengths on A4 in millimetres, scaled with the paper.
struct Strokes {
    double minute = 1.0; // a 10-minute or one-day mark
    double half = 1.8;   // a half hour, or the 5th, 15th, 25th day
    double whole = 2.6;  // a full hour, or the 10th, 20th, 30th day

    // The length of the mark at `count` (minutes, or a day's number): whole on the multiples
    // of `wholeEvery`, half on those of `halfEvery`.
    double At(int count, int halfEvery, int wholeEvery) const {
        // The whole mark is tested first, since in the scales used here its multiples are
        // multiples of halfEvery too. With 5 and 10 for the days, the 20th gets whole, the 15th
        // half and the 17th minute.
        return count % wholeEvery == 0 ? whole : count % halfEvery == 0 ? half : minute;
    }
};
// The marks of the ring and of the clock: every 10 minutes, longer each half and whole hour.
constexpr int MarkMinutes = 10;
// The lengths stand in the order minute, half, whole, and are multiplied by the layout's scale
// where the ticks are made.
constexpr Strokes RaStrokes{1.0, 1.8, 2.6};
constexpr Strokes DayStrokes{1.3, 2.2, 3.0};
constexpr Strokes ClockStrokes{1.2, 2.0, 3.0};
constexpr double RaLabelOffset = 4.2;    // from the ring's inner edge
constexpr double DayNumberOffset = 4.7;  // from the date scale's inner edge
constexpr double MonthNameOffset = 8.9;  // likewise
constexpr double ClockLabelOffset = 5.2; // inwards from the mask's rim
constexpr double EclipticTickHalf = 1.1; // either side of the ecliptic
constexpr double EclipticLabelGap = 2.6; // from the ecliptic towards the centre
constexpr double LabelInsideRim = 3.0;   // a constellation's name this far inside the rim
constexpr int WindowPoints = 720;        // the horizon in steps of half a degree of azimuth
// One point per degree of azimuth. These rings are for drawing, while the finer window polygon
// also decides which stars count as visible.
constexpr int AltitudeCirclePoints = 360;

std::string AngleText(double degrees) {
    return FormatFixed(degrees, 15, 2, ',') + "°";
}

// The apparent places of date of J2000 positions, at the chart's epoch.
class Epoch {
public:
    // Keeps a reference to the frame, which has to outlive this object.
    explicit Epoch(const SkyFrame& frame) : frame_(frame) {}

    // Writes the position into the shared star_ and asks the frame for its apparent place.
    // Although const, it changes star_, so one Epoch must not be used from two threads at once.
    EquatorialPlace Of(double rightAscension, double declination) const {
        star_.rightAscension = rightAscension;
        star_.declination = declination;
        const ApparentPlace place = frame_.PlaceOf(star_);
        return {place.rightAscension, place.declination};
    }

private:
    const SkyFrame& frame_;
    mutable SkyObject star_;
};

// Fills the disc's lists, one group per method. The methods write to separate lists and don't
// depend on each other's order, but calling one twice would append its entries again.
class DiscContents {
public:
    // Scale and rim distance are copied here, so the chart's layout and place must be set before.
    // The chart and the epoch are held by reference and must stay in place while this object is
    // used.
    DiscContents(PlanisphereChart& chart, const Epoch& epoch)
        : chart_(chart), disc_(chart.disc), epoch_(epoch), s_(chart.layout.scale),
          rim_(RimPolarDistance(chart.place.latitude)) {}

    // The test is made in degrees from the pole in the disc's middle, with the rim included. At
    // latitude 50° the rim lies 130° from the pole, so declination −40° is just on the field and
    // −41° is off it.
    bool OnField(double declination) const {
        return PolarDistance(declination, chart_.projection.hemisphere) <= rim_;
    }

    ChartPoint At(const EquatorialPlace& place) const {
        return DiscPoint(chart_.projection, place.rightAscension, place.declination);
    }

    // Takes the stars down to and including the magnitude limit whose place of date, not of J2000,
    // lies on the field. Each DiscStar points into the catalogue, which must therefore outlive the
    // chart with its stars unmoved.
    void Stars(const SkyCatalogue& catalogue) {
        for (const CatalogueStar& star : catalogue.stars) {
            if (star.magnitude > chart_.magnitudeLimit) {
                continue;
            }
            const EquatorialPlace place =
                epoch_.Of(star.position.rightAscension, star.position.declination);
            if (!OnField(place.declination)) {
                continue;
            }
            disc_.stars.push_back(
                {At(place), star.magnitude, StarDotDiameter(star.magnitude) * s_, &star});
            const std::string_view name = GermanStarName(star.hr);
            if (!name.empty() && star.magnitude <= NamedStarLimit) {
                disc_.starNames.push_back({std::string(name), At(place)});
            }
        }
        // Larger magnitudes are fainter and come first, so that bright dots are drawn over them.
        // The stable sort leaves stars of equal magnitude in catalogue order, which keeps the
        // result the same from run to run.
        std::stable_sort(
            disc_.stars.begin(), disc_.stars.end(),
            [](const DiscStar& a, const DiscStar& b) { return a.magnitude > b.magnitude; });
    }

    void Constellations(const SkyCatalogue& catalogue) {
        const SkyBackground background = MakeSkyBackground(catalogue);
        for (const std::vector<SkyPosition>& piece : background.figurePieces) {
            std::vector<ChartPoint> points;
            bool anyOnField = false;
            for (const SkyPosition& position : piece) {
                const EquatorialPlace place =
                    epoch_.Of(position.rightAscension, position.declination);
                // A piece is kept whole as soon as one of its points is on the field. Its other
                // points may lie beyond the rim, so whoever draws the figures has to reckon with
                // lines that run past the field's edge.
                anyOnField = anyOnField || OnField(place.declination);
                points.push_back(At(place));
            }
            if (anyOnField) {
                disc_.figures.push_back(std::move(points));
            }
        }
        for (const ConstellationLabel& label : background.labels) {
            const EquatorialPlace place =
                epoch_.Of(label.position.rightAscension, label.position.declination);
            const ChartPoint at = At(place);
            // A name needs more room than a point, so its centre is measured in millimetres
            // against the field's radius less a margin, not with OnField.
            if (std::hypot(at.x, at.y) <= chart_.layout.fieldRadius - LabelInsideRim * s_) {
                disc_.constellations.push_back({std::string(label.name), at});
            }
        }
    }

    void Ecliptic() {
        const std::span<const ChartDay> days = chart_.scales.Days();
        // The last entry is the first day of the next year. It is left out because the path is
        // closed by joining its last point to its first.
        for (const ChartDay& day : days.first(days.size() - 1)) {
            disc_.ecliptic.push_back(At(day.sun));
            // The point is turned back into radius and hours so that the tick and the label can be
            // moved along the radius. The Sun's place is already apparent of date and doesn't go
            // through Epoch.
            const ChartPolar polar = PolarOf(chart_.projection, At(day.sun));
            if (day.date.day == 1) {
                disc_.eclipticTicks.push_back({polar.hours, polar.radius - EclipticTickHalf * s_,
                                               polar.radius + EclipticTickHalf * s_});
            } else if (day.date.day == 16) {
                disc_.eclipticMonths.push_back(
                    {std::string(GermanMonthAbbreviation(day.date.month)),
                     PointAt(chart_.projection, polar.radius - EclipticLabelGap * s_,
                             polar.hours)});
            }
        }
        // The equator is 90° from either pole, so this holds for both hemispheres. At latitude 50°
        // it is 90/130 of the field's radius.
        disc_.equatorRadius = RadiusOf(chart_.projection, 0.0);
    }

    void RightAscensionRing() {
        const double inner = chart_.layout.ringRadius;
        for (int minutes = 0; minutes < 24 * 60; minutes += MarkMinutes) {
            const double rightAscension = minutes / 60.0;
            const double length = RaStrokes.At(minutes, 30, 60);
            // Right ascension runs against the chart hours, as in DiscPoint, so that the ring
            // agrees with the stars: 6h stands at chart hour 18.
            const double hours = NormalizedHours(-rightAscension);
            disc_.raTicks.push_back({hours, inner, inner + length * s_});
            if (minutes % 60 == 0) {
                disc_.raLabels.push_back(
                    {std::to_string(minutes / 60) + "h", hours, inner + RaLabelOffset * s_});
            }
        }
    }

    // Places the days outwards from the mask's rim, where the clock ticks of DrawMask end from the
    // other side. The loop stops one entry early, because the last one serves as the end of 31
    // December.
    void DateScale() {
        const std::span<const ChartDay> days = chart_.scales.Days();
        const double inner = chart_.layout.maskRadius;
        double monthStart = days[0].dateMark;
        for (std::size_t i = 0; i + 1 < days.size(); ++i) {
            const ChartDay& day = days[i];
            const int number = day.date.day;
            // The mean is taken of the unwrapped marks and wrapped afterwards. Marks of 0,03 and
            // −0,0357 give −0,003, so 23,997; wrapped first, 0,03 and 23,9643 would give about 12,
            // the opposite side of the disc.
            const double middle = NormalizedHours((day.dateMark + days[i + 1].dateMark) / 2.0);
            const double length = DayStrokes.At(number, 5, 10);
            disc_.dateTicks.push_back({middle, inner, inner + length * s_});
            if (number % 5 == 0) {
                disc_.dayNumbers.push_back(
                    {std::to_string(number), middle, inner + DayNumberOffset * s_});
            }
            if (number == 1) {
                monthStart = day.dateMark;
                disc_.monthBounds.push_back(
                    {NormalizedHours(day.dateMark), inner, chart_.layout.ringRadius});
            }
            // The next day being a first makes this day the month's last, so the name goes midway
            // between the month's two bounds. The extra entry for 1 January closes December in the
            // same way.
            if (days[i + 1].date.day == 1) {
                const double monthEnd = days[i + 1].dateMark;
                disc_.monthNames.push_back({std::string(GermanMonthName(day.date.month)),
                                            NormalizedHours((monthStart + monthEnd) / 2.0),
                                            inner + MonthNameOffset * s_});
            }
        }
    }

    // The magnitude limit doesn't apply to these stars. The place of date decides whether one is
    // on the field, but the list of those left out gives the declination as it was passed in.
    void PupilStars(const std::vector<SkyObject>& stars) {
        for (const SkyObject& star : stars) {
            const EquatorialPlace place = epoch_.Of(star.rightAscension, star.declination);
            if (OnField(place.declination)) {
                disc_.pupilStars.push_back({star.name, At(place)});
            } else {
                disc_.offChart.push_back({star.name, star.declination});
            }
        }
    }

private:
    PlanisphereChart& chart_;
    PlanisphereDisc& disc_;
    const Epoch& epoch_;
    double s_;
    double rim_;
};

// The unit vector from the horizon's point at the azimuth away from the window.
ChartPoint OutwardAt(const PlanisphereChart& chart, double azimuth) {
    const double latitude = chart.place.latitude;
    // The direction of the horizon is taken from two points half a degree to either side, and a
    // quarter turn of it gives the normal.
    const ChartPoint before = MaskPoint(chart.projection, HorizonPoint(latitude, azimuth - 0.5));
    const ChartPoint after = MaskPoint(chart.projection, HorizonPoint(latitude, azimuth + 0.5));
    const ChartPoint at = MaskPoint(chart.projection, HorizonPoint(latitude, azimuth));
    const double length = std::hypot(after.x - before.x, after.y - before.y);
    ChartPoint normal{-(after.y - before.y) / length, (after.x - before.x) / length};
    // Which of the two normals points outwards depends on the hemisphere's handedness, so a point
    // 0,2 mm along it is tested and the normal reversed if that lies in the window. The window
    // must already be filled.
    if (IsInside(chart.mask.window, {at.x + normal.x * 0.2, at.y + normal.y * 0.2})) {
        normal = {-normal.x, -normal.y};
    }
    return normal;
}

// Fills the mask from the chart's place, projection, layout and scales, which must be complete by
// then.
void DrawMask(PlanisphereChart& chart, bool altitudeCircles) {
    PlanisphereMask& mask = chart.mask;
    const double latitude = chart.place.latitude;
    const double s = chart.layout.scale;
    const bool north = chart.projection.hemisphere == Hemisphere::North;
    // This comes first because OutwardAt tests its points against the window.
    mask.window = AltitudeCircle(chart.projection, latitude, 0.0, WindowPoints);
    for (int point = 0; point < 8; ++point) {
        const double azimuth = 45.0 * point;
        const ChartPoint on = MaskPoint(chart.projection, HorizonPoint(latitude, azimuth));
        mask.compass.push_back({std::string(CompassPoint(azimuth)), on, OutwardAt(chart, azimuth)});
    }
    mask.zenith = MaskPoint(chart.projection, ZenithPoint(latitude));
    if (altitudeCircles) {
        // Labelled where they cross the meridian below the zenith, on the side one faces.
        const double facing = north ? 180.0 : 0.0;
        for (const double altitude : PlanisphereAltitudeCircles) {
            AltitudeRing ring;
            ring.altitude = altitude;
            ring.points =
                AltitudeCircle(chart.projection, latitude, altitude, AltitudeCirclePoints);
            ring.label = {FormatFixed(altitude, 15, 0, ',') + "°",
                          MaskPoint(chart.projection, AltitudePoint(latitude, altitude, facing))};
            mask.altitudeCircles.push_back(std::move(ring));
        }
    }
    // The horizon's point below the pole: at latitude 50° it has declination 40° and lies 50° from
    // the centre, at hour angle 12.
    mask.bridgeEnd = MaskPoint(chart.projection, HorizonPoint(latitude, north ? 0.0 : 180.0));
    const double rim = chart.layout.maskRadius;
    for (int minutes = 0; minutes < 24 * 60; minutes += MarkMinutes) {
        const double clock = minutes / 60.0;
        const double length = ClockStrokes.At(minutes, 30, 60);
        const double hours = chart.scales.ClockMarkOf(clock);
        mask.clockTicks.push_back({hours, rim - length * s, rim});
        if (minutes % 60 == 0) {
            mask.clockHours.push_back(
                {std::to_string(minutes / 60), hours, rim - ClockLabelOffset * s});
        }
    }
}

} // namespace

// The floor takes effect only beyond about 5,2 mag, so a star at the faintest limit of 5 mag still
// gets 0,35 mm. Negative magnitudes give dots larger than 1,7 mm.
double StarDotDiameter(double magnitude) {
    return std::max(0.3, 1.7 - 0.27 * magnitude);
}

PlanisphereChart MakePlanisphere(const PlanisphereRequest& request, const TimeZone& zone,
                                 const SkyCatalogue& catalogue) {
    const Place& place = request.place;
    // Written as a negated comparison so that a latitude that is not a number is refused as well.
    if (!(std::fabs(place.latitude) >= LeastPlanisphereLatitude)) {
        throw Failure("Eine drehbare Sternkarte wird für Orte mindestens " +
                      FormatFixed(LeastPlanisphereLatitude, 15, 0, ',') +
                      "° nördlich oder südlich des Äquators gezeichnet, nicht für die Breite " +
                      AngleText(place.latitude));
    }
    // The comparison is exact, which works because 4, 4,5 and 5 have exact binary values. A limit
    // between them, such as 4,2, is refused.
    if (std::find(PlanisphereMagnitudeLimits.begin(), PlanisphereMagnitudeLimits.end(),
                  request.magnitudeLimit) == PlanisphereMagnitudeLimits.end()) {
        throw Failure("Die Grenzgröße der drehbaren Sternkarte ist 4, 4,5 oder 5 mag");
    }
    const PlanisphereLayout layout = LayoutFor(request.paper);
    // The epoch, the disc and the mask start empty, because the steps below need the chart's own
    // scales and projection. ChartYear raises its Failure for the year here, after the checks
    // above.
    PlanisphereChart chart{place,
                           request.year,
                           request.magnitudeLimit,
                           layout,
                           ProjectionFor(place.latitude, layout.fieldRadius),
                           ChartYear(place, ZoneClockOf(zone, request.year), request.year),
                           0.0,
                           {},
                           {}};
    // 00:00 on 2 July is the exact middle of a leap year and half a day before the middle of a
    // common one.
    chart.epoch = StandardTimeInstant(chart.scales.Clock(), {request.year, 7, 2}, 0.0);
    const SkyFrame frame(ObserverAt(place), InstantOfUtc(chart.epoch));
    const Epoch epoch(frame);
    DiscContents disc(chart, epoch);
    disc.Stars(catalogue);
    disc.Constellations(catalogue);
    disc.Ecliptic();
    disc.RightAscensionRing();
    disc.DateScale();
    disc.PupilStars(request.pupilStars);
    DrawMask(chart, request.altitudeCircles);
    return chart;
}

// The pointers lead into the chart's own star list, faintest first, and hold only as long as the
// chart and that list are unchanged.
std::vector<const DiscStar*> StarsInWindow(const PlanisphereChart& chart, const CivilDate& date,
                                           double clockHours) {
    const double turn = chart.scales.TurnAt(date, clockHours);
    std::vector<const DiscStar*> inside;
    for (const DiscStar& star : chart.disc.stars) {
        // The window stays fixed and the star is turned, which puts it at its hour angle in the
        // mask's frame.
        if (IsInside(chart.mask.window, TurnedDiscPoint(chart.projection, star.at, turn))) {
            inside.push_back(&star);
        }
    }
    return inside;
}
