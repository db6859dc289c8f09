#include "game/game_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace torqlet {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(JoinPath, CollapsesEverySeparatorRunIntoOneBackslash) {
    struct Case {
        std::initializer_list<std::string_view> inputs;
        const char* joined;
    };
    const Case cases[] = {
        {{"a//b\\\\\\c/", "/d"}, "a\\b\\c\\d"},
        {{"", "x"}, "x"},
        {{}, ""},
        {{"\\\\server\\share"}, "\\server\\share"},
        {{"C:\\Games\\PP", "\\data\\handling.cfg"}, "C:\\Games\\PP\\data\\handling.cfg"},
        {{"C:\\Games\\PP\\", "\\data\\handling.cfg"}, "C:\\Games\\PP\\data\\handling.cfg"},
        {{"C:\\Games\\PP/", "\\data\\handling.cfg"}, "C:\\Games\\PP\\data\\handling.cfg"},
        {{"C:\\Games\\PP", "\\"}, "C:\\Games\\PP\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinPath(c.inputs), c.joined);
    }
}

TEST(JoinPath, HandlesDirectoriesLongerThanTheOldBuffers) {
    const std::string longDir(600, 'd');
    EXPECT_EQ(JoinPath({longDir, "\\data\\handling.cfg.original"}),
              longDir + "\\data\\handling.cfg.original");
}

TEST(NativePath, UsesThePlatformSeparator) {
#ifdef _WIN32
    EXPECT_EQ(NativePath("C:\\a\\b"), "C:\\a\\b");
#else
    EXPECT_EQ(NativePath("\\home\\me\\data\\x"), "/home/me/data/x");
#endif
}

class PrepareGameFilesTest : public ::testing::Test {
  protected:
    TempDir game;
};

TEST_F(PrepareGameFilesTest, KeepsTheFourPaths) {
    const KeptPaths paths = PrepareGameFiles(game.path());
    EXPECT_EQ(paths.HandlingFile, game.File("data/handling.cfg"));
    EXPECT_EQ(paths.HandlingBackup, game.File("data/handling.cfg.original"));
    EXPECT_EQ(paths.DefinitionFile, game.File("data/default.ide"));
    EXPECT_EQ(paths.ColourFile, game.File("data/carcols.dat"));
}

TEST_F(PrepareGameFilesTest, MakesEachBackupOnceAndNeverOverwritesIt) {
    game.Write("data/handling.cfg", "first handling");
    game.Write("data/default.ide", "first ide");
    PrepareGameFiles(game.path());
    EXPECT_EQ(game.Read("data/handling.cfg.original"), "first handling");
    EXPECT_EQ(game.Read("data/default.ide.original"), "first ide");
    // No colour file: no backup of it.
    EXPECT_FALSE(fs::exists(game.File("data/carcols.dat.original")));

    game.Write("data/handling.cfg", "saved in between");
    PrepareGameFiles(game.path() + "/");
    EXPECT_EQ(game.Read("data/handling.cfg.original"), "first handling");
}

TEST_F(PrepareGameFilesTest, MakesAReadOnlyDataFileWritable) {
    const std::string path = game.Write("data/carcols.dat", "col\r\nend\r\n");
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    PrepareGameFiles(game.path());
    EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

}  // namespace
}  // namespace torqlet
