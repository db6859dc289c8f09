#include "base/file_io.h"

namespace torqlet {

FileState LoadFileBytes(const std::string& path, std::string& bytes) {
    switch (ReadRegularFile(path, bytes)) {
        case ReadResult::Missing:
            return FileState::Missing;
        case ReadResult::Unreadable:
            return FileState::Unreadable;
        case ReadResult::Read:
            break;
    }
    return FileState::Loaded;
}

WriteFailure PendingWrite::Prepare(const std::string& path, std::string_view bytes) {
    const WriteFailure opened = Open(path);
    if (opened != WriteFailure::None)
        return opened;
    Write(bytes);
    return Finish();
}

WriteFailure PendingWrite::Open(const std::string& path) {
    temporary_.Remove();
    writeFailed_ = false;
    target_ = SaveTargetOf(path);
    if (target_.empty())
        return WriteFailure::CannotOpen;
    switch (KindOf(target_)) {
        case PathKind::Other:
            return WriteFailure::CannotOpen;
        case PathKind::RegularFile:
            // It must be writable in place (not read-only, not locked by another program), or
            // replacing it would silently drop its protection.
            if (!CanWriteInPlace(target_))
                return WriteFailure::CannotOpen;
            break;
        case PathKind::Missing:
            break;
    }
    return temporary_.Create(target_) ? WriteFailure::None : WriteFailure::CannotOpen;
}

void PendingWrite::Write(std::string_view bytes) {
    // The temporary file is removed at the first failure; what comes after has nowhere to go.
    if (!writeFailed_ && !temporary_.Write(bytes))
        writeFailed_ = true;
}

WriteFailure PendingWrite::Finish() {
    if (writeFailed_ || !temporary_.Finish(target_))
        return WriteFailure::CannotWrite;
    return WriteFailure::None;
}

bool PendingWrite::Commit() {
    return temporary_.Replace(target_);
}

WriteFailure WriteFileAtomically(const std::string& path, std::string_view bytes) {
    PendingWrite write;
    const WriteFailure failure = write.Prepare(path, bytes);
    if (failure != WriteFailure::None)
        return failure;
    return write.Commit() ? WriteFailure::None : WriteFailure::CannotWrite;
}

BackupResult MakeBackupIfNew(const std::string& source, const std::string& backup) {
    if (KindOf(backup) != PathKind::Missing)
        return BackupResult::Present;  // never touched, whatever it is
    std::string bytes;
    switch (LoadFileBytes(source, bytes)) {
        case FileState::Missing:
            return BackupResult::NoSource;
        case FileState::Unreadable:
            return BackupResult::SourceUnreadable;
        case FileState::Loaded:
            break;
    }
    TemporaryFile temporary;
    const bool made = temporary.Create(backup) && temporary.Write(bytes) &&
                      temporary.Finish(source) && temporary.PlaceIfNew(backup);
    // Another start may have made it in the meantime; that one is kept.
    return made || KindOf(backup) != PathKind::Missing ? BackupResult::Present
                                                       : BackupResult::Failed;
}

}  // namespace torqlet
