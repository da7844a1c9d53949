// Types random texts into the fields of a random calculator page (the page's one function) and
// presses "Start" or the clearing button. Checks: no crash; no written text reads "nan" or "inf",
// and none written by "Start" is empty; no exception escapes; a failure names the field whose
// text cannot be read, quoting its text, and only such a field.
//
// The fuzzer also knows, from its own tables below, the order in which each page writes: the
// "0" of the empty-to-zero rule into each empty input, then the results of the steps the given
// values (or the chosen item) lead to. A press that succeeds writes exactly those results; a
// press that fails in a computation writes them up to a result that can fail that way, and
// nothing more; one that fails in reading writes no result; clearing writes "0" into every field
// in page order (an empty text into the labels of the equation of time).
//
// The pages laid out from their descriptions follow another rule: an empty field is not given.
// Too little given writes one text, into the message line, and nothing else; otherwise the first
// write empties the message line, then come the defaults of empty fields (Hubble's H₀) and the
// results; a page may refuse values beyond its limits in its message line alone. Clearing
// empties every field and label.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/extended.h"
#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "pages/page_list.h"

namespace {

// A text written into one of the page's controls (a field or a label), by its index in the
// page's write-order table.
struct Event {
    std::size_t field;
    std::string text;
};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // A text for a field: mostly numbers as a user types them, sometimes anything. "1535" is a
    // distance modulus whose parsecs still fit a double and whose light years do not.
    std::string Text() {
        static constexpr std::string_view kWhole[] = {
            "",           "",      "0",      "1",        "-1",  "2,5",  "2.5", "1E308", "-1E308",
            "1E-400",     "1E400", "0,0001", "   ",      "abc", "90",   "180", "-90",   "360",
            "6,6743E-11", "1E200", "1E-200", "4,9E-324", "12",  "59,9", "31",  "-0",    "1535"};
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

// One press of a button on a page: what the fields held before, and every write.
struct Press {
    Input& input;
    bool start;
    char separator;
    int choice = -1; // the item chosen in the page's radio group, if it has one
    std::vector<std::string> initial = {}; // the field texts typed, in page order
    std::vector<Event> log = {};
};

// The ways a calculation step can fail, as a set.
enum FailureSet : unsigned {
    kNoFailure = 0,
    kOverflow = 1,
    kZeroDivide = 2,
    kInvalidOperation = 4,
    kReading = 8, // a field that cannot be read
};

// One result written by "Start", with the ways the computation since the previous write (or
// since the reading) can fail.
struct Step {
    std::string_view field;
    unsigned mayFail;
};

using Writes = std::vector<Step>;

// Inputs of which at least one must hold a value that is not zero.
using AnyOf = std::vector<std::string_view>;

// One step of a calculation: it writes one of its variants, whole, when each of its conditions
// holds. A step that runs or not by values the page computes is optional.
struct Segment {
    std::vector<Writes> variants;
    std::vector<AnyOf> when = {};
    bool optional = false;
};

// A branch of "Start": it runs when every given field holds a value that is not zero (larger in
// magnitude than `smallest`; a branch with no given fields always runs) and, on a page with a
// radio group, one of its items is chosen. Its steps follow one another.
struct Branch {
    std::vector<std::string_view> given;
    std::vector<Segment> segments;
    std::vector<int> choices = {};
    double smallest = 0;
    // On a page with a message line: it may say instead of any result that a value lies beyond
    // the page's limits.
    bool mayRefuse = false;
};

// The order in which a page's "Start" writes, as the page is meant to work.
struct WriteOrder {
    std::vector<std::string_view> fields;       // in page order, as the fuzzer builds the page
    std::vector<std::string_view> tested;       // the any-field test; none for a page without it
    std::vector<std::string_view> inputs;       // the empty-to-zero rule
    std::vector<Branch> branches;               // the first that applies runs, and no other
    std::vector<std::string_view> emptied = {}; // set to an empty text, not "0", by clearing
    // A page whose empty fields are not given: its message line. Its branches are given by texts
    // that are not empty, its `inputs` get `defaultText` when empty, and its `mayBeEmpty`
    // results may be written empty.
    std::string_view message = {};
    std::string_view defaultText = {};
    std::vector<std::string_view> mayBeEmpty = {};
};

// A step that writes its results one after the other.
Segment Once(Writes writes) {
    return {{std::move(writes)}};
}

// Results each of which a failure of the given ways may precede.
Writes Results(unsigned mayFail, std::initializer_list<std::string_view> fields) {
    Writes writes;
    for (const std::string_view field : fields) {
        writes.push_back({field, mayFail});
    }
    return writes;
}

constexpr unsigned kAnyFailure = kOverflow | kZeroDivide | kInvalidOperation;

// A step of a chain page: it runs when its own value, as held at that moment, is not zero.
struct ChainStep {
    std::vector<std::string_view> deciders; // the inputs whose value starts the chain here
    std::vector<Writes> variants;
};

// The branches of a page whose steps all run in turn: the first input that is not zero decides
// where the chain starts, and the later steps run on the values derived from it. They are sure
// to run only when the deciding value is larger in magnitude than `sureAbove` (0: never sure),
// since derived values can underflow to zero.
std::vector<Branch> ChainBranches(const std::vector<ChainStep>& steps, double sureAbove) {
    std::vector<Branch> branches;
    for (std::size_t first = 0; first < steps.size(); ++first) {
        for (const std::string_view decider : steps[first].deciders) {
            for (const bool sure : {true, false}) {
                if (sure && sureAbove == 0) {
                    continue;
                }
                Branch branch{{decider}, {}, {}, sure ? sureAbove : 0};
                for (std::size_t step = first; step < steps.size(); ++step) {
                    branch.segments.push_back({steps[step].variants, {}, step > first && !sure});
                }
                branches.push_back(std::move(branch));
            }
        }
    }
    return branches;
}

// Roots and quotients of given values can leave the double range; the logarithm of a negative
// quotient is an invalid operation.
constexpr unsigned kRootOfQuotient = kOverflow | kInvalidOperation;
// The distance pair and the modulus from it: a parsec value of zero or below, or light years
// beyond the double range.
constexpr unsigned kModulusOfDistance = kAnyFailure;

// "Temperaturen": Label101 names the input's scale, Label102 holds the result sentence. No
// any-field test and no empty-to-zero rule; without a chosen item nothing happens. Only the
// directions that multiply by 1.8 before adding can leave the double range.
const WriteOrder kTemperatureOrder{
    {"Edit54", "Label101", "Label102"},
    {},
    {},
    {{{}, {Once({{"Label102", kOverflow}, {"Label101", kNoFailure}})}, {0, 2}},
     {{}, {Once({{"Label102", kNoFailure}, {"Label101", kNoFailure}})}, {1, 3, 4, 5}}}};

// "Winkel": G, M, S, A, AM, AS, s, c, t. Seven steps in turn; the sine step writes "unendlich"
// into the tangent and stops when the cosine is zero.
const WriteOrder kAngleOrder{
    {"Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "Edit52", "Edit53"},
    {"Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "Edit52", "Edit53"},
    {"Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "Edit52", "Edit53"},
    ChainBranches(
        {{{"Edit45", "Edit46", "Edit47"},
          {Results(kAnyFailure, {"Edit48", "Edit49", "Edit50", "Edit51", "Edit52", "Edit53"})}},
         {{"Edit48"},
          {Results(kAnyFailure, {"Edit45", "Edit46", "Edit47", "Edit49", "Edit50", "Edit51",
                                 "Edit52", "Edit53"})}},
         {{"Edit49"},
          {Results(kAnyFailure, {"Edit45", "Edit48", "Edit46", "Edit47", "Edit50", "Edit51",
                                 "Edit52", "Edit53"})}},
         {{"Edit50"},
          {Results(kAnyFailure, {"Edit49", "Edit48", "Edit45", "Edit46", "Edit47", "Edit51",
                                 "Edit52", "Edit53"})}},
         {{"Edit51"},
          {Results(kAnyFailure, {"Edit52", "Edit53", "Edit48", "Edit45"}),
           Results(kAnyFailure, {"Edit52", "Edit53", "Edit48", "Edit49", "Edit50", "Edit45",
                                 "Edit46", "Edit47"})}},
         {{"Edit52"},
          {Results(kAnyFailure, {"Edit51", "Edit53", "Edit48", "Edit49", "Edit50", "Edit45",
                                 "Edit46", "Edit47"})}},
         {{"Edit53"},
          {Results(kAnyFailure, {"Edit48", "Edit49", "Edit50", "Edit45", "Edit46", "Edit47",
                                 "Edit51", "Edit52"})}}},
        0)};

// "Zeitmaße": Y, SY, Mo, W, D, SD, H, Mi, S. Nine steps in turn, each recomputing the other
// eight measures from its own; all divisors are constants. A span of more than 1E-290 in any
// measure is at least 1E-298 in every other, so no derived value is zero.
const WriteOrder kTimeMeasuresOrder{
    {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42", "Edit43", "Edit44"},
    {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42", "Edit43", "Edit44"},
    {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42", "Edit43", "Edit44"},
    ChainBranches({{{"Edit36"},
                    {Results(kOverflow, {"Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42",
                                         "Edit43", "Edit44"})}},
                   {{"Edit37"},
                    {Results(kOverflow, {"Edit36", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42",
                                         "Edit43", "Edit44"})}},
                   {{"Edit38"},
                    {Results(kOverflow, {"Edit36", "Edit37", "Edit39", "Edit40", "Edit41", "Edit42",
                                         "Edit43", "Edit44"})}},
                   {{"Edit39"},
                    {Results(kOverflow, {"Edit36", "Edit37", "Edit38", "Edit40", "Edit41", "Edit42",
                                         "Edit43", "Edit44"})}},
                   {{"Edit40"},
                    {Results(kOverflow, {"Edit36", "Edit37", "Edit38", "Edit39", "Edit41", "Edit42",
                                         "Edit43", "Edit44"})}},
                   {{"Edit41"},
                    {Results(kOverflow, {"Edit40", "Edit36", "Edit37", "Edit38", "Edit39", "Edit42",
                                         "Edit43", "Edit44"})}},
                   {{"Edit42"},
                    {Results(kOverflow, {"Edit40", "Edit36", "Edit37", "Edit38", "Edit39", "Edit41",
                                         "Edit43", "Edit44"})}},
                   {{"Edit43"},
                    {Results(kOverflow, {"Edit40", "Edit36", "Edit37", "Edit38", "Edit39", "Edit41",
                                         "Edit42", "Edit44"})}},
                   {{"Edit44"},
                    {Results(kOverflow, {"Edit40", "Edit36", "Edit37", "Edit38", "Edit39", "Edit41",
                                         "Edit42", "Edit43"})}}},
                  1e-290)};

// "Zeitgleichung": day, month, hour, minute, longitude; then the labels. Each step runs when
// its inputs are not zero; the true local time needs a non-zero equation of time, the sidereal
// time a non-zero day number and UTC, which the page computes. Only the local time correction
// can leave the double range.
const WriteOrder kEquationOfTimeOrder{
    {"Edit55", "Edit56", "Edit57", "Edit58", "Edit59", "Label119", "Label120", "Label121",
     "Label122", "Label123", "Label124", "Label125", "Label127"},
    {"Edit55", "Edit56", "Edit57", "Edit58", "Edit59"},
    {"Edit55", "Edit56", "Edit57", "Edit58", "Edit59"},
    {{{},
      {{{{{"Label119", kNoFailure}, {"Label120", kNoFailure}}}, {{"Edit55", "Edit56"}}},
       {{{{"Label121", kNoFailure}}}, {{"Edit57", "Edit58"}}},
       {{{{"Label122", kOverflow}}}, {{"Edit59"}}},
       {{{{"Label123", kOverflow}}, {{"Label123", kOverflow}, {"Label124", kNoFailure}}},
        {{"Edit59"}, {"Edit57", "Edit58"}}},
       {{{{"Label125", kNoFailure}}, {{"Label127", kNoFailure}, {"Label125", kNoFailure}}},
        {{"Edit55", "Edit56"}, {"Edit57", "Edit58"}},
        true}}}},
    {"Label119", "Label120", "Label121", "Label122", "Label123", "Label124", "Label125",
     "Label127"}};

// "3.Kepl.Gesetz": T1, T2, r1, r2.
const WriteOrder kKeplerOrder{
    {"Edit60", "Edit61", "Edit62", "Edit63"},
    {"Edit60", "Edit61", "Edit62", "Edit63"},
    {"Edit60", "Edit61", "Edit62", "Edit63"},
    {{{"Edit60", "Edit61", "Edit63"}, {Once({{"Edit62", kRootOfQuotient}})}},
     {{"Edit60", "Edit61", "Edit62"}, {Once({{"Edit63", kRootOfQuotient}})}},
     {{"Edit60", "Edit62", "Edit63"}, {Once({{"Edit61", kRootOfQuotient}})}},
     {{"Edit61", "Edit62", "Edit63"}, {Once({{"Edit60", kRootOfQuotient}})}}}};

// "Gravitationsgesetz": Fg, m1, m2, r.
const WriteOrder kGravitationOrder{
    {"Edit64", "Edit65", "Edit66", "Edit67"},
    {"Edit64", "Edit65", "Edit66", "Edit67"},
    {"Edit64", "Edit65", "Edit66", "Edit67"},
    {{{"Edit65", "Edit66", "Edit67"}, {Once({{"Edit64", kOverflow}})}},
     {{"Edit65", "Edit66", "Edit64"}, {Once({{"Edit67", kRootOfQuotient}})}},
     {{"Edit64", "Edit65", "Edit67"}, {Once({{"Edit66", kOverflow}})}},
     {{"Edit64", "Edit66", "Edit67"}, {Once({{"Edit65", kOverflow}})}}}};

// "Fallbeschleunigung": g, m, r.
const WriteOrder kGravitationalAccelerationOrder{
    {"Edit68", "Edit69", "Edit70"},
    {"Edit68", "Edit69", "Edit70"},
    {"Edit68", "Edit69", "Edit70"},
    {{{"Edit69", "Edit70"}, {Once({{"Edit68", kOverflow}})}},
     {{"Edit69", "Edit68"}, {Once({{"Edit70", kRootOfQuotient}})}},
     {{"Edit68", "Edit70"}, {Once({{"Edit69", kOverflow}})}}}};

// "trigonometrisch": pc, Lj, m, p. Light years decide before parsecs; each result is written
// before the next is computed. Only a reciprocal of a derived parsec value can divide by zero.
const WriteOrder kTrigonometricOrder{
    {"Edit32", "Edit33", "Edit34", "Edit35"},
    {"Edit32", "Edit33", "Edit34", "Edit35"},
    {"Edit32", "Edit33", "Edit34", "Edit35"},
    {{{"Edit33"},
      {Once({{"Edit32", kNoFailure}, {"Edit34", kOverflow}, {"Edit35", kOverflow | kZeroDivide}})}},
     {{"Edit32"}, {Once({{"Edit33", kOverflow}, {"Edit34", kOverflow}, {"Edit35", kOverflow}})}},
     {{"Edit34"},
      {Once(
          {{"Edit33", kNoFailure}, {"Edit32", kNoFailure}, {"Edit35", kOverflow | kZeroDivide}})}},
     {{"Edit35"}, {Once({{"Edit32", kOverflow}, {"Edit33", kOverflow}, {"Edit34", kOverflow}})}}}};

// "nur  r": pc, Lj, m-M. The derived distance is written before the modulus is computed.
const WriteOrder kOnlyDistanceOrder{
    {"Edit29", "Edit30", "Edit31"},
    {"Edit29", "Edit30"},
    {"Edit29", "Edit30"},
    {{{"Edit30"}, {Once({{"Edit29", kNoFailure}, {"Edit31", kZeroDivide | kInvalidOperation}})}},
     {{}, {Once({{"Edit30", kOverflow}, {"Edit31", kZeroDivide | kInvalidOperation}})}}}};

// "nur m-M": m-M, pc, Lj. No any-field test: an empty modulus counts as 0.
const WriteOrder kOnlyModulusOrder{{"Edit26", "Edit27", "Edit28"},
                                   {},
                                   {"Edit26"},
                                   {{{}, {Once({{"Edit27", kOverflow}, {"Edit28", kOverflow}})}}}};

// "m und M": m, M, then m-M, pc, Lj; the parsecs are computed before the first write.
const WriteOrder kBothMagnitudesOrder{
    {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18"},
    {"Edit14", "Edit15"},
    {"Edit14", "Edit15"},
    {{{}, {Once({{"Edit16", kOverflow}, {"Edit17", kNoFailure}, {"Edit18", kOverflow}})}}}};

// "m, m-M": m, m-M, then M, pc, Lj.
const WriteOrder kApparentAndModulusOrder{
    {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"},
    {"Edit9", "Edit10"},
    {"Edit9", "Edit10"},
    {{{}, {Once({{"Edit11", kOverflow}, {"Edit12", kNoFailure}, {"Edit13", kOverflow}})}}}};

// "M, m-M": M, m-M, then m, pc, Lj.
const WriteOrder kAbsoluteAndModulusOrder{
    {"Edit19", "Edit20", "Edit21", "Edit22", "Edit23"},
    {"Edit19", "Edit20"},
    {"Edit19", "Edit20"},
    {{{}, {Once({{"Edit21", kOverflow}, {"Edit22", kNoFailure}, {"Edit23", kOverflow}})}}}};

// "r, m": pc, Lj, m, then M, m-M. Everything is computed before the first write.
const WriteOrder kDistanceAndApparentOrder{
    {"Edit5", "Edit6", "Edit7", "Edit8", "Edit24"},
    {"Edit5", "Edit6"},
    {"Edit5", "Edit6", "Edit7"},
    {{{"Edit6"},
      {Once({{"Edit5", kModulusOfDistance}, {"Edit8", kNoFailure}, {"Edit24", kNoFailure}})}},
     {{}, {Once({{"Edit6", kModulusOfDistance}, {"Edit8", kNoFailure}, {"Edit24", kNoFailure}})}}}};

// "r, M": pc, Lj, M, then m, m-M. Everything is computed before the first write.
const WriteOrder kDistanceAndAbsoluteOrder{
    {"Edit1", "Edit2", "Edit3", "Edit4", "Edit25"},
    {"Edit1", "Edit2"},
    {"Edit1", "Edit2", "Edit3"},
    {{{"Edit2"},
      {Once({{"Edit1", kModulusOfDistance}, {"Edit4", kNoFailure}, {"Edit25", kNoFailure}})}},
     {{}, {Once({{"Edit2", kModulusOfDistance}, {"Edit4", kNoFailure}, {"Edit25", kNoFailure}})}}}};

// "Stern - Stern": only the distances count as filled; the one result goes into Ausgabe.
const WriteOrder kStarToStarOrder{{"Ra1", "Ra2", "Rek1a", "Rek1b", "Rek1c", "Rek2a", "Rek2b",
                                   "Rek2c", "Dek1a", "DEk1b", "Dek1c", "Dek2a", "Dek2b", "Dek2c",
                                   "Ausgabe"},
                                  {"Ra1", "Ra2"},
                                  {"Ra1", "Ra2", "Rek1a", "Rek1b", "Rek1c", "Rek2a", "Rek2b",
                                   "Rek2c", "Dek1a", "DEk1b", "Dek1c", "Dek2a", "Dek2b", "Dek2c"},
                                  {{{}, {Once({{"Ausgabe", kOverflow}})}}}};

// The pages laid out from their descriptions: every field and label is emptied by clearing.

// "Wien": T, λmax. A temperature or wavelength of zero, or so small that the other overflows.
const WriteOrder kWienOrder{
    {"WienTemperatur", "WienWellenlaenge", "WienMeldung"},
    {},
    {},
    {{{"WienTemperatur"}, {Once({{"WienWellenlaenge", kZeroDivide | kOverflow}})}},
     {{"WienWellenlaenge"}, {Once({{"WienTemperatur", kZeroDivide | kOverflow}})}}},
    {"WienTemperatur", "WienWellenlaenge", "WienMeldung"},
    "WienMeldung"};

// "Stefan-Boltzmann": L, R, T; R and T decide before L and R, then L and T.
const WriteOrder kStefanBoltzmannOrder{
    {"SbLeuchtkraft", "SbRadius", "SbTemperatur", "SbMeldung"},
    {},
    {},
    {{{"SbRadius", "SbTemperatur"}, {Once({{"SbLeuchtkraft", kOverflow}})}},
     {{"SbLeuchtkraft", "SbRadius"}, {Once({{"SbTemperatur", kAnyFailure}})}},
     {{"SbLeuchtkraft", "SbTemperatur"}, {Once({{"SbRadius", kAnyFailure}})}}},
    {"SbLeuchtkraft", "SbRadius", "SbTemperatur", "SbMeldung"},
    "SbMeldung"};

// "Leuchtkraft": M, L, t. Each result is written before the next is computed; a luminosity that
// underflows to zero makes the lifetime divide by zero.
const WriteOrder kMassLuminosityOrder{
    {"MlMasse", "MlLeuchtkraft", "MlLebensdauer", "MlMeldung"},
    {},
    {},
    {{{"MlMasse"}, {Once(Results(kAnyFailure, {"MlLeuchtkraft", "MlLebensdauer"}))}},
     {{"MlLeuchtkraft"}, {Once(Results(kAnyFailure, {"MlMasse", "MlLebensdauer"}))}},
     {{"MlLebensdauer"}, {Once(Results(kAnyFailure, {"MlMasse", "MlLeuchtkraft"}))}}},
    {"MlMasse", "MlLeuchtkraft", "MlLebensdauer", "MlMeldung"},
    "MlMeldung"};

// "Hubble": z, v, d (Mpc), d (Mio. Lj), H₀; the Hubble time and the message line. An empty H₀
// becomes "70" before anything is read; everything is computed before the first result.
const WriteOrder kHubbleOrder{
    {"HubbleRotverschiebung", "HubbleGeschwindigkeit", "HubbleEntfernungMpc", "HubbleEntfernungLj",
     "HubbleKonstante", "HubbleZeit", "HubbleMeldung"},
    {},
    {"HubbleKonstante"},
    {{{"HubbleRotverschiebung"},
      {Once({{"HubbleGeschwindigkeit", kAnyFailure},
             {"HubbleEntfernungMpc", kNoFailure},
             {"HubbleEntfernungLj", kNoFailure},
             {"HubbleZeit", kNoFailure}})}},
     {{"HubbleGeschwindigkeit"},
      {Once({{"HubbleRotverschiebung", kAnyFailure},
             {"HubbleEntfernungMpc", kNoFailure},
             {"HubbleEntfernungLj", kNoFailure},
             {"HubbleZeit", kNoFailure}})}},
     {{"HubbleEntfernungMpc"},
      {Once({{"HubbleRotverschiebung", kAnyFailure},
             {"HubbleGeschwindigkeit", kNoFailure},
             {"HubbleEntfernungLj", kNoFailure},
             {"HubbleZeit", kNoFailure}})}},
     {{"HubbleEntfernungLj"},
      {Once({{"HubbleRotverschiebung", kAnyFailure},
             {"HubbleGeschwindigkeit", kNoFailure},
             {"HubbleEntfernungMpc", kNoFailure},
             {"HubbleZeit", kNoFailure}})}}},
    {"HubbleRotverschiebung", "HubbleGeschwindigkeit", "HubbleEntfernungMpc", "HubbleEntfernungLj",
     "HubbleKonstante", "HubbleZeit", "HubbleMeldung"},
    "HubbleMeldung",
    "70"};

// "Kreisbahn": M, r, then v, v_F, T, r_s, each written before the next is computed. A mass of
// zero gives v = 0, and the period divides by it.
const WriteOrder kOrbitOrder{
    {"KbMasse", "KbRadius", "KbKreisbahngeschwindigkeit", "KbFluchtgeschwindigkeit", "KbUmlaufzeit",
     "KbSchwarzschildradius", "KbMeldung"},
    {},
    {},
    {{{"KbMasse", "KbRadius"},
      {Once({{"KbKreisbahngeschwindigkeit", kAnyFailure},
             {"KbFluchtgeschwindigkeit", kOverflow},
             {"KbUmlaufzeit", kAnyFailure},
             {"KbSchwarzschildradius", kOverflow}})}}},
    {"KbMasse", "KbRadius", "KbKreisbahngeschwindigkeit", "KbFluchtgeschwindigkeit", "KbUmlaufzeit",
     "KbSchwarzschildradius", "KbMeldung"},
    "KbMeldung"};

// "Orientierung": φ, δ, then h_o, h_u, the visibility (a label), the day arc and both azimuths,
// which a star that never rises or sets leaves empty. Within the limits nothing can fail; beyond
// them the message line says so.
const WriteOrder kOrientationOrder{
    {"OrBreite", "OrDeklination", "OrObereKulmination", "OrUntereKulmination", "OrTagbogen",
     "OrAufgangAzimut", "OrUntergangAzimut", "OrSichtbarkeit", "OrMeldung"},
    {},
    {},
    {{{"OrBreite", "OrDeklination"},
      {Once(Results(kNoFailure, {"OrObereKulmination", "OrUntereKulmination", "OrSichtbarkeit",
                                 "OrTagbogen", "OrAufgangAzimut", "OrUntergangAzimut"}))},
      {},
      0,
      true}},
    {"OrBreite", "OrDeklination", "OrObereKulmination", "OrUntereKulmination", "OrTagbogen",
     "OrAufgangAzimut", "OrUntergangAzimut", "OrSichtbarkeit", "OrMeldung"},
    "OrMeldung",
    {},
    {"OrAufgangAzimut", "OrUntergangAzimut"}};

// A page's one function and its write-order table.
struct PageUnderTest {
    const WriteOrder* order;
    const PageDescription& (*function)();
};

const PageUnderTest kPages[] = {
    {&kTemperatureOrder, TemperaturePage},
    {&kAngleOrder, AnglePage},
    {&kTimeMeasuresOrder, TimeMeasuresPage},
    {&kEquationOfTimeOrder, EquationOfTimePage},
    {&kTrigonometricOrder, TrigonometricPage},
    {&kOnlyDistanceOrder, OnlyDistancePage},
    {&kOnlyModulusOrder, OnlyModulusPage},
    {&kBothMagnitudesOrder, BothMagnitudesPage},
    {&kApparentAndModulusOrder, ApparentAndModulusPage},
    {&kAbsoluteAndModulusOrder, AbsoluteAndModulusPage},
    {&kDistanceAndApparentOrder, DistanceAndApparentPage},
    {&kDistanceAndAbsoluteOrder, DistanceAndAbsolutePage},
    {&kStarToStarOrder, StarToStarPage},
    {&kKeplerOrder, KeplerPage},
    {&kGravitationOrder, GravitationPage},
    {&kGravitationalAccelerationOrder, GravitationalAccelerationPage},
    {&kOrientationOrder, OrientationPage},
    {&kWienOrder, WienPage},
    {&kStefanBoltzmannOrder, StefanBoltzmannPage},
    {&kMassLuminosityOrder, MassLuminosityPage},
    {&kHubbleOrder, HubblePage},
    {&kOrbitOrder, OrbitPage},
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

// The position of a named field in its page.
std::size_t FieldIndex(std::size_t page, const WriteOrder& order, std::string_view name) {
    const auto found = std::find(order.fields.begin(), order.fields.end(), name);
    if (found == order.fields.end()) {
        Fail(page, "the order table names an unknown field " + std::string(name));
    }
    return static_cast<std::size_t>(found - order.fields.begin());
}

// The value an input holds once the empty-to-zero rule has run.
double HeldInput(std::size_t page, const std::string& text, char separator) {
    try {
        return HoldAsDouble(ParseNumber(text.empty() ? "0" : text, separator));
    } catch (const Failure&) {
        Fail(page, "the page computed although the input \"" + text + "\" cannot be read");
    }
}

// The branch the given values choose, or none.
const Branch* ChosenBranch(std::size_t page, const WriteOrder& order, const Press& press) {
    for (const Branch& branch : order.branches) {
        if (!branch.choices.empty() && std::find(branch.choices.begin(), branch.choices.end(),
                                                 press.choice) == branch.choices.end()) {
            continue;
        }
        const bool allGiven = std::all_of(branch.given.begin(), branch.given.end(), [&](auto name) {
            const std::string& text = press.initial[FieldIndex(page, order, name)];
            return std::fabs(HeldInput(page, text, press.separator)) > branch.smallest;
        });
        if (allGiven) {
            return &branch;
        }
    }
    return nullptr;
}

// Whether the results written are the steps from `segment` on: each that runs with one of its
// variants, whole, or, when a computation failed, cut off before a result that can fail so.
bool WrittenInOrder(const std::vector<Segment>& segments, const std::vector<bool>& runs,
                    std::size_t segment, std::span<const std::string_view> written,
                    unsigned failure) {
    if (segment == segments.size()) {
        return written.empty() && failure == kNoFailure;
    }
    if (!runs[segment] || segments[segment].optional) {
        if (WrittenInOrder(segments, runs, segment + 1, written, failure)) {
            return true;
        }
        if (!runs[segment]) {
            return false;
        }
    }
    for (const Writes& writes : segments[segment].variants) {
        std::size_t done = 0;
        while (done < writes.size() && done < written.size() &&
               writes[done].field == written[done]) {
            ++done;
        }
        if (done == writes.size() &&
            WrittenInOrder(segments, runs, segment + 1, written.subspan(done), failure)) {
            return true;
        }
        if (done == written.size() && done < writes.size() &&
            (writes[done].mayFail & failure) != 0) {
            return true;
        }
    }
    return false;
}

// The write order of a page whose empty fields are not given: when the given texts choose no
// branch, one text into the message line and nothing else; otherwise, when anything is
// written, the message line emptied first, then the defaults of the empty inputs (written before
// anything is read), then the results of the chosen branch, none after a failure in reading; a
// branch that may refuse writes its message line alone instead.
bool GivenFirstWritesInOrder(std::size_t page, const WriteOrder& order, const Press& press,
                             unsigned failure) {
    const auto typed = [&](std::string_view name) {
        return !press.initial[FieldIndex(page, order, name)].empty();
    };
    const Branch* branch = nullptr;
    for (const Branch& candidate : order.branches) {
        if (std::all_of(candidate.given.begin(), candidate.given.end(), typed)) {
            branch = &candidate;
            break;
        }
    }
    const std::vector<Event>& log = press.log;
    const bool onlyTheMessage =
        log.size() == 1 && order.fields[log[0].field] == order.message && !log[0].text.empty();
    if (branch == nullptr) {
        return onlyTheMessage && failure == kNoFailure;
    }
    if (onlyTheMessage) {
        return branch->mayRefuse && failure == kNoFailure;
    }
    std::vector<std::pair<std::string_view, std::string_view>> opening{{order.message, ""}};
    for (const std::string_view input : order.inputs) {
        if (!typed(input)) {
            opening.emplace_back(input, order.defaultText);
        }
    }
    const std::vector<bool> runs(branch->segments.size(), true);
    if (log.empty()) {
        // Nothing is written before a step that fails, unless a default must be: a failure in
        // reading, or one the first result may fail with.
        return opening.size() == 1 && failure != kNoFailure &&
               (failure == kReading || WrittenInOrder(branch->segments, runs, 0, {}, failure));
    }
    if (log.size() < opening.size()) {
        return false;
    }
    std::vector<std::string_view> results;
    for (std::size_t at = 0; at < log.size(); ++at) {
        const std::string_view name = order.fields[log[at].field];
        if (at < opening.size()) {
            if (name != opening[at].first || log[at].text != opening[at].second) {
                return false;
            }
        } else {
            results.push_back(name);
        }
    }
    if (failure == kReading) {
        return results.empty();
    }
    return WrittenInOrder(branch->segments, runs, 0, results, failure);
}

// Whether one press wrote what the page's write order demands: first "0" into every empty input
// (or, clearing, into every field), then the results of the chosen branch's steps in order: all
// of them after success; after a failure in a computation those before a result that can fail
// so; none after a failure in reading.
void CheckWriteOrder(std::size_t page, const WriteOrder& order, const Press& press,
                     unsigned failure) {
    if (press.start && !order.message.empty()) {
        if (!GivenFirstWritesInOrder(page, order, press, failure)) {
            std::string message = "wrote";
            for (const Event& event : press.log) {
                message += " " + std::string(order.fields[event.field]) + "=\"" + event.text + "\"";
            }
            Fail(page, message + ", ending with failure " + std::to_string(failure));
        }
        return;
    }
    const auto held = [&](std::string_view name) {
        return HeldInput(page, press.initial[FieldIndex(page, order, name)], press.separator);
    };
    const auto empty = [&](std::string_view name) {
        return press.initial[FieldIndex(page, order, name)].empty();
    };
    std::vector<std::pair<std::string_view, std::string_view>> opening; // field, text
    const Branch* branch = nullptr;
    std::vector<bool> runs;
    if (!press.start) {
        for (const std::string_view name : order.fields) {
            const bool emptied = std::count(order.emptied.begin(), order.emptied.end(), name) != 0;
            opening.emplace_back(name, emptied ? "" : "0");
        }
    } else if (order.tested.empty() ||
               !std::all_of(order.tested.begin(), order.tested.end(), empty)) {
        for (const std::string_view input : order.inputs) {
            if (empty(input)) {
                opening.emplace_back(input, "0");
            }
        }
        branch = failure == kReading ? nullptr : ChosenBranch(page, order, press);
        for (const Segment& segment :
             branch != nullptr ? branch->segments : std::vector<Segment>{}) {
            runs.push_back(
                std::all_of(segment.when.begin(), segment.when.end(), [&](const AnyOf& any) {
                    return std::any_of(any.begin(), any.end(),
                                       [&](auto name) { return held(name) != 0; });
                }));
        }
    }
    std::vector<std::string_view> written;
    bool right = true;
    for (const Event& event : press.log) {
        const std::size_t at = written.size();
        written.push_back(order.fields[event.field]);
        right = right && (at >= opening.size() || (opening[at].first == written.back() &&
                                                   opening[at].second == event.text));
    }
    right = right && written.size() >= opening.size();
    const auto results = std::span(written).subspan(std::min(opening.size(), written.size()));
    if (failure == kReading || branch == nullptr) {
        right = right && results.empty() && (failure == kReading || failure == kNoFailure);
    } else {
        right = right && WrittenInOrder(branch->segments, runs, 0, results, failure);
    }
    if (!right) {
        std::string message = "wrote";
        for (const std::string_view name : written) {
            message += " " + std::string(name);
        }
        Fail(page, message + ", ending with failure " + std::to_string(failure) + " (the first " +
                       std::to_string(opening.size()) +
                       " writes are meant to be the empty-to-zero rule or clearing)");
    }
}

// Presses a button of a page's one function and logs its writes. Returns how
// "Start" failed; a failure in reading names the field, and an invalid number quotes its text.
unsigned RunPage(std::size_t page, Press& press, const PageDescription& description) {
    const WriteOrder& order = *kPages[page].order;
    // A page with a radio group gets any of its items or none (-1) or one beyond them; a page
    // without a clearing button is only started.
    if (!description.choice.empty()) {
        press.choice = static_cast<int>(press.input.Byte() % 8) - 1;
    }
    if (description.clearButton.empty()) {
        press.start = true;
    }
    for (std::size_t field = 0; field < description.fields.size(); ++field) {
        press.initial.push_back(press.input.Text());
    }
    PageOutcome outcome;
    if (press.start) {
        outcome = Start(description, {press.initial, press.choice, press.separator});
    } else {
        outcome.writes = Clear(description);
    }
    for (const Write& write : outcome.writes) {
        press.log.push_back({FieldIndex(page, order, write.control), write.text});
    }
    if (!outcome.failure) {
        return kNoFailure;
    }
    const PageFailure& failure = *outcome.failure;
    if (!failure.field.empty()) {
        const std::string& text = press.initial[FieldIndex(page, order, failure.field)];
        if (!ReadingFails(text, press.separator)) {
            Fail(page, "a failure blames the readable field " + failure.field);
        }
        const std::string quoted = "'" + text + "' ist kein gültiger Gleitkommawert";
        if (failure.kind == FailureKind::InvalidNumber &&
            quoted.substr(0, quoted.find('\0')) != failure.message) {
            Fail(page, "the failure quotes another text: " + failure.message);
        }
        return kReading;
    }
    switch (failure.kind) {
    case FailureKind::InvalidNumber:
        Fail(page, "invalid number failure without a field to blame: " + failure.message);
    case FailureKind::ZeroDivide:
        return kZeroDivide;
    case FailureKind::InvalidOperation:
        return kInvalidOperation;
    case FailureKind::Overflow:
        return kOverflow;
    }
    return kNoFailure;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::size_t page = input.Byte() % std::size(kPages);
    const std::uint8_t press = input.Byte();
    Press run{input, press % 4 != 0, press & 0x80 ? '.' : ','};
    unsigned failure = kNoFailure;
    try {
        failure = RunPage(page, run, kPages[page].function());
    } catch (const std::exception& failed) {
        Fail(page, std::string("raised ") + failed.what());
    }
    CheckWriteOrder(page, *kPages[page].order, run, failure);
    for (const Event& event : run.log) {
        if (ReadsAsNoNumber(event.text)) {
            Fail(page,
                 "field " + std::to_string(event.field) + " written with \"" + event.text + "\"");
        }
        const WriteOrder& order = *kPages[page].order;
        const std::string_view name = order.fields[event.field];
        const bool mayBeEmpty = name == order.message ||
                                std::find(order.mayBeEmpty.begin(), order.mayBeEmpty.end(), name) !=
                                    order.mayBeEmpty.end();
        if (run.start && event.text.empty() && !mayBeEmpty) {
            Fail(page, "field " + std::to_string(event.field) + " written empty");
        }
    }
    return 0;
}
