#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "base/platform_files.h"

namespace torqlet {
namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is only durable once the folder that holds the names is on the disk too.
void SyncFolderOf(const std::string& path) {
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The process id keeps two editors apart; a name that is taken (left by a killed process with the
// same id, or planted) is passed over for the next attempt's.
std::string TemporaryName(const std::string& beside, int attempt) {
    return beside + ".torqlet-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
}

}  // namespace

PathKind KindOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return S_ISREG(status.st_mode) ? PathKind::RegularFile : PathKind::Other;
    // A dangling link or a loop is there even though nothing can be read through it.
    return lstat(path.c_str(), &status) == 0 ? PathKind::Other : PathKind::Missing;
}

ReadResult ReadRegularFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    // Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        struct stat status {};
        const bool nothingThere = errno == ENOENT && lstat(path.c_str(), &status) != 0;
        return nothingThere ? ReadResult::Missing : ReadResult::Unreadable;
    }
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return ReadResult::Unreadable;
    }
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    bool failed = false;
    while (filled < bytes.size()) {
        const ssize_t count = read(file, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            failed = count < 0;
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);  // a file that shrank meanwhile
    // A file that grew while it was read: take the rest too.
    char more[4096];
    for (ssize_t count; !failed && (count = read(file, more, sizeof more)) != 0;) {
        if (count < 0) {
            failed = errno != EINTR;
            continue;
        }
        bytes.append(more, static_cast<std::size_t>(count));
    }
    close(file);
    if (failed) {
        bytes.clear();
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
}

bool ClearFileAttributes(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    return chmod(path.c_str(), status.st_mode | S_IWUSR) == 0;
}

std::string SaveTargetOf(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? std::string() : resolved.string();
}

bool CanWriteInPlace(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return false;
    close(file);
    return true;
}

TemporaryFile::~TemporaryFile() {
    Remove();
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), handle_(std::exchange(other.handle_, -1)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, {});
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

bool TemporaryFile::Create(const std::string& beside) {
    Remove();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = TemporaryName(beside, attempt);
        // O_EXCL: never an existing file, and never through a link planted at the name.
        const int file =
            open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                 0600);
        if (file >= 0) {
            path_ = candidate;
            handle_ = file;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool TemporaryFile::Write(std::string_view bytes) {
    if (handle_ < 0 || WriteAll(static_cast<int>(handle_), bytes))
        return handle_ >= 0;
    Remove();
    return false;
}

bool TemporaryFile::Finish(const std::string& like) {
    if (handle_ < 0)
        return false;
    const int file = static_cast<int>(std::exchange(handle_, -1));
    bool ok = true;
    struct stat status {};
    if (stat(like.c_str(), &status) == 0) {
        // A private 0600 file must not become readable by all, and a file of root's keeps its
        // owner and group. Only root may give a file away; anybody else keeps it as their own.
        ok = fchmod(file, status.st_mode & 07777) == 0;
        if (ok && (status.st_uid != geteuid() || status.st_gid != getegid()) &&
            fchown(file, status.st_uid, status.st_gid) != 0 && geteuid() == 0) {
            ok = false;
        }
        // fchown may clear the set-id bits; put them back.
        ok = ok && fchmod(file, status.st_mode & 07777) == 0;
    }
    ok = fsync(file) == 0 && ok;
    ok = close(file) == 0 && ok;
    if (!ok)
        Remove();
    return ok;
}

bool TemporaryFile::Replace(const std::string& target) {
    if (path_.empty() || handle_ >= 0 || std::rename(path_.c_str(), target.c_str()) != 0) {
        Remove();
        return false;
    }
    path_.clear();
    SyncFolderOf(target);
    return true;
}

bool TemporaryFile::PlaceIfNew(const std::string& target) {
    if (path_.empty() || handle_ >= 0) {
        Remove();
        return false;
    }
    // A hard link never replaces anything; file systems without links get a checked rename.
    bool placed = link(path_.c_str(), target.c_str()) == 0;
    if (!placed && errno != EEXIST) {
        struct stat status {};
        placed =
            lstat(target.c_str(), &status) != 0 && std::rename(path_.c_str(), target.c_str()) == 0;
    }
    Remove();
    if (placed)
        SyncFolderOf(target);
    return placed;
}

void TemporaryFile::Remove() {
    if (handle_ >= 0) {
        close(static_cast<int>(handle_));
        handle_ = -1;
    }
    if (!path_.empty()) {
        unlink(path_.c_str());
        path_.clear();
    }
}

}  // namespace torqlet
