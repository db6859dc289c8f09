#include "base/file_io.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;

// Every name in the folder: a save leaves no temporary file behind, whatever happened.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LoadFileBytes, ReadsRegularFilesAndTellsMissingFromUnreadable) {
    TempDir dir;
    const std::string bytes = std::string("a\0b\r\n", 5) + std::string(70000, 'x');
    std::string read = "old";
    EXPECT_EQ(LoadFileBytes(dir.Write("file", bytes), read), FileState::Loaded);
    EXPECT_EQ(read, bytes);
    // One allocation of the file's size, not a string grown piece by piece.
    std::string large;
    EXPECT_EQ(LoadFileBytes(dir.Write("large", std::string(1000000, 'L')), large),
              FileState::Loaded);
    EXPECT_EQ(large.size(), 1000000u);
    EXPECT_LT(large.capacity(), 1000000u + 64);
    EXPECT_EQ(LoadFileBytes(dir.Write("empty", ""), read), FileState::Loaded);
    EXPECT_EQ(read, "");
    EXPECT_EQ(LoadFileBytes(dir.File("missing"), read), FileState::Missing);
    EXPECT_EQ(LoadFileBytes(dir.File("no/such/folder/file"), read), FileState::Missing);
    fs::create_directories(dir.File("folder"));
    EXPECT_EQ(LoadFileBytes(dir.File("folder"), read), FileState::Unreadable);
    EXPECT_EQ(read, "");
}

TEST(WriteFileAtomically, CreatesOrReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    const std::string path = dir.File("handling.cfg");
    ASSERT_EQ(WriteFileAtomically(path, "first"), WriteFailure::None);
    EXPECT_EQ(ReadBytes(path), "first");
    ASSERT_EQ(WriteFileAtomically(path, "second, longer"), WriteFailure::None);
    EXPECT_EQ(ReadBytes(path), "second, longer");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"handling.cfg"});

    // A folder in the file's place is never replaced.
    fs::create_directories(dir.File("carcols.dat"));
    EXPECT_EQ(WriteFileAtomically(dir.File("carcols.dat"), "x"), WriteFailure::CannotOpen);
    EXPECT_TRUE(fs::is_directory(dir.File("carcols.dat")));
    EXPECT_EQ(WriteFileAtomically(dir.File("no/such/folder/file"), "x"), WriteFailure::CannotOpen);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"carcols.dat", "handling.cfg"}));
}

TEST(MakeBackupIfNew, CopiesOnceAndNeverTouchesAnExistingBackup) {
    TempDir dir;
    const std::string source = dir.Write("handling.cfg", "first");
    const std::string backup = dir.File("handling.cfg.original");
    EXPECT_EQ(MakeBackupIfNew(source, backup), BackupResult::Present);
    EXPECT_EQ(ReadBytes(backup), "first");
    dir.Write("handling.cfg", "second");
    EXPECT_EQ(MakeBackupIfNew(source, backup), BackupResult::Present);
    EXPECT_EQ(ReadBytes(backup), "first");
    EXPECT_EQ(MakeBackupIfNew(dir.File("none"), dir.File("none.original")), BackupResult::NoSource);
    fs::create_directories(dir.File("folder"));
    EXPECT_EQ(MakeBackupIfNew(dir.File("folder"), dir.File("folder.original")),
              BackupResult::SourceUnreadable);
    EXPECT_EQ(Names(dir.path()),
              (std::vector<std::string>{"folder", "handling.cfg", "handling.cfg.original"}));
}

#ifdef _WIN32
// A data file that is a symbolic link (a mod manager's) is written through: its target gets the
// new bytes. Under Wine a link shows as a plain file; only the final path of an open file tells.
TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempDir dir;
    const std::string modFile = dir.Write("mods/carcols.dat", "old colours");
    const std::string link = dir.File("data/carcols.dat");
    fs::create_directories(dir.File("data"));
    // Wine 8 says yes but makes no link; scripts/test.sh checks a POSIX link under Wine instead.
    std::error_code error;
    fs::create_symlink(modFile, link, error);
    if (error || ReadBytes(link) != "old colours")
        GTEST_SKIP() << "no symbolic links here";
    ASSERT_EQ(WriteFileAtomically(link, "new colours"), WriteFailure::None);
    EXPECT_EQ(ReadBytes(modFile), "new colours");
    EXPECT_EQ(ReadBytes(link), "new colours");
    EXPECT_EQ(Names(dir.File("mods")), std::vector<std::string>{"carcols.dat"});
}
#else
using testing::DropRootPrivileges;
using testing::LimitFileSize;
using testing::RunInChild;
using testing::StartChild;
using testing::WaitForChild;

// A save replaces the file by a rename; the user's own arrangements of that file must survive it.
TEST(WriteFileAtomically, KeepsModeOwnerGroupAndSymbolicLinksOfTheFileItReplaces) {
    TempDir dir;
    const std::string privateFile = dir.Write("data/handling.cfg", "old");
    ASSERT_EQ(chmod(privateFile.c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(privateFile.c_str(), testing::kNobody, testing::kNobody), 0);
    }
    ASSERT_EQ(WriteFileAtomically(privateFile, "new"), WriteFailure::None);
    struct stat status {};
    ASSERT_EQ(stat(privateFile.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(status.st_uid, testing::kNobody);
        EXPECT_EQ(status.st_gid, testing::kNobody);
    }
    EXPECT_EQ(ReadBytes(privateFile), "new");

    const std::string modFile = dir.Write("mods/carcols.dat", "old colours");
    const std::string link = dir.File("data/carcols.dat");
    ASSERT_EQ(symlink(modFile.c_str(), link.c_str()), 0);
    ASSERT_EQ(WriteFileAtomically(link, "new colours"), WriteFailure::None);
    struct stat linkStatus {};
    ASSERT_EQ(lstat(link.c_str(), &linkStatus), 0);
    EXPECT_TRUE(S_ISLNK(linkStatus.st_mode));
    EXPECT_EQ(ReadBytes(modFile), "new colours");
    EXPECT_EQ(Names(dir.File("mods")), std::vector<std::string>{"carcols.dat"});
}

// A FIFO, a dangling link or a link loop in a data file's place exists but cannot be read; it is
// never waited on and never replaced.
TEST(WriteFileAtomically, NeverReadsOrReplacesWhatIsNoRegularFile) {
    TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string dangling = dir.File("dangling");
    ASSERT_EQ(symlink(dir.File("nowhere").c_str(), dangling.c_str()), 0);
    const std::string loop = dir.File("loop");
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    for (const std::string& path : {fifo, dangling, loop}) {
        SCOPED_TRACE(path);
        // In a child with an alarm: a FIFO that blocks fails the test rather than hang it.
        const int result = testing::RunInChild([&] {
            alarm(20);
            std::string bytes;
            const bool ok =
                LoadFileBytes(path, bytes) == FileState::Unreadable &&
                WriteFileAtomically(path, "x") == WriteFailure::CannotOpen &&
                MakeBackupIfNew(path, path + ".original") == BackupResult::SourceUnreadable;
            return ok ? 0 : 1;
        });
        EXPECT_EQ(result, 0);
    }
    struct stat status {};
    ASSERT_EQ(lstat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(lstat(dangling.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_FALSE(fs::exists(dir.File("nowhere")));
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"dangling", "fifo", "loop"}));
}

// A link planted at a temporary name (the old fixed one, and the next ones this process would
// take) is never written through, and nothing that exists is truncated.
TEST(WriteFileAtomically, NeverWritesThroughALinkAtATemporaryName) {
    TempDir dir;
    const std::string victim = dir.Write("victim", "unrelated");
    const std::string path = dir.Write("handling.cfg", "old");
    ASSERT_EQ(symlink(victim.c_str(), (path + ".torqlet-new").c_str()), 0);
    const int result = RunInChild([&] {
        const std::string name = path + ".torqlet-" + std::to_string(getpid()) + "-";
        for (int n = 0; n < 2; ++n) {
            if (symlink(victim.c_str(), (name + std::to_string(n)).c_str()) != 0)
                return 98;
        }
        fs::copy_file(victim, name + "2");  // another save's, half written
        const WriteFailure failure = WriteFileAtomically(path, "new");
        return ReadBytes(name + "2") == "unrelated" ? static_cast<int>(failure) : 97;
    });
    EXPECT_EQ(result, static_cast<int>(WriteFailure::None));
    EXPECT_EQ(ReadBytes(victim), "unrelated");
    struct stat status {};
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(ReadBytes(path), "new");
}

// A write stopped by the file-size limit, as by a full disk: the old file stays byte for byte, the
// failure is told, and no temporary file is left.
TEST(WriteFileAtomically, AWriteStoppedByTheFileSizeLimitLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.Write("handling.cfg", "old bytes");
    const int result = RunInChild([&] {
        LimitFileSize(8192);
        return static_cast<int>(WriteFileAtomically(path, std::string(19441, 'n')));
    });
    EXPECT_EQ(result, static_cast<int>(WriteFailure::CannotWrite));
    EXPECT_EQ(ReadBytes(path), "old bytes");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"handling.cfg"});
}

// Replacing a file the user may not write would drop its protection: refused. Root ignores
// permission bits, so the save runs as another user.
TEST(WriteFileAtomically, RefusesAFileTheUserMayNotWrite) {
    TempDir dir;
    const std::string folder = dir.File("data");
    fs::create_directories(folder);
    const std::string path = dir.Write("data/handling.cfg", "protected");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);  // the folder itself would allow a rename
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    const int result = RunInChild([&] {
        if (!DropRootPrivileges())
            return 98;
        return static_cast<int>(WriteFileAtomically(path, "replaced"));
    });
    EXPECT_EQ(result, static_cast<int>(WriteFailure::CannotOpen));
    EXPECT_EQ(ReadBytes(path), "protected");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"handling.cfg"});
}

// Two saves at the same moment each write a file of their own: the result is one save's bytes,
// never a mix, and both are told the truth.
TEST(WriteFileAtomically, TwoSavesAtOnceGiveOneOfTheTwoVersions) {
    TempDir dir;
    const std::string path = dir.Write("handling.cfg", "old");
    const std::string first(3 << 20, 'a');
    const std::string second(2 << 20, 'b');
    const auto saveRepeatedly = [&](const std::string& bytes) {
        return [&] {
            for (int i = 0; i < 20; ++i) {
                if (WriteFileAtomically(path, bytes) != WriteFailure::None)
                    return 1;
            }
            return 0;
        };
    };
    const pid_t a = StartChild(saveRepeatedly(first));
    const pid_t b = StartChild(saveRepeatedly(second));
    EXPECT_EQ(WaitForChild(a), 0);
    EXPECT_EQ(WaitForChild(b), 0);
    const std::string result = ReadBytes(path);
    EXPECT_TRUE(result == first || result == second) << result.size() << " bytes";
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"handling.cfg"});
}

// A kill at any moment of a large save leaves the old or the new file, never a part.
TEST(WriteFileAtomically, AKillDuringALargeSaveLeavesTheOldOrTheNewFile) {
    TempDir dir;
    const std::string old(20 << 20, 'o');
    const std::string path = dir.Write("handling.cfg", old);
    const std::string next(30 << 20, 'n');
    for (int round = 0; round < 8; ++round) {
        const pid_t child = StartChild(
            [&] { return static_cast<int>(WriteFileAtomically(path, round % 2 ? old : next)); });
        usleep(static_cast<useconds_t>(2000 + round * 4000));
        kill(child, SIGKILL);
        WaitForChild(child);
        const std::string result = ReadBytes(path);
        EXPECT_TRUE(result == old || result == next) << "round " << round << ": " << result.size();
    }
}

// A backup copy stopped by the file-size limit or a kill never leaves a partial backup under the
// final name; the next try makes it whole.
TEST(MakeBackupIfNew, APartialBackupNeverHasTheFinalName) {
    TempDir dir;
    const std::string bytes(19441, 'h');
    const std::string source = dir.Write("handling.cfg", bytes);
    const std::string backup = dir.File("handling.cfg.original");
    const int result = RunInChild([&] {
        LimitFileSize(8192);
        return static_cast<int>(MakeBackupIfNew(source, backup));
    });
    EXPECT_EQ(result, static_cast<int>(BackupResult::Failed));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"handling.cfg"});

    const std::string large(40 << 20, 'L');
    dir.Write("handling.cfg", large);
    for (int round = 0; round < 8; ++round) {
        const pid_t child =
            StartChild([&] { return static_cast<int>(MakeBackupIfNew(source, backup)); });
        usleep(static_cast<useconds_t>(1000 + round * 3000));
        kill(child, SIGKILL);
        WaitForChild(child);
        if (fs::exists(backup)) {
            EXPECT_EQ(ReadBytes(backup), large) << "round " << round;
            break;
        }
    }
    EXPECT_EQ(MakeBackupIfNew(source, backup), BackupResult::Present);
    EXPECT_EQ(ReadBytes(backup), large);
}
#endif

}  // namespace
}  // namespace torqlet
