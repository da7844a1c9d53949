// Types random texts into the fields of a random calculator page (the core's page structs over
// plain fields) and presses "Start" or the clearing button. Checks: no crash; no written text
// reads "nan" or "inf", and none written by "Start" is empty; every exception is one of the
// four failures; every field is read before the first result is written; a field that cannot
// be read fails with the message quoting its text, and by then the page has written nothing but
// the "0" of the empty-to-zero rule into empty fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/extended.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "pages/conversions.h"
#include "pages/distances.h"
#include "pages/laws.h"

namespace {

// One event on a field: it was read, or written with a text.
struct Event {
    std::size_t field;
    bool write;
    std::string text;   // the text read or written
    std::string before; // for a write, the text it replaced
};

class LoggingField : public Field {
public:
    LoggingField(std::size_t index, std::vector<Event>& log, std::string text)
        : index_(index), log_(&log), text_(std::move(text)) {}
    std::string Name() const override { return "Field" + std::to_string(index_); }
    std::string Text() const override {
        log_->push_back({index_, false, text_, {}});
        return text_;
    }
    void SetText(const std::string& text) override {
        log_->push_back({index_, true, text, text_});
        text_ = text;
    }

private:
    std::size_t index_;
    std::vector<Event>* log_;
    std::string text_;
};

class FixedChoice : public Choice {
public:
    int ItemIndex() const override { return index; }
    int index = -1;
};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // A text for a field: mostly numbers as a user types them, sometimes anything.
    std::string Text() {
        static constexpr std::string_view kWhole[] = {
            "",           "",      "0",      "1",        "-1",  "2,5",  "2.5", "1E308", "-1E308",
            "1E-400",     "1E400", "0,0001", "   ",      "abc", "90",   "180", "-90",   "360",
            "6,6743E-11", "1E200", "1E-200", "4,9E-324", "12",  "59,9", "31",  "-0"};
        static constexpr std::string_view kPieces[] = {
            "0", "1", "2", "3", "5",  "7",   "9",   "00",   ",",    ".",     "E",
            "e", "-", "+", " ", "E3", "E-3", "E99", "E-99", "E300", "E-300", "x"};
        const std::uint8_t kind = Byte();
        if (kind < 160) {
            return std::string(kWhole[kind % std::size(kWhole)]);
        }
        std::string text;
        for (int pieces = kind % 6 + 1; pieces > 0; --pieces) {
            text += kPieces[Byte() % std::size(kPieces)];
        }
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A page over N logging fields, built in the order of its members, with its two buttons.
template <std::size_t N> struct Fields {
    template <std::size_t... I>
    static std::array<LoggingField, N> Make(std::vector<Event>& log, Input& input,
                                            std::index_sequence<I...>) {
        return {LoggingField(I, log, ((void)I, input.Text()))...};
    }
    Fields(std::vector<Event>& log, Input& input)
        : fields(Make(log, input, std::make_index_sequence<N>{})) {}
    template <class Page, std::size_t... I> Page PageOf(std::index_sequence<I...>) {
        return Page{fields[I]...};
    }
    template <class Page> Page PageOf() { return PageOf<Page>(std::make_index_sequence<N>{}); }
    std::array<LoggingField, N> fields;
};

template <class Page, std::size_t N, class Start, class Clear>
void RunPage(std::vector<Event>& log, Input& input, bool start, char separator, Start onStart,
             Clear onClear) {
    Fields<N> fields(log, input);
    Page page = fields.template PageOf<Page>();
    if (start) {
        onStart(page, separator);
    } else {
        onClear(page);
    }
}

#define PAGE(Type, count, startHandler, clearHandler)                                              \
    [](std::vector<Event>& log, Input& input, bool start, char separator) {                        \
        RunPage<Type, count>(                                                                      \
            log, input, start, separator, [](Type& page, char s) { page.startHandler(s); },        \
            [](Type& page) { page.clearHandler(); });                                              \
    }

using PageRunner = void (*)(std::vector<Event>&, Input&, bool, char);

// The temperature page has a choice besides its fields and no clearing button.
void RunTemperaturePage(std::vector<Event>& log, Input& input, bool, char separator) {
    static FixedChoice choice;
    choice.index = static_cast<int>(input.Byte() % 8) - 1;
    Fields<3> fields(log, input);
    TemperaturePage page{choice, fields.fields[0], fields.fields[1], fields.fields[2]};
    page.Button21Click(separator);
}

const PageRunner kPages[] = {
    RunTemperaturePage,
    PAGE(AnglePage, 9, Button19Click, Button20Click),
    PAGE(TimeMeasuresPage, 9, Button18Click, Button17Click),
    PAGE(EquationOfTimePage, 13, Button22Click, Button23Click),
    PAGE(TrigonometricPage, 4, Button16Click, Button15Click),
    PAGE(OnlyDistancePage, 3, Button14Click, Button13Click),
    PAGE(OnlyModulusPage, 3, Button12Click, Button11Click),
    PAGE(BothMagnitudesPage, 5, Button8Click, Button7Click),
    PAGE(ApparentAndModulusPage, 5, Button6Click, Button5Click),
    PAGE(AbsoluteAndModulusPage, 5, Button10Click, Button9Click),
    PAGE(DistanceAndApparentPage, 5, Button4Click, Button3Click),
    PAGE(DistanceAndAbsolutePage, 5, RechnungClick, Button2Click),
    PAGE(StarToStarPage, 15, RechneClick, Button1Click),
    PAGE(KeplerPage, 4, Button24Click, Button25Click),
    PAGE(GravitationPage, 4, Button26Click, Button27Click),
    PAGE(GravitationalAccelerationPage, 3, Button28Click, Button29Click),
};

[[noreturn]] void Fail(std::size_t page, const std::string& what) {
    std::fprintf(stderr, "page %zu: %s\n", page, what.c_str());
    std::abort();
}

bool ReadsAsNoNumber(const std::string& text) {
    for (const std::string_view bad : {"nan", "NAN", "inf", "INF", "NaN", "Inf"}) {
        if (text.find(bad) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Whether reading this text as a held double fails.
bool ReadingFails(const std::string& text, char separator) {
    try {
        HoldAsDouble(ParseNumber(text, separator));
        return false;
    } catch (const Failure&) {
        return true;
    }
}

// After a failure in reading a field: the failing read is the last read, its text is the one the
// failure quotes, and the page has written nothing but "0" into fields that were empty.
void CheckReadFailure(std::size_t page, const std::vector<Event>& log, char separator,
                      const Failure& failure, bool invalidNumber) {
    const Event* lastRead = nullptr;
    for (const Event& event : log) {
        if (!event.write) {
            lastRead = &event;
        }
    }
    if (lastRead == nullptr || !ReadingFails(lastRead->text, separator)) {
        if (invalidNumber) {
            Fail(page,
                 std::string("invalid number failure without a field to blame: ") + failure.what());
        }
        return; // an overflow in a computation
    }
    if (invalidNumber) {
        const std::string expected = "'" + lastRead->text + "' ist kein gültiger Gleitkommawert";
        if (expected.substr(0, expected.find('\0')) != failure.what()) {
            Fail(page, std::string("the failure quotes another text: ") + failure.what());
        }
    }
    for (const Event& event : log) {
        if (event.write && !(event.text == "0" && event.before.empty())) {
            Fail(page, "field " + std::to_string(event.field) + " written with \"" + event.text +
                           "\" before reading failed in field " + std::to_string(lastRead->field));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::size_t page = input.Byte() % std::size(kPages);
    const std::uint8_t press = input.Byte();
    const bool start = press % 4 != 0;
    const char separator = press & 0x80 ? '.' : ',';
    std::vector<Event> log;
    try {
        kPages[page](log, input, start, separator);
    } catch (const InvalidNumberFailure& failure) {
        CheckReadFailure(page, log, separator, failure, true);
    } catch (const OverflowFailure& failure) {
        CheckReadFailure(page, log, separator, failure, false);
    } catch (const ZeroDivideFailure&) {
    } catch (const InvalidOperationFailure&) {
    } catch (const std::exception& failure) {
        Fail(page, std::string("raised ") + failure.what());
    }
    // Every field is read before the first result is written: the empty-to-zero rule writes
    // "0" into empty fields before any reading, everything else comes after the last read.
    const Event* firstResult = nullptr;
    for (const Event& event : log) {
        const bool zeroRule = event.write && event.text == "0" && event.before.empty();
        if (event.write && !zeroRule && firstResult == nullptr) {
            firstResult = &event;
        }
        if (!event.write && firstResult != nullptr) {
            Fail(page, "field " + std::to_string(event.field) + " read after field " +
                           std::to_string(firstResult->field) + " was written with \"" +
                           firstResult->text + "\"");
        }
    }
    for (const Event& event : log) {
        if (event.write && ReadsAsNoNumber(event.text)) {
            Fail(page,
                 "field " + std::to_string(event.field) + " written with \"" + event.text + "\"");
        }
        if (event.write && start && event.text.empty()) {
            Fail(page, "field " + std::to_string(event.field) + " written empty");
        }
    }
    return 0;
}
