/*
 * Tests how game file paths are built and how start-up prepares the data files. JoinPath turns
 * each run of slashes or backslashes into one backslash, and NativePath turns backslashes into the
 * platform separator. PrepareGameFiles returns the kept paths under a game directory and makes
 * each ".original" backup only once. The POSIX-only cases run the code under test in a child
 * process through RunInChild, so a file size limit or a blocking read stays in the child while the
 * parent checks the files it left. Each fixture test gets its own TempDir, so no files pass from
 * one test to the next.
 */
#include "game/game_paths.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_session.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Each case gives the parts passed to JoinPath and the expected result. For example, "a//b" +
// three backslashes + "c/" followed by "/d" gives a\b\c\d: "//" and the backslash run each become
// one backslash, and the trailing "/" joins the next part's leading "/" into a single run. An
// empty part adds nothing, no parts give "", and a lone "\\" part leaves one trailing backslash.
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
    // JoinPath takes the initializer list directly, so every case runs through the same variadic
    // form the code uses.
    for (const Case& c : cases) {
        EXPECT_EQ(JoinPath(c.inputs), c.joined);
    }
}

// The 600-character directory must come back whole in front of the file name, so the joined path
// is not cut short at this length.
TEST(JoinPath, HandlesDirectoriesLongerThanTheOldBuffers) {
    const std::string longDir(600, 'd');
    EXPECT_EQ(JoinPath({longDir, "\\data\\handling.cfg.original"}),
              longDir + "\\data\\handling.cfg.original");
}

// On Windows the text is unchanged; elsewhere every backslash becomes a slash, turning a
// backslash-joined path into a POSIX one.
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

// No data files exist here, so the four paths are returned whether or not their files are present,
// each compared with TempDir::File for the same name under data/.
TEST_F(PrepareGameFilesTest, KeepsTheFourPaths) {
    const KeptPaths paths = PrepareGameFiles(game.path());
    EXPECT_EQ(paths.HandlingFile, game.File("data/handling.cfg"));
    EXPECT_EQ(paths.HandlingBackup, game.File("data/handling.cfg.original"));
    EXPECT_EQ(paths.DefinitionFile, game.File("data/default.ide"));
    EXPECT_EQ(paths.ColourFile, game.File("data/carcols.dat"));
}

// The first call copies handling.cfg and default.ide to their .original names, and the absent
// colour file gets no copy.
TEST_F(PrepareGameFilesTest, MakesEachBackupOnceAndNeverOverwritesIt) {
    game.Write("data/handling.cfg", "first handling");
    game.Write("data/default.ide", "first ide");
    PrepareGameFiles(game.path());
    EXPECT_EQ(game.Read("data/handling.cfg.original"), "first handling");
    EXPECT_EQ(game.Read("data/default.ide.original"), "first ide");
    // No colour file: no backup of it.
    EXPECT_FALSE(fs::exists(game.File("data/carcols.dat.original")));

    // The handling file changes before a second call, which gets the directory with a trailing
    // "/". The backup must still hold the first text, so an existing backup is found despite the
    // extra separator and is left as it is.
    game.Write("data/handling.cfg", "saved in between");
    PrepareGameFiles(game.path() + "/");
    EXPECT_EQ(game.Read("data/handling.cfg.original"), "first handling");
}

#ifndef _WIN32
// A full disk at the first start: no backup is left cut short under its final name, each one
// that could not be made is told, and the next start makes them.
TEST_F(PrepareGameFilesTest, TellsBackupsItCouldNotMakeAndMakesThemAtTheNextStart) {
    // Under the child's 8192-byte file size limit, the handling and definition files are too large
    // to copy in full, while carcols.dat fits.
    const std::string handling(19441, 'h');
    game.Write("data/handling.cfg", handling);
    game.Write("data/default.ide", std::string(9000, 'd'));
    game.Write("data/carcols.dat", "small");
    // The limit is set only inside the child, so the parent's later calls run without it. Exit
    // code 0 means the failures list held exactly the two messages, handling first, then
    // definitions.
    const int told = testing::RunInChild([&] {
        testing::LimitFileSize(8192);
        std::vector<std::string> failures;
        PrepareGameFiles(game.path(), &failures);
        return failures == std::vector<std::string>{"Unable to make backup of handling file",
                                                    "Unable to make backup of vehicle definition "
                                                    "file"}
                   ? 0
                   : 1;
    });
    EXPECT_EQ(told, 0);
    // No partial backup is left under either final name, and the colour backup was made in full.
    EXPECT_FALSE(fs::exists(game.File("data/handling.cfg.original")));
    EXPECT_FALSE(fs::exists(game.File("data/default.ide.original")));
    EXPECT_EQ(game.Read("data/carcols.dat.original"), "small");

    // A second start without the limit reports nothing and makes both missing backups from the
    // unchanged data files.
    std::vector<std::string> failures;
    PrepareGameFiles(game.path(), &failures);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(game.Read("data/handling.cfg.original"), handling);
    EXPECT_EQ(game.Read("data/default.ide.original"), std::string(9000, 'd'));
    // The three data files and three backups make six entries; any leftover temporary copy would
    // raise the count.
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(game.File("data"))) ++names;
    EXPECT_EQ(names, 6u);  // no temporary file left
}

// A data file that is a FIFO or a dangling link is never waited on and gets no backup; a save
// never replaces it and says so.
TEST_F(PrepareGameFilesTest, ADataFileThatIsNoRegularFileIsNeverReadNorReplaced) {
    // carcols.dat becomes a FIFO and handling.cfg a link to a file that does not exist. Opening
    // the FIFO for reading would block with no writer, so alarm(20) ends the child if LoadGameData
    // ever waits on it.
    fs::create_directories(game.File("data"));
    ASSERT_EQ(mkfifo(game.File("data/carcols.dat").c_str(), 0644), 0);
    fs::create_symlink(game.File("data/nowhere"), game.File("data/handling.cfg"));
    const int result = testing::RunInChild([&] {
        alarm(20);
        GameSession session;
        LoadGameData(session, game.path());
        // The child returns 1 when a backup failure is listed or either file's state is not
        // Unreadable, and 2 when the save's messages differ from the two expected, in that order.
        if (!session.backupFailures.empty() || session.colourFileState != FileState::Unreadable ||
            session.handlingFileState != FileState::Unreadable)
            return 1;
        return SaveGameData(session) ==
                       std::vector<std::string>{
                           "Handling file could not be read at start-up; it was not saved",
                           "Colour file could not be read at start-up; it was not saved"}
                   ? 0
                   : 2;
    });
    EXPECT_EQ(result, 0);
    // symlink_status inspects the entries themselves without following them: the FIFO and the link
    // must still be there, the link's target must not have been created, and the FIFO must have no
    // backup.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(game.File("data/carcols.dat"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(game.File("data/handling.cfg"))));
    EXPECT_FALSE(fs::exists(game.File("data/nowhere")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(game.File("data/carcols.dat.original"))));
}
#endif

// Every write bit is removed from carcols.dat; PrepareGameFiles must give the owner write
// permission back.
TEST_F(PrepareGameFilesTest, MakesAReadOnlyDataFileWritable) {
    const std::string path = game.Write("data/carcols.dat", "col\r\nend\r\n");
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    PrepareGameFiles(game.path());
    EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

}  // namespace
}  // namespace torqlet
