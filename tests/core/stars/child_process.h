// Runs a part of a test in a forked child, so that it can lower the child's limits or drop its
// powers without touching the test program. The child answers a text: empty when all went as
// expected, "SKIP: why" when the machine cannot run the check, otherwise what went wrong.
#pragma once

#include <functional>
#include <string>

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
