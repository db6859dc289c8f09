#include "cli/system_errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "base/file_io.h"
#include "base/platform_files.h"

namespace torqlet {

bool WriteFileReportingReason(const std::string& path, std::string_view bytes, std::ostream& err) {
    errno = 0;
    if (WriteFileAtomically(path, bytes) == WriteFailure::None)
        return true;
    err << "torqlet-cli: cannot write " << path;
    if (errno != 0)
        err << ": " << std::strerror(errno);
    err << "\n";
    return false;
}

bool ReadFileReportingReason(const std::string& path, std::string& bytes, std::ostream& err) {
    // A table of the user's may come through a pipe (a shell's process substitution), so it is
    // read as a stream, unlike the game's data files, which must be regular files.
    bytes.clear();
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    int reason = errno;
    if (file) {
        char buffer[1 << 16];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, count);
        reason = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
        std::fclose(file);
        if (reason == 0)
            return true;
    }
    err << "torqlet-cli: cannot read " << path << ": "
        << std::strerror(reason != 0 ? reason : ENOENT) << "\n";
    return false;
}

namespace {

// The system's words for errno when the last call set it; otherwise our own.
std::string SystemReasonOr(const char* ours) {
    return errno != 0 ? std::strerror(errno) : ours;
}

}  // namespace

std::string WhyNotWritable(const std::string& path) {
    const std::string target = SaveTargetOf(path);
    if (target.empty())
        return "a symbolic link that leads nowhere";
    errno = 0;
    switch (KindOf(target)) {
        case PathKind::Other:
            return "not a regular file";
        case PathKind::RegularFile:
            if (!CanWriteInPlace(target))
                return SystemReasonOr("cannot be opened for writing");
            break;
        case PathKind::Missing:
            break;
    }
    // The same exclusive creation a save makes beside the file; removed again as it goes.
    errno = 0;
    TemporaryFile probe;
    if (!probe.Create(target))
        return SystemReasonOr("no file can be made beside it");
    return {};
}

// Never opens anything but a regular file: a FIFO would keep the open waiting for a writer.
std::string WhyNotReadable(const std::string& path) {
    if (KindOf(path) == PathKind::Other)
        return "not a regular file";
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::strerror(errno);
    char byte = 0;
    const bool failed = std::fread(&byte, 1, 1, file) == 0 && std::ferror(file);
    const int reason = errno;
    std::fclose(file);
    return failed && reason != 0 ? std::strerror(reason) : std::string();
}

std::string ReasonSuffix(const std::string& path) {
    const std::string reason = WhyNotReadable(path);
    return reason.empty() ? reason : ": " + reason;
}

}  // namespace torqlet
