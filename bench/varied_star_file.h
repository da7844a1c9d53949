// A star file of many stars whose texts come in varied forms (decimal and sexagesimal
// coordinates, both separators, ranges of spectral classes, some stars that cannot be placed),
// in the temporary folder and removed again at the end. Shared by the star diagram benchmarks.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "stars/star_file.h"

inline StarRecord VariedStar(int number) {
    static const char* const Classes[] = {"A1V", "K1,5III", "M1-2Ia-Iab", "F5IV-V",
                                          "G2V", "B8Ia",    "O9,5V",      "K5III"};
    static const char* const Ascensions[] = {"6,75", "14h15m40s", "18 36 56", "5:55:10,3"};
    static const char* const Declinations[] = {"-16,72", "+19°10'57\"", "-60 50 2", "7.41"};
    StarRecord record{};
    record.name.Set("Stern " + std::to_string(number));
    record.constellation.Set("Orion");
    record.spectralClass.Set(number % 97 == 0 ? "Q" : Classes[number % 8]);
    record.rightAscension.Set(Ascensions[number % 4]);
    record.declination.Set(Declinations[(number / 4) % 4]);
    record.magnitude.Set(std::to_string(number % 7) + ",25");
    record.distance.Set(number % 101 == 0 ? "0" : std::to_string(1 + number % 500) + ".5");
    record.SetNorth(number % 2 == 0);
    return record;
}

// A star that neither chart can place: its right ascension and its spectral class do not read.
inline StarRecord UnplaceableStar(int number) {
    StarRecord record = VariedStar(number);
    record.rightAscension.Set("?");
    record.spectralClass.Set("Q");
    return record;
}

class VariedStarFile {
public:
    explicit VariedStarFile(int stars, const std::string& suffix = {},
                            StarRecord (*star)(int) = VariedStar) {
        path_ = (std::filesystem::temp_directory_path() /
                 ("zenitor-charts-bench-" + std::to_string(::getpid()) + suffix + ".dat"))
                    .string();
        StarFile file;
        file.BindName(path_);
        Checked(file, [&] { file.CreateEmpty(); });
        for (int number = 0; number < stars; ++number) {
            Checked(file, [&] { file.WriteNext(star(number)); });
        }
        Checked(file, [&] { file.CloseStarFile(); });
    }
    ~VariedStarFile() { std::filesystem::remove(path_); }
    VariedStarFile(const VariedStarFile&) = delete;
    VariedStarFile& operator=(const VariedStarFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
