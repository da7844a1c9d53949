// Opens random byte strings as star files and reads them through as the listing does: no
// crash, and no read outside a record (the sanitizers watch every byte).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "stars/star_file.h"

namespace {

// The file lives in memory (memfd) and is opened by its name under /proc, so a run leaves
// nothing behind, however it ends.
struct MemoryFile {
    int handle = ::memfd_create("star-file", MFD_CLOEXEC);
    std::string name = "/proc/self/fd/" + std::to_string(handle);
};

const MemoryFile& File() {
    static const MemoryFile file;
    if (file.handle < 0) {
        std::abort();
    }
    return file;
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
    const int handle = File().handle;
    if (::ftruncate(handle, 0) != 0 ||
        ::pwrite(handle, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteFile(data, size);
    StarFile file;
    file.BindName(File().name);
    file.OpenExisting();
    if (file.TakeError() != 0) {
        std::abort();
    }
    const std::int64_t count = file.RecordCount();
    if (count != static_cast<std::int64_t>(size / sizeof(StarRecord))) {
        std::abort();
    }
    std::int64_t read = 0;
    std::size_t characters = 0;
    while (!file.AtEnd()) {
        StarRecord record;
        file.ReadNext(record);
        if (file.TakeError() != 0) {
            std::abort();
        }
        for (const RecordText* text :
             {&record.name, &record.constellation, &record.spectralClass, &record.rightAscension,
              &record.declination, &record.magnitude, &record.distance, &record.northText}) {
            characters += text->Get().size();
        }
        ++read;
    }
    if (read != count || characters > static_cast<std::size_t>(count) * 8 * 20 * 3) {
        std::abort();
    }
    // One more read meets the end.
    StarRecord beyond{};
    file.ReadNext(beyond);
    if (file.TakeError() != 100) {
        std::abort();
    }
    file.CloseStarFile();
    return file.TakeError();
}
