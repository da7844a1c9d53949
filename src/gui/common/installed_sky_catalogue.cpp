#include "installed_sky_catalogue.h"

#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QVariant>

#include "catalogue/catalogue_lookup.h"
#include "catalogue/sky_background.h"
#include "catalogue/sky_catalogue.h"
#include "program_files.h"

namespace {

// An application property, so that the module's copy of this file sees it as well.
constexpr char FolderForTests[] = "zenitorSkyCatalogueFolderForTests";

// A background with the catalogue its stars point into, so that a chart keeps both while it
// shows them, even when the catalogue is read again.
struct BackgroundOfCatalogue {
    std::shared_ptr<const SkyCatalogue> catalogue;
    SkyBackground background;
};

struct Held {
    QString folderForTests; // as it was when the catalogue was read
    std::shared_ptr<const SkyCatalogue> catalogue;
    // Made of this catalogue when first asked for.
    std::unique_ptr<CatalogueLookup> lookup;
    std::shared_ptr<const SkyBackground> background;
};

Held& HeldCatalogue() {
    static Held held;
    return held;
}

} // namespace

// The folder is looked for only when the catalogue is read: every typed character of the
// look-up asks for the catalogue.
const SkyCatalogue& InstalledSkyCatalogue() {
    Held& held = HeldCatalogue();
    const QString folderForTests = qApp->property(FolderForTests).toString();
    if (held.catalogue == nullptr || held.folderForTests != folderForTests) {
        held.lookup.reset();
        held.background.reset();
        held.catalogue.reset();
        const QString folder = folderForTests.isEmpty() ? SkyCatalogueFolder() : folderForTests;
        held.catalogue = std::make_shared<const SkyCatalogue>(
            ReadSkyCatalogue(QFile::encodeName(folder).toStdString()));
        held.folderForTests = folderForTests;
    }
    return *held.catalogue;
}

const CatalogueLookup& InstalledCatalogueLookup() {
    const SkyCatalogue& catalogue = InstalledSkyCatalogue();
    Held& held = HeldCatalogue();
    if (held.lookup == nullptr) {
        held.lookup = std::make_unique<CatalogueLookup>(catalogue.stars);
    }
    return *held.lookup;
}

std::shared_ptr<const SkyBackground> InstalledSkyBackground() {
    const SkyCatalogue& catalogue = InstalledSkyCatalogue();
    Held& held = HeldCatalogue();
    if (held.background == nullptr) {
        auto kept = std::make_shared<const BackgroundOfCatalogue>(
            BackgroundOfCatalogue{held.catalogue, MakeSkyBackground(catalogue)});
        held.background = std::shared_ptr<const SkyBackground>(kept, &kept->background);
    }
    return held.background;
}

void LookForSkyCatalogueIn(const QString& folder) {
    qApp->setProperty(FolderForTests, folder);
}
