#pragma once

#ifndef _WIN32

#include <sys/types.h>

#include <functional>
#include <string>

namespace torqlet::testing {

// Real failures happen in a child process, so that a file-size limit, a kill or a dropped
// privilege never touches the test program itself.

// Runs body in a forked child and returns its exit status (body's result), or -1 when the child
// did not exit normally.
int RunInChild(const std::function<int()>& body);

// Starts body in a forked child that exits with body's result; returns its process id.
pid_t StartChild(const std::function<int()>& body);

// Waits for the child; its exit status, or -1 when it was killed or did not exit normally.
int WaitForChild(pid_t child);

// In a child: limits the size of any file it writes and makes a write past it fail with EFBIG
// rather than end the process with SIGXFSZ.
void LimitFileSize(std::size_t bytes);

// In a child: becomes the unprivileged user "nobody" when running as root, so that permission
// bits count. False if that failed.
bool DropRootPrivileges();

// The user and group ids of "nobody".
inline constexpr unsigned kNobody = 65534;

}  // namespace torqlet::testing

#endif
