#include "game/game_save.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_session.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// Each data file's save, as SaveGameData makes it, with the words of its messages.
struct SavedFile {
    const char* relativePath;
    const char* name;
    const char* capitalisedName;
};

constexpr SavedFile kSavedFiles[] = {
    {"data/handling.cfg", "handling file", "Handling file"},
    {"data/default.ide", "vehicle definition file", "Vehicle definition file"},
    {"data/carcols.dat", "colour file", "Colour file"},
};

TEST(SaveDataFile, WritesTheTextOrLeavesTheOldFileAndSaysWhy) {
    for (const SavedFile& saved : kSavedFiles) {
        SCOPED_TRACE(saved.name);
        TempDir dir;
        const std::string old = "old bytes\r\nkept\n";
        const std::string path = dir.Write(saved.relativePath, old);
        int textsBuilt = 0;
        const DataFileSave file{path, FileState::Loaded,
                                [&] {
                                    ++textsBuilt;
                                    return std::string("new\r\n");
                                },
                                saved.name};

        InjectWriteFailureForTesting(true);
        WriteResult result = SaveDataFile(file);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, std::string("Unable to write ") + saved.name);
        EXPECT_EQ(ReadBytes(path), old);

        // A file that could not be read at start-up is never replaced; its text is not even built.
        textsBuilt = 0;
        result = SaveDataFile({path, FileState::Unreadable, file.text, saved.name});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, std::string(saved.capitalisedName) +
                                      " could not be read at start-up; it was not saved");
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(textsBuilt, 0);

        const std::string nowhere = dir.File("no/such/folder/file");
        result = SaveDataFile({nowhere, FileState::Missing, file.text, saved.name});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, std::string("Unable to open ") + saved.name + " for writing");

        result = SaveDataFile(file);
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(ReadBytes(path), "new\r\n");
    }
}

// A save writes all three files, each whatever happened to the one before, and creates the files
// that were missing at start-up, even when there is nothing to put in them.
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

}  // namespace
}  // namespace torqlet
