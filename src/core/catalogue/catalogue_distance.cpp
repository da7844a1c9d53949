/*
 * Turns a star's parallax into a distance in parsecs, with the bounds its error allows, and words
 * it in German. DistanceOf alone decides whether there is a distance; DistanceStatement chooses
 * its sentence by the state that DistanceOf returns.
 */
#include "catalogue/catalogue_distance.h"

#include "numeric/numbers.h"

namespace {

constexpr double MilliarcsecondsParsecs = 1000.0; // r in pc = 1000 / p in mas
constexpr int DistanceDigits = 4;
constexpr int AllDigits = 15;

} // namespace

CatalogueDistance DistanceOf(const CatalogueStar& star) {
    CatalogueDistance distance;
    if (!star.parallax) {
        return distance;
    }
    const Parallax& parallax = *star.parallax;
    // Keeps zero out of the divisions below and p - error at no less than half of p, so the
    // farthest distance stays positive. 0.52 ± 0.61 mas fails, as 0.61 > 0.26.
    if (parallax.milliarcseconds <= 0.0 ||
        parallax.error > MostRelativeParallaxError * parallax.milliarcseconds) {
        distance.state = CatalogueDistance::State::Uncertain;
        return distance;
    }
    distance.state = CatalogueDistance::State::Known;
    distance.parsecs = MilliarcsecondsParsecs / parallax.milliarcseconds;
    // The larger parallax gives the nearer bound: 6.55 ± 0.83 mas gives 1000 / 7.38 = 135.5 to
    // 1000 / 5.72 = 174.8 pc.
    distance.nearest = MilliarcsecondsParsecs / (parallax.milliarcseconds + parallax.error);
    distance.farthest = MilliarcsecondsParsecs / (parallax.milliarcseconds - parallax.error);
    return distance;
}

std::string DistanceText(double parsecs, char separator) {
    return FormatGeneral(parsecs, DistanceDigits, separator);
}

std::string ParallaxText(const Parallax& parallax, char separator) {
    return FormatGeneral(parallax.milliarcseconds, AllDigits, separator) + " ± " +
           FormatGeneral(parallax.error, AllDigits, separator) + " mas";
}

std::string DistanceStatement(const CatalogueStar& star, char separator) {
    const CatalogueDistance distance = DistanceOf(star);
    switch (distance.state) {
    case CatalogueDistance::State::Known:
        return "Entfernung " + DistanceText(distance.parsecs, separator) + " pc";
    case CatalogueDistance::State::Uncertain:
        // DistanceOf sets Uncertain only after it has found a parallax, so the dereference holds.
        return "Entfernung unsicher (Parallaxe " + ParallaxText(*star.parallax, separator) + ")";
    case CatalogueDistance::State::NoParallax:
        break;
    }
    return "Entfernung unbekannt: keine Parallaxe im Katalog";
}
