// The sky catalogue of the running program, read from its files when first asked for (never at
// the program's start) and kept for the run. The program and the diagrams module each keep
// their own copy.
#pragma once

#include <memory>

#include <QString>

class CatalogueLookup;
struct SkyBackground;
struct SkyCatalogue;

// Raises a Failure naming the file when the catalogue cannot be read; the next call tries
// again.
const SkyCatalogue& InstalledSkyCatalogue();

// The look-up of that catalogue, made from it when first asked for; valid until the catalogue
// is read again.
const CatalogueLookup& InstalledCatalogueLookup();

// What the sky chart draws of that catalogue, made from it when first asked for.
std::shared_ptr<const SkyBackground> InstalledSkyBackground();

// For tests: the catalogue is read from this folder, by the program and by the diagrams module,
// until the folder is emptied again; the next call reads it afresh.
void LookForSkyCatalogueIn(const QString& folder);
