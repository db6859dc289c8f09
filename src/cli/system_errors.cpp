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
    const int reason = errno;
    err << "torqlet-cli: cannot write " << path;
    if (reason != 0)
        err << ": " << std::strerror(reason);
    err << "\n";
    return false;
}

bool ReadFileReportingReason(const std::string& path, std::string& bytes, std::ostream& err) {
    errno = 0;
    if (LoadFileBytes(path, bytes) == FileState::Loaded)
        return true;
    const int reason = errno;
    err << "torqlet-cli: cannot read " << path << ": "
        << (reason != 0 ? std::strerror(reason) : "No such file or directory") << "\n";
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
