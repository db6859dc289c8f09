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
    // The Windows build writes through the system's own calls, which leave errno alone: the
    // reason is then found by trying the first steps of a write again.
    const std::string reason = errno != 0 ? std::strerror(errno) : WhyNotWritable(path);
    err << "torqlet-cli: cannot write " << path;
    if (!reason.empty())
        err << ": " << reason;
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

std::string WhyNotWritable(const std::string& path) {
    const std::string target = SaveTargetOf(path);
    if (KindOf(target) != PathKind::Missing) {
        errno = 0;
        std::FILE* file = std::fopen(target.c_str(), "r+b");
        if (!file)
            return std::strerror(errno);
        std::fclose(file);
    }
    const std::string probe = target + ".torqlet-probe";
    errno = 0;
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file)
        return std::strerror(errno);
    std::fclose(file);
    std::remove(probe.c_str());
    return {};
}

std::string WhyNotReadable(const std::string& path) {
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
