// Builds the example star file from its readable table: one star a line, the fields separated
// by ";" (the numbers hold decimal commas), a header line first, the last field "ja" or "nein".
//
//     make_example_file sterne.csv sterne.txt
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "stars/star_file.h"
#include "stars/windows1252.h"

namespace {

constexpr std::size_t Columns = 8;

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, ';')) {
        fields.push_back(field);
    }
    return fields;
}

// The record of one line; throws when a text does not fit the record whole.
StarRecord RecordOf(const std::vector<std::string>& fields) {
    if (fields.size() != Columns) {
        throw std::runtime_error("expected " + std::to_string(Columns) + " fields");
    }
    for (std::size_t i = 0; i + 1 < Columns; ++i) {
        const std::string stored = Utf8ToWindows1252(fields[i]);
        if (stored.size() > RecordText::Capacity || Windows1252ToUtf8(stored) != fields[i]) {
            throw std::runtime_error("\"" + fields[i] + "\" does not fit a record text");
        }
    }
    const std::string& north = fields[7];
    if (north != "ja" && north != "nein") {
        throw std::runtime_error("the last field is \"ja\" or \"nein\"");
    }
    if ((north == "ja") == (fields[4].rfind('-', 0) == 0)) {
        throw std::runtime_error("the northern sky holds the declinations from 0 up");
    }
    StarRecord record{};
    RecordText* texts[] = {&record.name,           &record.constellation, &record.spectralClass,
                           &record.rightAscension, &record.declination,   &record.magnitude,
                           &record.distance};
    for (std::size_t i = 0; i + 1 < Columns; ++i) {
        texts[i]->Set(fields[i]);
    }
    record.SetNorth(north == "ja");
    return record;
}

void Build(const std::string& tablePath, const std::string& starFilePath) {
    std::ifstream table(tablePath);
    if (!table) {
        throw std::runtime_error("cannot read " + tablePath);
    }
    StarFile file;
    file.BindName(starFilePath);
    Checked(file, [&] { file.CreateEmpty(); });
    std::string line;
    std::getline(table, line); // the header
    for (int number = 2; std::getline(table, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        try {
            const StarRecord record = RecordOf(Split(line));
            Checked(file, [&] { file.WriteNext(record); });
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(tablePath + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    Checked(file, [&] { file.CloseStarFile(); });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_example_file TABLE.csv STARFILE\n";
        return 2;
    }
    // Built under a temporary name first, so that a failure never leaves half a file.
    const std::string target = argv[2];
    const std::string building = target + ".building";
    try {
        Build(argv[1], building);
        std::filesystem::rename(building, target);
    } catch (const std::exception& e) {
        std::filesystem::remove(building);
        std::cerr << "make_example_file: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
