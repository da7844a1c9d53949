/*
 * Reads a star file record by record and sorts the records into stars for the chart and messages
 * about those that could not be used. An unreadable coordinate costs only its own record, whereas
 * a failure to read the file ends the whole call and discards what was gathered.
 */
#include "planisphere/star_file_stars.h"

#include "charts/record_values.h"
#include "numeric/failures.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

StarFileStars ReadStarFileStars(const std::string& fileName) {
    StarFileStars read;
    std::size_t number = 0;
    try {
        ForEachRecord(fileName, [&](const StarRecord& record) {
            // Counted before the deleted records are passed over, so a message gives the record's
            // position in the file, starting at 0.
            const std::size_t index = number++;
            if (IsDeleted(record)) {
                return;
            }
            const std::string name = record.name.Get();
            const RecordValue ra = ReadRightAscension(record.rightAscension.Get());
            const RecordValue dec = ReadDeclination(record.declination.Get());
            // Both values are needed for a position. If neither can be read, the message names the
            // right ascension alone.
            if (!ra.IsRead() || !dec.IsRead()) {
                read.skipped.push_back(
                    "Datensatz " + std::to_string(index) + " " + QuotedForMessage(name) +
                    " ausgelassen: " +
                    (!ra.IsRead() ? "Rektaszension " + QuotedForMessage(record.rightAscension.Get())
                                  : "Deklination " + QuotedForMessage(record.declination.Get())) +
                    " nicht lesbar");
                return;
            }
            read.stars.push_back(StarObject(ControlsAsBlanks(name), ra.value, dec.value));
        });
    } catch (const IoFailure& failure) {
        throw Failure(QuotedForMessage(fileName) + ": " + failure.what());
    }
    return read;
}
