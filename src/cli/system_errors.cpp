#include "cli/system_errors.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "base/file_io.h"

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

}  // namespace torqlet
