#include "game/unsaved_changes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace torqlet {
namespace {

using testing::TempDir;

GameTexts Handling(const std::string& text) {
    return {text, "definitions\r\n", "colours\r\n"};
}

TEST(SavedTexts, ADifferenceIsAChangeAndUndoingItIsNone) {
    SavedTexts saved;
    saved.Reset(Handling("a\r\nb\r\n"));
    EXPECT_FALSE(saved.Differs(Handling("a\r\nb\r\n")));
    EXPECT_TRUE(saved.Differs(Handling("a\r\nB\r\n")));
    GameTexts colours = Handling("a\r\nb\r\n");
    colours.colours = "other colours\r\n";
    EXPECT_TRUE(saved.Differs(colours));
}

// Showing a vehicle rounds its values: the lines that changes are no change of the user's, while
// the lines the user changed stay changed, and undoing them leaves nothing to save.
TEST(SavedTexts, AcceptTakesTheLinesOnlyTheAcceptedStepChanged) {
    const struct {
        const char* name;
        std::string saved, before, after;
        std::string acceptedSaved;
    } cases[] = {
        {"nothing changed before", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n",
         "a\r\nB\r\nc\r\n"},
        {"another line changed by the user", "a\r\nb\r\nc\r\n", "x\r\nb\r\nc\r\n",
         "x\r\nB\r\nc\r\n", "a\r\nB\r\nc\r\n"},
        {"the same line changed by the user", "a\r\nb\r\n", "a\r\nX\r\n", "a\r\nY\r\n",
         "a\r\nb\r\n"},
        {"no line ending at the end", "a\r\nb", "a\r\nb", "a\r\nc", "a\r\nc"},
        {"lines that do not pair up, saved whole", "a\r\n", "a\r\n", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"lines that do not pair up, changed before", "a\r\n", "z\r\n", "z\r\nb\r\n", "a\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedTexts saved;
        saved.Reset(Handling(c.saved));
        saved.Accept(Handling(c.before), Handling(c.after));
        EXPECT_EQ(saved.texts(), Handling(c.acceptedSaved));
    }
}

TEST(SavedTexts, ASaveTakesTheTextsOfTheFilesThatHoldThem) {
    TempDir game;
    std::filesystem::create_directories(game.File("data"));
    GameSession session;
    ReadGameData(session, game.path());  // no files: empty lists
    const GameTexts loaded = SaveTexts(session);
    ASSERT_TRUE(SaveGameData(session).empty());
    const FilesHolding all = FilesHoldingTexts(session.paths, loaded);
    EXPECT_TRUE(all.handling && all.definitions && all.colours);

    // A file that another program changed, or that the save could not write, is not saved.
    game.Write("data/default.ide", "changed\r\n");
    const FilesHolding some = FilesHoldingTexts(session.paths, loaded);
    EXPECT_TRUE(some.handling);
    EXPECT_FALSE(some.definitions);
    EXPECT_TRUE(some.colours);

    SavedTexts saved;
    saved.Reset({"old handling", "old definitions", "old colours"});
    saved.Saved(loaded, some);
    EXPECT_EQ(saved.texts().handling, loaded.handling);
    EXPECT_EQ(saved.texts().definitions, "old definitions");
    EXPECT_EQ(saved.texts().colours, loaded.colours);
}

}  // namespace
}  // namespace torqlet
