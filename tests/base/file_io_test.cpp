#include "base/file_io.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "support/temp_dir.h"

namespace torqlet {
namespace {

using testing::ReadBytes;
using testing::TempDir;

#ifndef _WIN32
// A save replaces the file by a rename; the user's own arrangements of that file must survive it.
TEST(WriteFileAtomically, KeepsThePermissionBitsAndSymbolicLinksOfTheFileItReplaces) {
    TempDir dir;
    const std::string privateFile = dir.Write("data/handling.cfg", "old");
    ASSERT_EQ(chmod(privateFile.c_str(), 0600), 0);
    ASSERT_EQ(WriteFileAtomically(privateFile, "new"), WriteFailure::None);
    struct stat status {};
    ASSERT_EQ(stat(privateFile.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadBytes(privateFile), "new");

    const std::string modFile = dir.Write("mods/carcols.dat", "old colours");
    const std::string link = dir.File("data/carcols.dat");
    ASSERT_EQ(symlink(modFile.c_str(), link.c_str()), 0);
    ASSERT_EQ(WriteFileAtomically(link, "new colours"), WriteFailure::None);
    struct stat linkStatus {};
    ASSERT_EQ(lstat(link.c_str(), &linkStatus), 0);
    EXPECT_TRUE(S_ISLNK(linkStatus.st_mode));
    EXPECT_EQ(ReadBytes(modFile), "new colours");
}
#endif

TEST(WriteFileAtomically, CreatesAMissingFileAndLeavesNoTemporaryFileOnFailure) {
    TempDir dir;
    const std::string path = dir.File("handling.cfg");
    ASSERT_EQ(WriteFileAtomically(path, "first"), WriteFailure::None);
    EXPECT_EQ(ReadBytes(path), "first");

    InjectWriteFailureForTesting(true);
    EXPECT_EQ(WriteFileAtomically(path, "second"), WriteFailure::CannotWrite);
    EXPECT_EQ(ReadBytes(path), "first");
    EXPECT_EQ(ReadBytes(path + ".torqlet-new"), "");
}

}  // namespace
}  // namespace torqlet
