#include "stars/mapped_file.h"

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The mappings the bus error guard watches over: where each begins and how long it is, and
// whether the guard has put zeros in its place. A slot is free while it begins nowhere.
struct GuardedMapping {
    std::atomic<char*> start{nullptr};
    std::atomic<std::size_t> size{0};
    std::atomic<bool> zeroed{false};
};

constexpr std::size_t GuardedMappings = 16;
std::array<GuardedMapping, GuardedMappings> guarded;
std::mutex slotsTaken; // between threads mapping files; never taken by the guard

struct sigaction beforeGuard {};

void OnBusError(int signal, siginfo_t* info, void* context) {
    char* const address = static_cast<char*>(info->si_addr);
    for (GuardedMapping& mapping : guarded) {
        char* const start = mapping.start.load();
        const std::size_t size = mapping.size.load();
        if (start != nullptr && address >= start && address < start + size) {
            // Zeros in place of the file's pages; the access that failed is then made again.
            if (::mmap(start, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
                MAP_FAILED) {
                mapping.zeroed.store(true);
                return;
            }
        }
    }
    // Not a mapped file's fault: as without the guard.
    if ((beforeGuard.sa_flags & SA_SIGINFO) != 0 && beforeGuard.sa_sigaction != nullptr) {
        beforeGuard.sa_sigaction(signal, info, context);
        return;
    }
    if (beforeGuard.sa_handler != SIG_DFL && beforeGuard.sa_handler != SIG_IGN) {
        beforeGuard.sa_handler(signal);
        return;
    }
    // The access fails again on return and ends the program as a bus error does.
    ::signal(SIGBUS, SIG_DFL);
}

bool GuardInstalled() {
    static const bool installed = [] {
        struct sigaction guard {};
        guard.sa_sigaction = OnBusError;
        guard.sa_flags = SA_SIGINFO;
        sigemptyset(&guard.sa_mask);
        return ::sigaction(SIGBUS, &guard, &beforeGuard) == 0;
    }();
    return installed;
}

// A free slot taken for the mapping, or -1.
int Watch(char* start, std::size_t size) {
    const std::lock_guard<std::mutex> lock(slotsTaken);
    for (std::size_t slot = 0; slot < guarded.size(); ++slot) {
        if (guarded[slot].start.load() == nullptr) {
            guarded[slot].zeroed.store(false);
            guarded[slot].size.store(size);
            guarded[slot].start.store(start);
            return static_cast<int>(slot);
        }
    }
    return -1;
}

bool SameFileState(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

} // namespace

MappedFile::MappedFile(int handle, std::size_t size) {
    if (size == 0 || !GuardInstalled()) {
        return;
    }
    handle_ = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    if (handle_ < 0 || ::fstat(handle_, &seen_) < 0 || !S_ISREG(seen_.st_mode)) {
        return;
    }
    // Every page read in at once: far fewer faults than page by page.
    void* const data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, handle_, 0);
    if (data == MAP_FAILED) {
        return;
    }
    slot_ = Watch(static_cast<char*>(data), size);
    if (slot_ < 0) {
        ::munmap(data, size);
        return;
    }
    data_ = static_cast<const char*>(data);
    size_ = size;
}

MappedFile::~MappedFile() {
    if (data_ != nullptr) {
        {
            const std::lock_guard<std::mutex> lock(slotsTaken);
            guarded[static_cast<std::size_t>(slot_)].start.store(nullptr);
        }
        ::munmap(const_cast<char*>(data_), size_);
    }
    if (handle_ >= 0) {
        ::close(handle_);
    }
}

bool MappedFile::Changed() const {
    if (data_ == nullptr) {
        return false;
    }
    if (guarded[static_cast<std::size_t>(slot_)].zeroed.load()) {
        return true;
    }
    struct stat now {};
    return ::fstat(handle_, &now) < 0 || !SameFileState(now, seen_);
}
