/*
 * Fork-based helpers for POSIX test builds. StartChild forks and runs body in the child,
 * WaitForChild reaps the child and turns its status into an exit code or -1, and RunInChild chains
 * the two. LimitFileSize and DropRootPrivileges are called inside such a child.
 */
#ifndef _WIN32

#include "support/child_process.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace torqlet::testing {

pid_t StartChild(const std::function<int()>& body) {
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t child = fork();
    if (child == 0) {
        // An exception escaping body leaves the child's exit status at 99.
        int status = 99;
        try {
            status = body();
        } catch (...) {
        }
        // _exit skips atexit handlers and stdio flushing in the child.
        _exit(status);
    }
    return child;
}

int WaitForChild(pid_t child) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int RunInChild(const std::function<int()>& body) {
    return WaitForChild(StartChild(body));
}

void LimitFileSize(std::size_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

bool DropRootPrivileges() {
    if (geteuid() != 0)
        return true;
    // Supplementary groups and the group id are dropped first, because after setuid the process
    // can no longer change them.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace torqlet::testing

#endif
