// Plays random sequences of the star database window's commands (through the core's command
// functions, with plain fields) on a fixture file in memory and checks after each one: the file
// is a whole number of records; no record changes except the one the command is meant to write
// (appending, the record shown for change and delete), and that one as the command builds it;
// no exception but the I/O failure (and changing or deleting with no record shown) leaves a
// command. Some writes are stopped halfway by the system; the file must then be as before.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "database_test_window.h"
#include "stars/star_file_system.h"

namespace {

constexpr std::size_t kRecordSize = sizeof(StarRecord);

int NewMemoryFile() {
    const int handle = ::memfd_create("star-file", MFD_CLOEXEC);
    if (handle < 0) {
        std::abort();
    }
    return handle;
}

// The fixture file lives in memory and is opened by its name under /proc.
int FixtureHandle() {
    static const int handle = NewMemoryFile();
    return handle;
}

std::string FixtureName() {
    return "/proc/self/fd/" + std::to_string(FixtureHandle());
}

std::vector<unsigned char> FileBytes() {
    const off_t size = ::lseek(FixtureHandle(), 0, SEEK_END);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (size < 0 || ::pread(FixtureHandle(), bytes.data(), bytes.size(), 0) != size) {
        std::abort();
    }
    return bytes;
}

void SetFileBytes(const std::vector<unsigned char>& bytes) {
    if (::ftruncate(FixtureHandle(), 0) != 0 ||
        ::pwrite(FixtureHandle(), bytes.data(), bytes.size(), 0) !=
            static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
}

// A fault armed for a write that the command never reached must not meet a later one: two
// writes of one byte to a scratch file use up whatever is left of it.
void UseUpWriteFault() {
    static const int scratch = NewMemoryFile();
    const unsigned char byte = 0;
    star_file_system::WriteWholeAt(scratch, 0, &byte, 1);
    star_file_system::WriteWholeAt(scratch, 0, &byte, 1);
}

const char* const kNames[] = {"Sirius",
                              "Wega",
                              "",
                              "Deneb",
                              "Sirius",
                              "Ätna Stern",
                              "Zwanzig Zeichen lang",
                              "Mehr als zwanzig Zeichen lang"};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    const char* Name() { return kNames[Byte() % std::size(kNames)]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

[[noreturn]] void Fail(int step, const char* command, const std::string& what) {
    std::fprintf(stderr, "step %d, %s: %s\n", step, command, what.c_str());
    std::abort();
}

const unsigned char* RecordAt(const std::vector<unsigned char>& bytes, std::size_t record) {
    return bytes.data() + record * kRecordSize;
}

// The first record whose name is stored exactly as `name` would be, if any.
std::optional<std::size_t> FirstNamed(const std::vector<unsigned char>& bytes,
                                      const std::string& name) {
    RecordText wanted{};
    wanted.Set(name);
    if (!name.empty() && wanted.Get() != name) {
        return std::nullopt; // too long to be stored whole
    }
    for (std::size_t record = 0; record < bytes.size() / kRecordSize; ++record) {
        const unsigned char* name = RecordAt(bytes, record);
        const unsigned length = name[0] > RecordText::Capacity ? RecordText::Capacity : name[0];
        if (length == wanted.length && std::memcmp(name + 1, wanted.chars, length) == 0) {
            return record;
        }
    }
    return std::nullopt;
}

// What the fuzzer knows of the record the entry fields show: none, that one, or nothing
// (after a failure left it open).
struct Shown {
    bool known = true;
    std::optional<std::size_t> record;
};

bool IsBlanked(const unsigned char* record) {
    for (std::size_t text = 0; text < 8; ++text) {
        if (record[text * sizeof(RecordText)] != 0) {
            return false;
        }
    }
    return record[kRecordSize - 1] == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    // The fixture: up to seven records named from the list, most with a trailing text.
    std::vector<unsigned char> start;
    const int records = input.Byte() % 8;
    for (int i = 0; i < records; ++i) {
        StarRecord record{};
        record.name.Set(kNames[input.Byte() % std::size(kNames)]);
        record.distance.Set(std::to_string(i));
        record.northFlag = static_cast<unsigned char>(i % 2);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        start.insert(start.end(), bytes, bytes + kRecordSize);
    }
    SetFileBytes(start);
    TestWindow window;
    Shown shown;

    for (int step = 0; !input.Empty() && step < 48; ++step) {
        const std::vector<unsigned char> before = FileBytes();
        const std::size_t recordsBefore = before.size() / kRecordSize;
        const StarRecord currentBefore = window.database.CurrentStar;
        const std::vector<StarRecord> unwrittenBefore = window.database.UnwrittenStars;
        const std::int64_t position =
            window.database.StarFile.IsOpen() ? window.database.StarFile.RecordIndex() : -1;
        window.database.StarFile.TakeError();
        const std::uint8_t command = input.Byte();
        // The records this command may write: the record shown, or one appended.
        std::optional<std::size_t> mayWrite;
        bool mayAppend = false;
        bool mayEmpty = false;
        bool mayWriteAny = false;
        std::optional<std::size_t> willShow;
        bool showsUnknown = false;
        const char* name = "";
        bool faulted = false;
        if ((command & 0x80) != 0) {
            // The system stops the command's next write after a few bytes.
            star_file_system::InjectWriteFaultForTesting(input.Byte() % kRecordSize,
                                                         (command & 0x40) ? ENOSPC : EIO);
            faulted = true;
        }
        try {
            switch (command % 16) {
            case 0: {
                name = "Neue Datei anlegen";
                window.answerYes = (input.Byte() & 1) != 0;
                mayEmpty = true;
                const bool fixture = input.Byte() % 4 != 0;
                window.Create(fixture ? FixtureName() : "/zenitor-missing/x");
                if (fixture && recordsBefore > 0 && !window.answerYes) {
                    // After "Nein" nothing has changed.
                    willShow = shown.record;
                    showsUnknown = !shown.known;
                }
                break;
            }
            case 1:
            case 2:
                name = "bekannte Datei öffnen";
                window.Open(input.Byte() % 4 == 0 ? "/proc/self/fd/zenitor-missing"
                                                  : FixtureName());
                break;
            case 3:
                name = "Stern erfassen";
                window.name.SetText(input.Name());
                window.north.checked = (input.Byte() & 1) != 0;
                {
                    StarRecord entered{};
                    RecordFromTexts(window.Texts(), entered);
                    StoreEnteredStar(window.database, entered);
                }
                willShow = shown.record;
                showsUnknown = !shown.known;
                break;
            case 4:
                name = "DS in Datei schreiben";
                mayAppend = true;
                window.Append();
                break;
            case 5:
                name = "Dateiinhalt ausgeben";
                window.List();
                break;
            case 6:
                name = "Datei schließen";
                window.Close();
                break;
            case 7:
            case 8: {
                name = "DS suchen und ausgeben";
                const std::string searched = input.Name();
                window.Search(searched);
                willShow = FirstNamed(before, searched);
                break;
            }
            case 9:
                name = "geänderten DS speichern";
                mayWrite = shown.record;
                mayWriteAny = !shown.known;
                window.Save();
                willShow = window.database.ShownRecord ? shown.record : std::nullopt;
                showsUnknown = !shown.known;
                break;
            case 10:
                name = "gesuchten DS löschen";
                mayWrite = shown.record;
                mayWriteAny = !shown.known;
                window.searchedName.SetText(input.Name());
                window.Delete();
                willShow = shown.record;
                showsUnknown = !shown.known;
                break;
            case 11:
                name = ">";
                window.Next();
                willShow = position >= 0 && static_cast<std::size_t>(position) < recordsBefore
                               ? std::optional<std::size_t>(static_cast<std::size_t>(position))
                               : shown.record;
                showsUnknown = !shown.known && !willShow;
                break;
            case 12:
                name = "<";
                window.Previous();
                // At or behind the end "<" only steps back.
                willShow = position > 0 && static_cast<std::size_t>(position) < recordsBefore
                               ? std::optional<std::size_t>(static_cast<std::size_t>(position - 1))
                               : shown.record;
                showsUnknown = !shown.known && !willShow;
                break;
            case 13:
                name = "Leeren";
                {
                    DatabaseOutcome cleared;
                    ClearFields(cleared);
                    window.Apply(cleared);
                }
                willShow = shown.record;
                showsUnknown = !shown.known;
                break;
            default:
                name = "typing";
                window.name.SetText(input.Name());
                window.constellation.SetText(input.Name());
                window.north.checked = (input.Byte() & 1) != 0;
                willShow = shown.record;
                showsUnknown = !shown.known;
                break;
            }
            shown = {!showsUnknown, willShow};
        } catch (const IoFailure&) {
            shown = {false, std::nullopt};
        } catch (const NoRecordShownFailure&) {
            shown = {false, std::nullopt};
        } catch (const FieldFailure&) {
            // A text the record cannot hold as typed ("Mehr als zwanzig Zeichen lang"): nothing
            // is stored or written.
            shown = {false, std::nullopt};
        } catch (const std::exception& failure) {
            Fail(step, name, std::string("raised ") + failure.what());
        }
        if (faulted) {
            UseUpWriteFault();
        }
        if (std::getenv("ZENITOR_FUZZ_TRACE") != nullptr) {
            std::fprintf(stderr, "step %d: %s%s, shown %s\n", step, name,
                         faulted ? " (write stopped)" : "",
                         !shown.known   ? "unknown"
                         : shown.record ? std::to_string(*shown.record).c_str()
                                        : "none");
        }

        const std::vector<unsigned char> after = FileBytes();
        if (after.size() % kRecordSize != 0) {
            Fail(step, name, "the file is no whole number of records");
        }
        const std::size_t recordsAfter = after.size() / kRecordSize;
        if (mayEmpty && recordsAfter == 0) {
            continue;
        }
        // Appending writes the stars entered and not yet written, in order, or the current star
        // when none waits; a failure stops it after the whole records written before it.
        const std::vector<StarRecord> toAppend =
            unwrittenBefore.empty() ? std::vector<StarRecord>{currentBefore} : unwrittenBefore;
        const std::size_t mostRecords = recordsBefore + (mayAppend ? toAppend.size() : 0);
        if (recordsAfter < recordsBefore || recordsAfter > mostRecords) {
            Fail(step, name,
                 "the file holds " + std::to_string(recordsAfter) + " records, not " +
                     std::to_string(recordsBefore) + " to " + std::to_string(mostRecords));
        }
        const std::size_t appended = recordsAfter - recordsBefore;
        for (std::size_t record = 0; record < appended; ++record) {
            if (std::memcmp(RecordAt(after, recordsBefore + record), &toAppend[record],
                            kRecordSize) != 0) {
                Fail(step, name,
                     "record " + std::to_string(recordsBefore + record) +
                         " appended is not the star waiting to be written");
            }
        }
        if (mayAppend && !unwrittenBefore.empty()) {
            const std::size_t waiting = window.database.UnwrittenStars.size();
            if (waiting != toAppend.size() - appended ||
                (waiting > 0 && std::memcmp(window.database.UnwrittenStars.data(),
                                            &toAppend[appended], waiting * kRecordSize) != 0)) {
                Fail(step, name, "the stars still waiting are not those not written");
            }
        } else if (!mayAppend && window.database.UnwrittenStars.size() < unwrittenBefore.size()) {
            Fail(step, name, "stars waiting to be written were dropped");
        }
        std::optional<std::size_t> changed;
        for (std::size_t record = 0; record < recordsBefore; ++record) {
            if (std::memcmp(RecordAt(before, record), RecordAt(after, record), kRecordSize) == 0) {
                continue;
            }
            const bool allowed = mayWriteAny ? !changed : mayWrite == record;
            if (!allowed) {
                Fail(step, name, "record " + std::to_string(record) + " changed");
            }
            changed = record;
        }
        if (changed && command % 16 == 9 &&
            std::memcmp(RecordAt(after, *changed), &window.database.CurrentStar, kRecordSize) !=
                0) {
            Fail(step, name, "the record saved is not the one the fields build");
        }
        if (changed && command % 16 == 10 && !IsBlanked(RecordAt(after, *changed))) {
            Fail(step, name, "the record deleted is not blank");
        }
    }
    return 0;
}
