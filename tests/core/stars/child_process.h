// Runs a part of a test in a forked child, so that it can lower the child's limits or drop its
// powers without touching the test program. The child answers a text: empty when all went as
// expected, "SKIP: why" when the machine cannot run the check, otherwise what went wrong.
#pragma once

#include <functional>
#include <string>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

inline std::string RunInChild(const std::function<std::string()>& part) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "no fork";
    }
    if (child == 0) {
        ::close(ends[0]);
        std::string answer;
        try {
            answer = part();
        } catch (const std::exception& e) {
            answer = std::string("exception: ") + e.what();
        }
        std::size_t done = 0;
        while (done < answer.size()) {
            const ssize_t n = ::write(ends[1], answer.data() + done, answer.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string answer;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(ends[0], buffer, sizeof buffer)) > 0) {
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child ended abnormally: " + answer;
    }
    return answer;
}

// Checks a child's answer in the test.
#define EXPECT_CHILD_PASSES(answer)                                                                \
    do {                                                                                           \
        const std::string childAnswer = (answer);                                                  \
        if (childAnswer.rfind("SKIP: ", 0) == 0) {                                                 \
            GTEST_SKIP() << childAnswer.substr(6);                                                 \
        }                                                                                          \
        EXPECT_EQ(childAnswer, "");                                                                \
    } while (false)

// Root may write everywhere: the access tests drop that power in a child first, and make sure
// it is gone.
inline std::string DropFileAccessPower() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return "SKIP: capget failed";
    }
    const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    data[0].effective &= ~mask;
    data[0].permitted &= ~mask;
    data[0].inheritable &= ~mask;
    if (::syscall(SYS_capset, &header, data) != 0) {
        return "SKIP: cannot drop CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH";
    }
    __user_cap_data_struct check[2]{};
    if (::syscall(SYS_capget, &header, check) != 0 || (check[0].effective & mask) != 0) {
        return "the child still has CAP_DAC_OVERRIDE or CAP_DAC_READ_SEARCH";
    }
    return "";
}
