// Another program that took the lock of a star file and was stopped before it let go (SIGSTOP:
// a suspended program, a share that hangs); killed when the object ends.
#pragma once

#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

class StoppedLockHolder {
public:
    explicit StoppedLockHolder(const std::string& path) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            const int handle = ::open(path.c_str(), O_RDWR);
            if (handle < 0 || ::flock(handle, LOCK_EX) != 0 || ::write(ready[1], "x", 1) != 1) {
                ::_exit(1);
            }
            ::raise(SIGSTOP);
            ::_exit(0);
        }
        ::close(ready[1]);
        char locked = 0;
        const bool told = child_ > 0 && ::read(ready[0], &locked, 1) == 1;
        ::close(ready[0]);
        int status = 0;
        stopped_ = told && ::waitpid(child_, &status, WUNTRACED) == child_ && WIFSTOPPED(status);
    }
    ~StoppedLockHolder() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    StoppedLockHolder(const StoppedLockHolder&) = delete;
    StoppedLockHolder& operator=(const StoppedLockHolder&) = delete;

    // True once the other program holds the lock and is stopped.
    bool Stopped() const { return stopped_; }

private:
    pid_t child_ = -1;
    bool stopped_ = false;
};
