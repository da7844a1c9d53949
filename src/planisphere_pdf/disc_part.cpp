/*
 * Draws the sheet with the planisphere's turning disc: the star field, the scales round it and a
 * legend. DrawDisc moves the origin to the disc's centre, and the field and the scales are drawn
 * round {0, 0}; the legend moves it back and runs down the page. Within the field the order of
 * drawing is the order of layers, with the stars' names on top. Names are measured as boxes first,
 * so that the constellations' boxes serve both to draw their names and to keep the stars' names
 * off them.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QPainter>
#include <QPainterPath>

#include "charts/name_placement.h"
#include "planisphere_parts.h"

namespace {

// Type sizes in points and lengths in millimetres, on A4.
constexpr double ConstellationPoints = 5.5;
constexpr double StarNamePoints = 5.0;
constexpr double PupilStarPoints = 5.5;
constexpr double EclipticMonthPoints = 4.5;
constexpr double DayNumberPoints = 5.0;
constexpr double MonthNamePoints = 7.0;
constexpr double RaLabelPoints = 5.5;
constexpr double BodyPoints = 8.0;
// This length and the next three are multiplied by the layout's scale where they are used; the
// type sizes go to paper.Font as they stand.
constexpr double StarHalo = 0.25;         // the white ring round a dot
constexpr double PupilRingRadius = 1.3;   // round a pupil's star
constexpr double NamedDotBox = 1.6;       // the room a named star's dot takes
constexpr double NameGap = 0.4;           // between a point and its name
constexpr double ObstacleMagnitude = 4.0; // names keep off the dots of stars this bright

// The lines of the star field, as drawn there and in the legend.
Stroke EquatorStroke(double s) {
    return {0.2 * s, 60, {1, 2}};
}
Stroke FigureStroke(double s) {
    return {0.18 * s, 120, {}};
}
Stroke EclipticStroke(double s) {
    return {0.3 * s, 0, {6, 3}};
}
Stroke PupilRingStroke(double s) {
    return {0.3 * s, 0, {}};
}

// The box is kept by its left and top edges: 4 wide and 2 high round (10, 20) gives left 8 and top
// 19. CentreOf leads back to (10, 20).
Box CentredBox(const ChartPoint& centre, double width, double height) {
    return {centre.x - width / 2.0, centre.y - height / 2.0, width, height};
}

ChartPoint CentreOf(const Box& box) {
    return {box.left + box.width / 2.0, box.top + box.height / 2.0};
}

// Where the constellations' names go: centred on their figures' middles, or as little above or
// below as keeps them off the names placed before; where every such place is taken, at the
// middle all the same.
std::vector<Box> ConstellationBoxes(const PaperPainter& paper, const PlanisphereChart& chart) {
    // Must be the font DrawStarField writes these names with, or the boxes would not fit the drawn
    // texts.
    const QFont font = paper.Font(ConstellationPoints, false, true);
    const double height = paper.Height(font);
    std::vector<Box> boxes;
    for (const ChartLabel& label : chart.disc.constellations) {
        const Box middle = CentredBox(label.at, paper.Width(ToQString(label.text), font), height);
        Box chosen = middle;
        // Shifts in heights of the text, the nearest first: at a height of 2 mm the top moves by
        // 0, -1.6, 1.6, -3.2 and 3.2 mm until the box is free. Names placed earlier stay where
        // they are, so the order of the labels decides who gives way.
        for (const double shift : {0.0, -0.8, 0.8, -1.6, 1.6}) {
            Box moved = middle;
            moved.top += shift * height;
            if (std::none_of(boxes.begin(), boxes.end(),
                             [&](const Box& other) { return other.Overlaps(moved); })) {
                chosen = moved;
                break;
            }
        }
        // Pushed even when no place was free: DrawStarField pairs the boxes with the
        // constellations by index.
        boxes.push_back(chosen);
    }
    return boxes;
}

// The names of the pupils' stars and of the brightest stars, each beside its point over nothing
// else, or left out; the pupils' first.
void DrawStarNames(PaperPainter& paper, const PlanisphereChart& chart,
                   const std::vector<Box>& constellations) {
    // Works in rounds: all names are placed against the full set of obstacles, then the pupils'
    // names still without a place against a smaller set, and only then is anything drawn. The
    // vectors texts, names and placed share one index throughout.
    const PlanisphereDisc& disc = chart.disc;
    const double s = chart.layout.scale;
    const QFont pupilFont = paper.Font(PupilStarPoints, true);
    const QFont starFont = paper.Font(StarNamePoints);
    struct Name {
        QString text;
        // Points to one of the two fonts above, which therefore have to outlive texts.
        const QFont* font;
    };
    std::vector<Name> texts;
    std::vector<NameToPlace> names;
    // The room is the side of the square round the point that the name stands beside. At scale 1
    // it is 2.6 mm for a pupil's star, the width of its ring, and 1.6 mm for another named star.
    const auto add = [&](const std::string& text, const QFont& font, const ChartPoint& at,
                         double room) {
        const QString shown = ToQString(text);
        texts.push_back({shown, &font});
        names.push_back({CentredBox(at, room, room), paper.Width(shown, font), paper.Height(font),
                         NameGap * s});
    };
    // The pupils' stars have to come first: further down, an index below pupilStars.size() is what
    // marks a name as a pupil's.
    for (const PupilStarMark& star : disc.pupilStars) {
        add(star.name, pupilFont, star.at, 2.0 * PupilRingRadius * s);
    }
    for (const ChartLabel& star : disc.starNames) {
        add(star.text, starFont, star.at, NamedDotBox * s);
    }
    std::vector<Box> obstacles = constellations;
    const QFont monthFont = paper.Font(EclipticMonthPoints);
    for (const ChartLabel& month : disc.eclipticMonths) {
        const QString text = ToQString(month.text);
        obstacles.push_back(
            CentredBox(month.at, paper.Width(text, monthFont), paper.Height(monthFont)));
    }
    for (const DiscStar& star : disc.stars) {
        // A smaller magnitude is a brighter star: one of 4.0 still counts as an obstacle, one of
        // 4.1 does not, and a name may cover it.
        if (star.magnitude <= ObstacleMagnitude) {
            obstacles.push_back(CentredBox(star.at, star.diameter, star.diameter));
        }
    }
    // The square round the field, counted from the disc's centre: a radius of 80 gives -80 to 80
    // both ways.
    const double r = chart.layout.fieldRadius;
    const Box area{-r, -r, 2.0 * r, 2.0 * r};
    std::vector<std::optional<Box>> placed = PlaceNames(names, obstacles, area);
    // A pupil's star is always named: over the sky's dots and names if it must, then beside it
    // over anything but the other names.
    std::vector<NameToPlace> unplaced;
    // Leads from a place in unplaced back to the index in placed. With two pupils' stars and three
    // others, of which numbers 1 and 3 found no place, which holds only 1: number 3 is not a
    // pupil's, stays empty and is not drawn.
    std::vector<std::size_t> which;
    std::vector<Box> taken;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i]) {
            taken.push_back(*placed[i]);
        } else if (i < disc.pupilStars.size()) {
            unplaced.push_back(names[i]);
            which.push_back(i);
        }
    }
    // The rings of the pupils' stars stay obstacles in the second round, together with the names
    // already placed; the constellations, the months and the bright dots no longer count.
    for (const PupilStarMark& star : disc.pupilStars) {
        taken.push_back(CentredBox(star.at, 2.0 * PupilRingRadius * s, 2.0 * PupilRingRadius * s));
    }
    const std::vector<std::optional<Box>> second = PlaceNames(unplaced, taken, area);
    for (std::size_t k = 0; k < which.size(); ++k) {
        // Where the second round finds nothing either, the first of the places beside the star is
        // taken, so that no pupil's name stays empty.
        placed[which[k]] = second[k] ? *second[k] : PlacesBeside(unplaced[k])[0];
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i]) {
            paper.Text(CentreOf(*placed[i]), texts[i].text, *texts[i].font);
        }
    }
}

// Expects the origin at the disc's centre. Lines come first, then the names of months and
// constellations, then the dots, whose white rings set them off from what lies beneath, and last
// the pupils' rings and the stars' names.
void DrawStarField(PaperPainter& paper, const PlanisphereChart& chart) {
    const PlanisphereDisc& disc = chart.disc;
    const ChartProjection& projection = chart.projection;
    const double s = chart.layout.scale;
    QPainter& painter = paper.Painter();
    painter.save();
    QPainterPath field;
    field.addEllipse(paper.At({0, 0}), paper.Dots(chart.layout.fieldRadius),
                     paper.Dots(chart.layout.fieldRadius));
    // Cuts everything up to restore at the field's edge, such as figures that run beyond it.
    painter.setClipPath(field);
    paper.Circle({0, 0}, disc.equatorRadius, EquatorStroke(s));
    for (const std::vector<ChartPoint>& figure : disc.figures) {
        paper.Polyline(figure, false, FigureStroke(s));
    }
    paper.Polyline(disc.ecliptic, true, EclipticStroke(s));
    for (const RimTick& tick : disc.eclipticTicks) {
        paper.Tick(projection, tick, {0.25 * s, 0, {}});
    }
    const QFont monthFont = paper.Font(EclipticMonthPoints);
    for (const ChartLabel& month : disc.eclipticMonths) {
        paper.Text(month.at, ToQString(month.text), monthFont);
    }
    const QFont constellationFont = paper.Font(ConstellationPoints, false, true);
    const std::vector<Box> constellations = ConstellationBoxes(paper, chart);
    for (std::size_t i = 0; i < constellations.size(); ++i) {
        paper.Text(CentreOf(constellations[i]), ToQString(disc.constellations[i].text),
                   constellationFont, 70);
    }
    for (const DiscStar& star : disc.stars) {
        paper.Dot(star.at, star.diameter, StarHalo * s);
    }
    for (const PupilStarMark& star : disc.pupilStars) {
        paper.Circle(star.at, PupilRingRadius * s, PupilRingStroke(s));
    }
    DrawStarNames(paper, chart, constellations);
    painter.restore();
    // Drawn after restore: the clip has the same radius and would cut away the outer half of this
    // line.
    paper.Circle({0, 0}, chart.layout.fieldRadius, {0.2 * s, 0, {}});
}

// Also counts from the disc's centre, and runs after DrawStarField has lifted its clip, which
// would hide whatever lies outside the field.
void DrawScales(PaperPainter& paper, const PlanisphereChart& chart) {
    const PlanisphereDisc& disc = chart.disc;
    const ChartProjection& projection = chart.projection;
    const double s = chart.layout.scale;
    const Stroke tick{0.2 * s, 0, {}};
    paper.Circle({0, 0}, chart.layout.maskRadius, {0.25 * s, 0, {}});
    for (const RimTick& day : disc.dateTicks) {
        paper.Tick(projection, day, tick);
    }
    // Drawn over the day ticks and half as wide again, 0.3 to 0.2 mm at scale 1, so that the
    // bounds of the months stand out.
    for (const RimTick& bound : disc.monthBounds) {
        paper.Tick(projection, bound, {0.3 * s, 0, {}});
    }
    const QFont dayFont = paper.Font(DayNumberPoints);
    for (const RimLabel& number : disc.dayNumbers) {
        paper.RimText(projection, number, dayFont);
    }
    const QFont monthFont = paper.Font(MonthNamePoints, true);
    for (const RimLabel& month : disc.monthNames) {
        paper.RimText(projection, month, monthFont);
    }
    paper.Circle({0, 0}, chart.layout.ringRadius, {0.25 * s, 0, {}});
    for (const RimTick& ra : disc.raTicks) {
        paper.Tick(projection, ra, tick);
    }
    const QFont raFont = paper.Font(RaLabelPoints);
    for (const RimLabel& hour : disc.raLabels) {
        paper.RimText(projection, hour, raFont);
    }
}

// The dots of the magnitudes, the lines and the marks, and the pupils' stars the disc cannot
// show.
void DrawLegend(PaperPainter& paper, const PlanisphereChart& chart, const PlanisphereTexts& texts) {
    const PlanisphereLayout& layout = chart.layout;
    const double s = layout.scale;
    // The margin and discTextTop are measured on the page, so the origin has to leave the disc's
    // centre first. From here on top is the upper edge of the next line and grows down the page.
    paper.SetOrigin({0, 0});
    const QFont body = paper.Font(BodyPoints);
    const double left = layout.margin;
    const double width = layout.pageWidth - 2.0 * layout.margin;
    double top = layout.discTextTop;
    const double line = paper.Height(body);
    // "Helligkeit:" and a dot for each whole magnitude down to the limit.
    const QString brightness = QStringLiteral("Helligkeit:");
    paper.Paragraph({left, top}, width, brightness, body);
    double x = left + paper.Width(brightness, body) + 2.0 * s;
    // The cast drops the fraction: a limit of 4.5 gives the five dots from 0 to 4.
    for (int magnitude = 0; magnitude <= static_cast<int>(chart.magnitudeLimit); ++magnitude) {
        const double diameter = StarDotDiameter(magnitude) * s;
        // x is the left edge of the dot, hence the half diameter. At scale 1 a dot 2 mm wide at x
        // = 40 has its centre at 41, and its label starts at 43.
        paper.Dot({x + diameter / 2.0, top + line / 2.0}, diameter, StarHalo * s);
        x += diameter + 1.0 * s;
        const QString label = QStringLiteral("%1 mag").arg(magnitude);
        paper.Paragraph({x, top}, width, label, body);
        x += paper.Width(label, body) + 3.0 * s;
    }
    top += line * 1.4;
    // Each line with its sample before it.
    const double sample = 8.0 * s;
    for (const LegendEntry& entry : texts.legend) {
        // The sample is centred on the first line of its text, even when the text wraps.
        const ChartPoint middle{left + sample / 2.0, top + line / 2.0};
        switch (entry.mark) {
        case LegendMark::Ecliptic:
        case LegendMark::Equator:
        case LegendMark::Figure: {
            const Stroke stroke = entry.mark == LegendMark::Ecliptic  ? EclipticStroke(s)
                                  : entry.mark == LegendMark::Equator ? EquatorStroke(s)
                                                                      : FigureStroke(s);
            paper.Line({left, middle.y}, {left + sample, middle.y}, stroke);
            break;
        }
        case LegendMark::PupilStar:
            paper.Circle(middle, PupilRingRadius * s, PupilRingStroke(s));
            break;
        }
        // Paragraph returns the height it used, so an entry that wraps pushes the following ones
        // down. The text gives up the sample's 8 mm and a gap of 2 mm: a width of 170 leaves 160
        // at scale 1.
        top += paper.Paragraph({left + sample + 2.0 * s, top}, width - sample - 2.0 * s,
                               ToQString(entry.text), body);
    }
    top += line * 0.4;
    // Without such stars neither the paragraph nor its gap takes up room, and the instruction
    // moves up.
    if (!texts.offChart.empty()) {
        top += paper.Paragraph({left, top}, width, ToQString(texts.offChart),
                               paper.Font(BodyPoints, true));
        top += line * 0.4;
    }
    paper.Paragraph({left, top}, width, ToQString(texts.instruction), body);
}

} // namespace

// The origin has to be set before DrawStarField and DrawScales, and DrawLegend comes last because
// it moves the origin away again.
void DrawDisc(PaperPainter& paper, const PlanisphereChart& chart, const PlanisphereTexts& texts) {
    const PlanisphereLayout& layout = chart.layout;
    DrawHeading(paper, layout, texts.title + " – Sternscheibe", texts.placeLine);
    paper.SetOrigin(layout.discCentre);
    DrawStarField(paper, chart);
    DrawScales(paper, chart);
    DrawCutCircle(paper, layout.discRadius, layout.scale);
    DrawRivetMark(paper, layout);
    DrawLegend(paper, chart, texts);
}
