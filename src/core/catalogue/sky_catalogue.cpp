#include "catalogue/sky_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "catalogue/constellation_names.h"
#include "catalogue/star_designations.h"
#include "numeric/failures.h"
#include "numeric/utf8_text.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

constexpr std::string_view StarsHeader =
    "hr,flamsteed,bayer,bayer_index,constellation,right_ascension_h,declination_deg,magnitude,hd,"
    "sao,parallax_mas,parallax_error_mas,spectral_class";
constexpr std::size_t StarFields = 13;
// The nearest star's parallax is below 800 mas; Hipparcos' errors are below 100 mas.
constexpr double MostParallax = 1000.0;
constexpr double MostParallaxError = 1000.0;
// A star record holds 20 characters.
constexpr std::size_t MostSpectralClassLength = 20;
constexpr std::string_view LinesHeader = "constellation,right_ascension_1_h,declination_1_deg,"
                                         "right_ascension_2_h,declination_2_deg";

// A field in a message: at most 60 characters of it, shortened in the middle, its control
// characters escaped, so that a damaged file of one huge field still gives a short message.
constexpr std::size_t LongestQuotedField = 60;

std::string Quoted(std::string_view field) {
    return QuotedForMessage(ShortenedInTheMiddle(field, LongestQuotedField));
}

// Walks the lines of one data file after its header and names the file and the line in every
// failure. A line is split at its commas into at most `mostFields` fields: the last of them
// runs to the end of the line, commas and all.
class DataFile {
public:
    DataFile(const std::string& path, std::string_view header, std::size_t mostFields)
        : path_(path), mostFields_(mostFields) {
        try {
            text_ = ReadWholePlainFile(path);
        } catch (const Failure& failure) {
            throw Failure("Die Katalogdatei „" + path +
                          "“ kann nicht gelesen werden: " + failure.ShownMessage());
        }
        rest_ = text_;
        const bool found = NextLine();
        if (!found || line_ != header) {
            number_ = found ? number_ : 1;
            Fail("Die Kopfzeile fehlt");
        }
    }

    // At least as many as the lines still to come, so that a vector of them grows only once.
    std::size_t LinesLeft() const {
        return static_cast<std::size_t>(std::count(rest_.begin(), rest_.end(), '\n')) + 1;
    }

    // The next line that is not empty, split at its commas; false at the end.
    bool NextLine() {
        while (!rest_.empty()) {
            const std::size_t end = rest_.find('\n');
            line_ = rest_.substr(0, end);
            // The last line may lack its newline: `end` is then npos and everything left is
            // removed. npos + 1 would wrap to 0, remove nothing and give the same line again
            // without end.
            rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
            // Blank lines count too, so the number in a failure is the one a text editor shows.
            ++number_;
            // Must come before the test for emptiness: a blank line ending in CR LF would
            // otherwise count as a line with one field.
            if (line_.ends_with('\r')) {
                line_.remove_suffix(1);
            }
            if (!line_.empty()) {
                Split();
                return true;
            }
        }
        return false;
    }

    // The fields of the line, exactly `count` of them.
    const std::vector<std::string_view>& Fields(std::size_t count) {
        // The readers index the result without further checks; this test keeps those indices in
        // range.
        if (fields_.size() != count) {
            Fail(std::to_string(fields_.size()) + " Felder statt " + std::to_string(count));
        }
        return fields_;
    }

    // A whole number of at least `least`; an empty field is 0 where `emptyIsZero`.
    int WholeNumber(std::string_view field, int least, bool emptyIsZero) {
        if (field.empty() && emptyIsZero) {
            return 0;
        }
        int value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size() || value < least) {
            Fail(Quoted(field) + " ist keine passende ganze Zahl");
        }
        return value;
    }

    double Number(std::string_view field, double lowest, double highest) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) {
            Fail(Quoted(field) + " ist keine Zahl");
        }
        if (value < lowest || value > highest) {
            Fail(Quoted(field) + " liegt außerhalb des Bereichs");
        }
        return value;
    }

    SkyPosition Position(std::string_view rightAscension, std::string_view declination) {
        SkyPosition position{Number(rightAscension, 0.0, 24.0), Number(declination, -90.0, 90.0)};
        // 24 h and 0 h are the same direction; folding them keeps the right ascension below 24, as
        // SkyPosition promises.
        if (position.rightAscension == 24.0) {
            position.rightAscension = 0.0;
        }
        return position;
    }

    std::string Constellation(std::string_view field, bool emptyAllowed) {
        if (!(field.empty() && emptyAllowed) && FindConstellation(field) == nullptr) {
            Fail(Quoted(field) + " ist kein Sternbild");
        }
        return std::string(field);
    }

    // Both fields empty, or a parallax and its positive error.
    std::optional<Parallax> ParallaxOf(std::string_view parallax, std::string_view error) {
        if (parallax.empty() && error.empty()) {
            return std::nullopt;
        }
        if (parallax.empty() || error.empty()) {
            Fail("Parallaxe und Fehler nur zusammen");
        }
        Parallax value{Number(parallax, -MostParallax, MostParallax),
                       Number(error, 0.0, MostParallaxError)};
        if (value.error == 0.0) {
            Fail(Quoted(error) + " liegt außerhalb des Bereichs");
        }
        return value;
    }

    // Printable ASCII, as short as a star record's field.
    std::string SpectralClass(std::string_view field) {
        const bool printable =
            std::all_of(field.begin(), field.end(), [](char c) { return c >= ' ' && c <= '~'; });
        if (field.size() > MostSpectralClassLength || !printable) {
            Fail(Quoted(field) + " ist keine Spektralklasse");
        }
        return std::string(field);
    }

    std::string Bayer(std::string_view field) {
        if (!field.empty() && FindGreekLetter(field) == nullptr) {
            Fail(Quoted(field) + " ist kein griechischer Buchstabe");
        }
        return std::string(field);
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw Failure("Die Katalogdatei „" + path_ + "“ ist beschädigt: Zeile " +
                      std::to_string(number_) + ": " + what);
    }

private:
    void Split() {
        fields_.clear();
        std::string_view rest = line_;
        while (true) {
            const std::size_t comma =
                fields_.size() + 1 < mostFields_ ? rest.find(',') : std::string_view::npos;
            fields_.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) {
                return;
            }
            rest.remove_prefix(comma + 1);
        }
    }

    std::string path_;
    std::size_t mostFields_;
    // The views below point into this text, so it must not change after the constructor, and a
    // copied DataFile would still view the original's text.
    std::string text_;
    std::string_view rest_;
    std::string_view line_;
    std::vector<std::string_view> fields_;
    int number_ = 0;
};

} // namespace

std::vector<CatalogueStar> ReadCatalogueStars(const std::string& path) {
    DataFile file(path, StarsHeader, StarFields);
    std::vector<CatalogueStar> stars;
    stars.reserve(file.LinesLeft());
    while (file.NextLine()) {
        const std::vector<std::string_view>& field = file.Fields(StarFields);
        CatalogueStar star;
        // In ascending order, so that a star is found by its number.
        star.hr = file.WholeNumber(field[0], stars.empty() ? 1 : stars.back().hr + 1, false);
        star.flamsteed = file.WholeNumber(field[1], 1, true);
        star.bayer = file.Bayer(field[2]);
        star.bayerIndex = file.WholeNumber(field[3], 1, true);
        // A star with a designation belongs to a constellation.
        const bool designated = star.flamsteed != 0 || !star.bayer.empty();
        star.constellation = file.Constellation(field[4], !designated);
        star.position = file.Position(field[5], field[6]);
        star.magnitude = file.Number(field[7], -2.0, 10.0);
        star.hd = file.WholeNumber(field[8], 1, false);
        star.sao = file.WholeNumber(field[9], 1, true);
        star.parallax = file.ParallaxOf(field[10], field[11]);
        star.spectralClass = file.SpectralClass(field[12]);
        stars.push_back(std::move(star));
    }
    return stars;
}

std::vector<FigureLine> ReadFigureLines(const std::string& path) {
    DataFile file(path, LinesHeader, std::string_view::npos);
    std::vector<FigureLine> lines;
    while (file.NextLine()) {
        const std::vector<std::string_view>& field = file.Fields(5);
        lines.push_back({file.Constellation(field[0], false), file.Position(field[1], field[2]),
                         file.Position(field[3], field[4])});
    }
    return lines;
}

SkyCatalogue ReadSkyCatalogue(const std::string& folder) {
    // "data" and "data/" both give "data/"; an empty folder stays empty, so the bare file names
    // are opened relative to the working directory.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    return {ReadCatalogueStars(prefix + std::string(CatalogueStarsFileName)),
            ReadFigureLines(prefix + std::string(FigureLinesFileName))};
}
