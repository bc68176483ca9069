// Runs a piece of a test in a child process, so that a call that would hang
// (a read of a named pipe, say) fails the test instead of holding it for ever.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace velmora::testing {

// The exit status of `work` run in a child, or -1 when it had not ended after
// `seconds` (it is then killed).
inline int inChild(const std::function<int()>& work, double seconds = 10) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(work());
    if (pid < 0) return -2;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace velmora::testing
