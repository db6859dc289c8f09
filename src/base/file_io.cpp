#include "base/file_io.h"

#include <cstdio>
#include <memory>

#include "base/platform_files.h"

namespace torqlet {
namespace {

bool injectWriteFailure = false;

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file)
            std::fclose(file);
    }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

FileState LoadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    FilePointer file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return FileExists(path) ? FileState::Unreadable : FileState::Missing;
    }
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, count);
    }
    if (std::ferror(file.get())) {
        bytes.clear();
        return FileState::Unreadable;
    }
    return FileState::Loaded;
}

WriteFailure WriteFileAtomically(const std::string& dataPath, std::string_view bytes) {
    const std::string path = SaveTargetOf(dataPath);
    // A file that exists must be writable in place (not read-only, not locked by another program),
    // or replacing it would silently drop its protection.
    if (FileExists(path)) {
        FilePointer probe(std::fopen(path.c_str(), "r+b"));
        if (!probe) {
            return WriteFailure::CannotOpen;
        }
    }
    const std::string temporary = path + ".torqlet-new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        return WriteFailure::CannotOpen;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (injectWriteFailure) {
        injectWriteFailure = false;
        written = false;
    }
    if (!written || !ReplaceFileWith(temporary, path)) {
        std::remove(temporary.c_str());
        return WriteFailure::CannotWrite;
    }
    return WriteFailure::None;
}

void InjectWriteFailureForTesting(bool fail) {
    injectWriteFailure = fail;
}

}  // namespace torqlet
