// A plain file's bytes read through a mapping of the file into memory: nothing is copied and no
// memory is cleared for them, which for a CSV file of a million stars spares 60 of 210 ms.
//
// Another program may shorten the file while it is mapped. Reading a byte beyond its new end
// would end this program with a bus error (SIGBUS); a guard puts zero bytes in place of the
// whole mapping then, so that reading goes on, and Changed() says so. Changed() also notices a
// file written to meanwhile, whose new bytes a mapping shows as soon as they are written.
#pragma once

#include <cstddef>
#include <string_view>

#include <sys/stat.h>

class MappedFile {
public:
    // The first `size` bytes of the plain file open at `handle`, which stays the caller's.
    // Mapped() is false where they cannot be mapped: no bytes, a file system without mappings,
    // more files mapped at once than the guard watches over.
    MappedFile(int handle, std::size_t size);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool Mapped() const { return data_ != nullptr; }
    std::string_view Bytes() const { return {data_, size_}; }

    // The file was shortened, written to or its size or time changed since it was mapped, so
    // that the bytes read may not be what it held at any one time.
    bool Changed() const;

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    int slot_ = -1;
    int handle_ = -1; // a handle of its own, to look at the file again
    struct stat seen_ {};
};
