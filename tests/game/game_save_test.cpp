#include "game/game_save.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "colours/colour_writer.h"
#include "definitions/definition_writer.h"
#include "e2e/small_game.h"
#include "game/game_session.h"
#include "handling/handling_writer.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;

// A save writes all three files and creates the files that were missing at start-up, even when
// there is nothing to put in them; a file that could not be read is told and left.
TEST(SaveGameData, WritesEveryFileAndGivesEachFailureInOrder) {
    TempDir dir;
    dir.Write("data/handling.cfg", "CAR 1\n");  // not a vehicle line: the save drops it
    GameSession session;
    LoadGameData(session, dir.path());
    ASSERT_EQ(session.definitionFileState, FileState::Missing);

    EXPECT_TRUE(SaveGameData(session).empty());
    EXPECT_NE(ReadBytes(session.paths.HandlingFile).find(";the end\r\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(session.paths.DefinitionFile), "");
    EXPECT_EQ(ReadBytes(session.paths.ColourFile), "col\r\nend\r\ncar\r\nend\r\n");

    session.handlingFileState = FileState::Unreadable;
    session.colourFileState = FileState::Unreadable;
    EXPECT_EQ(
        SaveGameData(session),
        (std::vector<std::string>{"Handling file could not be read at start-up; it was not saved",
                                  "Colour file could not be read at start-up; it was not saved"}));
}

class SmallGameSave : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Write("data/handling.cfg", testing::kSmallHandling);
        game.Write("data/default.ide", testing::kSmallDefinitions);
        game.Write("data/carcols.dat", testing::kSmallColours);
        LoadGameData(session, game.path());
    }

    TempDir game;
    GameSession session;
};

// The files are written together or not at all: one that cannot be written keeps the others old.
TEST_F(SmallGameSave, AFailureBeforeTheRenamesLeavesEveryOldFile) {
    fs::remove(session.paths.ColourFile);
    fs::create_directories(session.paths.ColourFile);  // no file a save could replace
    EXPECT_EQ(
        SaveGameData(session),
        (std::vector<std::string>{"Unable to open colour file for writing", kNothingSavedMessage}));
    EXPECT_EQ(game.Read("data/handling.cfg"), testing::kSmallHandling);
    EXPECT_EQ(game.Read("data/default.ide"), testing::kSmallDefinitions);
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(game.File("data"))) ++names;
    EXPECT_EQ(names, 6u);  // three data files (one a folder now) and three backups
}

#ifndef _WIN32
// The disk fills up after 1,024 bytes, within the handling file's text: that file is named, and
// none is changed, although the two smaller ones were written completely.
TEST_F(SmallGameSave, AFullDiskLeavesEveryOldFileAndNamesTheOneThatDidNotFit) {
    const int child = testing::RunInChild([&] {
        testing::LimitFileSize(1024);
        const std::vector<std::string> expected = {"Unable to write handling file",
                                                   kNothingSavedMessage};
        return SaveGameData(session) == expected ? 0 : 1;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(game.Read("data/handling.cfg"), testing::kSmallHandling);
    EXPECT_EQ(game.Read("data/default.ide"), testing::kSmallDefinitions);
    EXPECT_EQ(game.Read("data/carcols.dat"), testing::kSmallColours);
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(game.File("data"))) ++names;
    EXPECT_EQ(names, 6u);  // no temporary file is left
}
#endif

// Another program changed a file since it was read: noticed by its content even when its size
// and time stamp stayed; a file kept is left as it is, and a save makes the saved bytes known.
TEST_F(SmallGameSave, NoticesFilesChangedOnDiskAndKeepsThoseAsked) {
    EXPECT_FALSE(FilesChangedOnDisk(session).Any());
    const std::string path = session.paths.DefinitionFile;
    const auto stamp = fs::last_write_time(path);
    std::string edited = testing::kSmallDefinitions;
    edited[edited.find("blista")] = 'B';
    game.Write("data/default.ide", edited);
    fs::last_write_time(path, stamp);
    fs::remove(session.paths.ColourFile);
    DataFileFlags changed = FilesChangedOnDisk(session);
    EXPECT_FALSE(changed.handling);
    EXPECT_TRUE(changed.definitions);
    EXPECT_TRUE(changed.colours);

    EXPECT_TRUE(SaveGameData(session, {false, true, false}).empty());
    EXPECT_EQ(game.Read("data/default.ide"), edited);
    EXPECT_EQ(game.Read("data/carcols.dat"), ColourFileText(session.colours));
    changed = FilesChangedOnDisk(session);
    EXPECT_FALSE(changed.handling);
    EXPECT_TRUE(changed.definitions);
    EXPECT_FALSE(changed.colours);

    // A file missing at start-up that another program made since counts as changed.
    TempDir empty;
    fs::create_directories(empty.File("data"));
    GameSession fresh;
    LoadGameData(fresh, empty.path());
    empty.Write("data/carcols.dat", "col\nend\n");
    EXPECT_TRUE(FilesChangedOnDisk(fresh).colours);
}

// The three files of a game of many cars, every `definedEvery`-th car with a definition and a
// colour set of the given pairs.
struct ManyCarsGame {
    ManyCarsGame(int cars, int definedEvery, const std::string& pairs) {
        for (int i = 0; i < cars; ++i) {
            const std::string name = "CAR" + std::to_string(i);
            handling += name +
                        " 1900.0 2.1 5.5 1.9 0.0 0.0 0.2 70 0.8 0.75 0.54 5 170.0 20.0 F P " +
                        std::to_string(i) + ".5 0.65 0 30.0 1.4 0.11 0.2 0.8 20000 0.25 -0.15 " +
                        "0.5 0.0 2 0 1\n";
            if (i % definedEvery == 0) {
                definitions +=
                    std::to_string(i) + ", m, t, car, " + name + ", N, null, normal, 10, 7, 0\n";
                colours += name + pairs + "\n";
            }
        }
        definitions += "end\n";
        colours += "end\n";
    }
    void WriteTo(TempDir& game) const {
        game.Write("data/handling.cfg", handling);
        game.Write("data/default.ide", definitions);
        game.Write("data/carcols.dat", colours);
    }

    std::string handling = "; many cars\n";
    std::string definitions = "cars\n";
    std::string colours = "col\n0,0,0\t\t# 0 black\t\tblack\nend\ncar\n";
};

// Files larger than the pieces a save writes at a time get the writers' whole texts, and the
// saved bytes are known as such: no other program changed them.
TEST(SaveGameData, WritesLargeFilesPieceByPieceAsTheirWholeTexts) {
    TempDir game;
    ManyCarsGame(20000, 1, ", 0,0, 0,0, 0,0, 0,0").WriteTo(game);
    GameSession session;
    LoadGameData(session, game.path());

    ASSERT_TRUE(SaveGameData(session).empty());
    const std::string saved[] = {game.Read("data/handling.cfg"), game.Read("data/default.ide"),
                                 game.Read("data/carcols.dat")};
    EXPECT_GT(saved[2].size(), 2 * TextSink::kTextPieceBytes);
    EXPECT_EQ(saved[0], HandlingFileText(session.CurrentSet));
    EXPECT_EQ(saved[1], DefinitionFileText(session.definitions));
    EXPECT_EQ(saved[2], ColourFileText(session.colours));
    EXPECT_FALSE(FilesChangedOnDisk(session).Any());
}

#ifndef _WIN32
// A kill at any moment of a save leaves each file old or new, never a part, and the renames in
// order: a later file is new only when the earlier ones are.
TEST(SaveGameData, AKillDuringASaveLeavesOldOrNewFilesInOrder) {
    const ManyCarsGame many(60000, 10, ", 0,0");
    TempDir game;
    many.WriteTo(game);
    GameSession session;
    ReadGameData(session, game.path());
    const std::string newTexts[] = {HandlingFileText(session.CurrentSet),
                                    DefinitionFileText(session.definitions),
                                    ColourFileText(session.colours)};
    const std::string oldTexts[] = {many.handling, many.definitions, many.colours};
    const char* names[] = {"data/handling.cfg", "data/default.ide", "data/carcols.dat"};
    for (int round = 0; round < 6; ++round) {
        const pid_t child = testing::StartChild([&] {
            GameSession saving;
            ReadGameData(saving, game.path());
            return SaveGameData(saving).empty() ? 0 : 1;
        });
        usleep(static_cast<useconds_t>(100000 + round * 60000));
        kill(child, SIGKILL);
        testing::WaitForChild(child);
        bool earlierNew = true;
        for (int file = 0; file < 3; ++file) {
            const std::string bytes = game.Read(names[file]);
            const bool isNew = bytes == newTexts[file];
            EXPECT_TRUE(isNew || bytes == oldTexts[file]) << names[file] << " round " << round;
            EXPECT_TRUE(earlierNew || !isNew) << names[file] << " round " << round;
            earlierNew = isNew;
        }
        for (int file = 0; file < 3; ++file) game.Write(names[file], oldTexts[file]);
    }
}
#endif

}  // namespace
}  // namespace torqlet
