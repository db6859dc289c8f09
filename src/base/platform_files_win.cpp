#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "base/platform_files.h"

namespace torqlet {
namespace {

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

constexpr std::intptr_t kNoHandle = -1;

// Gives errno the POSIX meaning of the system's last error, as the POSIX calls leave it, so that
// a caller can tell the user why in the same words on both systems.
bool FailedWithErrno() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            errno = ENOENT;
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            errno = EACCES;
            break;
        case ERROR_WRITE_PROTECT:
            errno = EROFS;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            errno = ENOSPC;
            break;
        default:
            errno = EIO;
            break;
    }
    return false;
}

bool IsNothingThere(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Opens what the path leads to, links followed, for reading its attributes or bytes.
HANDLE OpenExisting(const std::string& path, DWORD access, DWORD flags) {
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, flags, nullptr);
}

// A disk file that is not a folder: pipes, consoles and devices are no data files.
bool IsRegular(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The process id keeps two editors apart; a name that is taken (left by a killed process with the
// same id, or planted) is passed over for the next attempt's.
std::string TemporaryName(const std::string& beside, int attempt) {
    return beside + ".torqlet-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(attempt);
}

// "\\?\C:\x" -> "C:\x", "\\?\UNC\server\share" -> "\\server\share".
std::string WithoutLongPathPrefix(std::string path) {
    if (path.rfind("\\\\?\\UNC\\", 0) == 0)
        return "\\\\" + path.substr(8);
    if (path.rfind("\\\\?\\", 0) == 0)
        return path.substr(4);
    return path;
}

}  // namespace

PathKind KindOf(const std::string& path) {
    HANDLE file = OpenExisting(path, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS);
    if (file == INVALID_HANDLE_VALUE) {
        // Nothing there, or a link that leads nowhere (which has attributes of its own). Wine
        // shows a FIFO without attributes, so the open comes first.
        const bool nothingThere = IsNothingThere(GetLastError()) &&
                                  GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
        return nothingThere ? PathKind::Missing : PathKind::Other;
    }
    const bool regular = IsRegular(file);
    CloseHandle(file);
    return regular ? PathKind::RegularFile : PathKind::Other;
}

ReadResult ReadRegularFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    HANDLE file = OpenExisting(path, GENERIC_READ, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) {
        const bool nothingThere = IsNothingThere(GetLastError()) &&
                                  GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
        return nothingThere ? ReadResult::Missing : ReadResult::Unreadable;
    }
    LARGE_INTEGER size{};
    if (!IsRegular(file) || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return ReadResult::Unreadable;
    }
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t filled = 0;
    bool failed = false;
    while (filled < bytes.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1u << 30));
        DWORD count = 0;
        if (!ReadFile(file, bytes.data() + filled, chunk, &count, nullptr)) {
            failed = true;
            break;
        }
        if (count == 0)
            break;
        filled += count;
    }
    bytes.resize(filled);
    char more[4096];
    DWORD count = 0;
    while (!failed && ReadFile(file, more, sizeof more, &count, nullptr) && count > 0) {
        bytes.append(more, count);
    }
    CloseHandle(file);
    if (failed) {
        bytes.clear();
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
}

bool ClearFileAttributes(const std::string& path) {
    return SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

std::string SaveTargetOf(const std::string& path) {
    // What the name leads to, a symbolic link followed. Not only where the attributes show a
    // reparse point: Wine shows a POSIX link as a plain file, and only the final path tells.
    HANDLE file = OpenExisting(path, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        const bool link = attributes != INVALID_FILE_ATTRIBUTES &&
                          (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        return link ? std::string() : path;  // a link that leads nowhere, or nothing at all
    }
    char resolved[32768];
    const DWORD length = GetFinalPathNameByHandleA(file, resolved, sizeof resolved, 0);
    CloseHandle(file);
    if (length == 0 || length >= sizeof resolved)
        return path;
    return WithoutLongPathPrefix(std::string(resolved, length));
}

bool CanWriteInPlace(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FailedWithErrno();
    CloseHandle(file);
    return true;
}

TemporaryFile::~TemporaryFile() {
    Remove();
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), handle_(std::exchange(other.handle_, kNoHandle)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, {});
        handle_ = std::exchange(other.handle_, kNoHandle);
    }
    return *this;
}

bool TemporaryFile::Create(const std::string& beside) {
    Remove();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = TemporaryName(beside, attempt);
        // CREATE_NEW: never an existing file or a link planted at the name.
        HANDLE file = CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            path_ = candidate;
            handle_ = reinterpret_cast<std::intptr_t>(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            return FailedWithErrno();
    }
    errno = EEXIST;
    return false;
}

bool TemporaryFile::Write(std::string_view bytes) {
    if (handle_ == kNoHandle)
        return false;
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(AsHandle(handle_), bytes.data(), chunk, &written, nullptr) || written == 0) {
            Remove();
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool TemporaryFile::Finish(const std::string& /*like*/) {
    if (handle_ == kNoHandle)
        return false;
    HANDLE file = AsHandle(std::exchange(handle_, kNoHandle));
    bool ok = FlushFileBuffers(file) != 0;
    ok = CloseHandle(file) != 0 && ok;
    if (!ok)
        Remove();
    return ok;
}

bool TemporaryFile::Replace(const std::string& target) {
    if (path_.empty() || handle_ != kNoHandle ||
        !MoveFileExA(path_.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Remove();
        return false;
    }
    path_.clear();
    return true;
}

bool TemporaryFile::PlaceIfNew(const std::string& target) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when anything is at target.
    const bool placed = !path_.empty() && handle_ == kNoHandle &&
                        MoveFileExA(path_.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (placed)
        path_.clear();
    Remove();
    return placed;
}

void TemporaryFile::Remove() {
    if (handle_ != kNoHandle) {
        CloseHandle(AsHandle(handle_));
        handle_ = kNoHandle;
    }
    if (!path_.empty()) {
        DeleteFileA(path_.c_str());
        path_.clear();
    }
}

}  // namespace torqlet
