// zenitor-himmel --drehbare-sternkarte as a teacher runs it, its PDF read back with the poppler
// tools: two pages of the paper chosen, the disc on the first with the twelve months, the mask
// on the second with the place, its latitude and the clock scale, lengths as printed; the
// replace rule and a folder that cannot be written.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "planisphere/planisphere_layout.h"
#include "program_runs.h"
#include "star_test_files.h"

namespace {

namespace fs = std::filesystem;

Ran RunIn(const TemporaryFolder& folder, const std::vector<std::string>& arguments,
          bool withoutPower = false, const std::string& before = "") {
    return RunProgramIn(ZENITOR_SKY_TOOL, folder.Path(), arguments, withoutPower, before);
}

// What a poppler tool prints for the file (pdftotext to "-", the others on their own).
std::string Poppler(const std::string& tool, const std::string& options, const fs::path& pdf) {
    std::string output;
    const std::string toOutput = tool == "pdftotext" ? " -" : "";
    FILE* pipe = popen((tool + " " + options + " " + Quoted(pdf.string()) + toOutput).c_str(), "r");
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, got);
    }
    EXPECT_EQ(pclose(pipe), 0) << tool << " " << pdf;
    return output;
}

// A page's text in the order it is drawn (texts written along the rim come out whole so), with
// no blanks.
std::string PageText(const fs::path& pdf, int page) {
    const std::string only = "-f " + std::to_string(page) + " -l " + std::to_string(page);
    return Condensed(Poppler("pdftotext", "-raw -enc UTF-8 " + only, pdf));
}

constexpr std::array<const char*, 12> Months = {"Januar",    "Februar", "März",     "April",
                                                "Mai",       "Juni",    "Juli",     "August",
                                                "September", "Oktober", "November", "Dezember"};

// The hour scale's numbers, as they are drawn round the rim: "0", "1", … "23".
std::string HourScale() {
    std::string hours;
    for (int hour = 0; hour < 24; ++hour) {
        hours += std::to_string(hour);
    }
    return hours;
}

// The width in millimetres of the dark run through the row at `y` millimetres from the top of
// the page (its outermost dark dots), rendered at 10 dots per millimetre.
double DarkWidthAt(const fs::path& pdf, int page, double y) {
    const std::string only = "-f " + std::to_string(page) + " -l " + std::to_string(page);
    const std::string picture = Poppler("pdftoppm", "-r 254 -gray " + only, pdf);
    // A binary PGM: "P5\n<width> <height>\n255\n" and the rows.
    std::size_t at = 2; // after "P5"
    std::array<int, 3> header{};
    for (int& value : header) {
        at = picture.find_first_of("0123456789", at);
        value = std::stoi(picture.substr(at));
        at = picture.find_first_not_of("0123456789", at);
    }
    const std::size_t width = static_cast<std::size_t>(header[0]);
    const std::size_t rowStart = at + 1 + static_cast<std::size_t>(y * 10.0) * width;
    std::size_t first = width;
    std::size_t last = 0;
    for (std::size_t x = 0; x < width; ++x) {
        if (static_cast<unsigned char>(picture[rowStart + x]) < 128) {
            first = std::min(first, x);
            last = x;
        }
    }
    return first < width ? static_cast<double>(last - first + 1) / 10.0 : 0.0;
}

TEST(PlanispherePdf, TwoPagesOfA4TheDiscWithTheMonthsTheMaskWithPlaceAndHours) {
    const TemporaryFolder folder;
    const Ran ran = RunIn(folder, {"--drehbare-sternkarte", "berlin.pdf", "--ort", "Berlin",
                                   "--datum", "2025-03-01"});
    ASSERT_EQ(ran.exit, 0) << ran.err;
    EXPECT_EQ(ran.err, "zenitor-himmel: Drehbare Sternkarte für Berlin (52,52° N, 13,41° O, "
                       "Sternörter für 2025, A4) in „berlin.pdf“ geschrieben.\n");
    const fs::path pdf = folder.Path() / "berlin.pdf";
    const std::string info = Poppler("pdfinfo", "-f 1 -l 2", pdf);
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    1 size:  595 x 842 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  595 x 842 pts (A4)"), std::string::npos) << info;

    const std::string disc = PageText(pdf, 1);
    EXPECT_NE(disc.find("DrehbareSternkartefürBerlin–Sternscheibe"), std::string::npos);
    EXPECT_NE(disc.find("Berlin,52,52°N,13,41°O·Sternörterfür2025"), std::string::npos);
    for (const char* month : Months) {
        EXPECT_NE(disc.find(month), std::string::npos) << month;
    }
    EXPECT_NE(disc.find("0h1h2h3h4h5h6h7h8h9h10h11h12h13h14h15h16h17h18h19h20h21h22h23h"),
              std::string::npos);
    EXPECT_EQ(disc.find("–Deckblatt"), std::string::npos);

    const std::string mask = PageText(pdf, 2);
    EXPECT_NE(mask.find("DrehbareSternkartefürBerlin–Deckblatt"), std::string::npos);
    EXPECT_NE(mask.find("52,52°N"), std::string::npos);
    EXPECT_NE(mask.find("13,41°O"), std::string::npos);
    EXPECT_NE(mask.find(HourScale()), std::string::npos) << mask;
    EXPECT_NE(mask.find("MESZ:eineStundeabziehen"), std::string::npos);
    EXPECT_NE(mask.find("Ausschneiden,"), std::string::npos);
    EXPECT_NE(mask.find("miteinerMusterklammerverbinden,DatumaufUhrzeitdrehen."),
              std::string::npos);
    EXPECT_NE(mask.find("Sternörterfür2025"), std::string::npos);
    EXPECT_NE(mask.find("6,4minspäteralsamMeridianderZone(15,00°O)"), std::string::npos);
    for (const char* point : {"N", "NO", "O", "SO", "S", "SW", "W", "NW", "Zenit"}) {
        EXPECT_NE(mask.find(point), std::string::npos) << point;
    }
    EXPECT_EQ(mask.find("Sternscheibe–"), std::string::npos);
}

// Print-true: the cut lines' circles are as wide on the rendered page as the layout says, on
// A4 and on A3 (the page itself is Qt's, rounded to whole points).
TEST(PlanispherePdf, ThePartsHaveTheirSizesAsPrintedOnA4AndA3AndTheSouthGetsItsOwnChart) {
    const TemporaryFolder folder;
    ASSERT_EQ(RunIn(folder, {"--drehbare-sternkarte", "a4.pdf", "--ort", "Aachen"}).exit, 0);
    const Ran ran = RunIn(folder, {"--drehbare-sternkarte", "a3.pdf", "--breite", "-22.5594",
                                   "--laenge", "17.0832", "--zeitzone", "Africa/Windhoek",
                                   "--papier", "A3", "--datum", "2026-07-01"});
    ASSERT_EQ(ran.exit, 0) << ran.err;
    for (const PaperChoice& paper : PaperChoices()) {
        const PlanisphereLayout layout = LayoutFor(paper.format);
        const fs::path pdf =
            folder.Path() / (paper.format == PaperFormat::A4 ? "a4.pdf" : "a3.pdf");
        const double cutLine = 0.35 * layout.scale;
        EXPECT_NEAR(DarkWidthAt(pdf, 1, layout.discCentre.y), 2.0 * layout.discRadius + cutLine,
                    0.3)
            << paper.name;
        EXPECT_NEAR(DarkWidthAt(pdf, 2, layout.maskCentre.y), 2.0 * layout.maskRadius + cutLine,
                    0.3)
            << paper.name;
    }
    const std::string info = Poppler("pdfinfo", "-f 1 -l 2", folder.Path() / "a3.pdf");
    EXPECT_NE(info.find("Page    2 size:  842 x 1191 pts (A3)"), std::string::npos) << info;
    const std::string mask = PageText(folder.Path() / "a3.pdf", 2);
    EXPECT_NE(mask.find("DrehbareSternkartefür22,56°S,17,08°O"), std::string::npos);
    EXPECT_NE(mask.find("Uhrzeit:CAT"), std::string::npos);
    EXPECT_EQ(mask.find("abziehen"), std::string::npos); // no summer time in Namibia
    EXPECT_NE(mask.find(HourScale()), std::string::npos);
    // Aachen lies 8,9° west of the zone's meridian: its clock scale is turned by 35,7 min.
    EXPECT_NE(PageText(folder.Path() / "a4.pdf", 2).find("35,7minspäter"), std::string::npos);
}

TEST(PlanispherePdf, AFileThatHoldsSomethingIsKeptAndAFolderThatCannotBeWrittenIsNamed) {
    const TemporaryFolder folder;
    WriteBytes(folder.File("karte.pdf"), "Notizen");
    Ran ran = RunIn(folder, {"--drehbare-sternkarte", "karte.pdf", "--ort", "Kiel"});
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.err, "zenitor-himmel: Die Datei „karte.pdf“ ist nicht leer (7 Bytes). Sie wird "
                       "nur mit --ersetzen ersetzt.\n");
    EXPECT_EQ(ReadBytes(folder.File("karte.pdf")), "Notizen");

    fs::create_directory(folder.Path() / "gesperrt");
    fs::permissions(folder.Path() / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec);
    ran = RunIn(folder, {"--drehbare-sternkarte", "gesperrt/karte.pdf", "--ort", "Kiel"}, true);
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.err.rfind("zenitor-himmel: „gesperrt/karte.pdf“ konnte nicht geschrieben "
                            "werden: ",
                            0),
              0u)
        << ran.err;
    EXPECT_TRUE(fs::is_empty(folder.Path() / "gesperrt"));
}

// Under a file size limit the chart is not written and the program says why, as for a full
// disk; it is not ended by the kernel's signal, and it leaves no temporary file.
TEST(PlanispherePdf, AFileSizeLimitIsToldAsTooLittleSpaceAndLeavesNothing) {
    const TemporaryFolder folder;
    const Ran ran = RunIn(folder, {"--drehbare-sternkarte", "karte.pdf", "--ort", "Kiel"}, false,
                          "ulimit -f 4 && ");
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.err, "zenitor-himmel: „karte.pdf“ konnte nicht geschrieben werden: Zu wenig "
                       "Speicherplatz.\n");
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

} // namespace
