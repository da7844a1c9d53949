// Helpers of the star file tests: a temporary folder of their own, files of given bytes, and
// records that tell apart.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "stars/star_record.h"

// Owns a folder with a unique name and removes it with its content at the end. It cannot be
// copied, as two owners would remove the same folder.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zenitor-stars-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer; only
        // afterwards does the pattern hold the real path.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // A test may have taken rights away from the folder itself, which would stop its removal.
        // Errors are ignored because a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The names of a folder's entries, hidden ones too, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The system lists entries in no fixed order; sorted, they can be compared with a list.
    std::sort(names.begin(), names.end());
    return names;
}

// Creates the file or replaces its content. The stream closes on return, so the bytes are there
// for the next opening.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A record whose every field tells which star it is.
inline StarRecord NumberedStar(int number) {
    // Starts zeroed, so unused characters are equal in two records of the same number and their
    // bytes can be compared. Number 4 gives "Stern 4", "4,5", "40" and "ja".
    StarRecord record{};
    const std::string tag = std::to_string(number);
    record.name.Set("Stern " + tag);
    record.constellation.Set("Bild " + tag);
    record.spectralClass.Set("K" + tag);
    record.rightAscension.Set(tag + ",5");
    record.declination.Set("-" + tag);
    record.magnitude.Set("1," + tag);
    record.distance.Set(tag + "0");
    record.SetNorth(number % 2 == 0);
    return record;
}

inline std::string BytesOf(const StarRecord& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// RecordsBytes(5, 4) holds stars 5 to 8, 676 bytes; a count of 0 gives an empty string.
inline std::string RecordsBytes(int first, int count) {
    std::string bytes;
    for (int i = first; i < first + count; ++i) {
        bytes += BytesOf(NumberedStar(i));
    }
    return bytes;
}
