// Not a check of its own: a tool for scripts/compare-editor-save.sh, which compares what two
// builds of the editor write. It starts the editor (TORQLET_EXE) on every game directory under
// TORQLET_SAVE_GAMES and chooses Save, as a user does, answering Yes when the save would remove
// lines the editor cannot read; without that variable it is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/driver.h"
#include "resources/resource_ids.h"

namespace torqlet::e2e {
namespace {

std::vector<std::string> GameDirectoriesUnder(const std::string& folder) {
    std::vector<std::string> games;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory())
            games.push_back(entry.path().string());
    }
    std::sort(games.begin(), games.end());
    return games;
}

// Answers every box of that caption, one after the other, with the button.
void DismissAll(Editor& editor, const std::string& caption, int button) {
    while (HWND box = editor.FindDialog(caption)) {
        Editor::PressButton(box, button);
        editor.Sync();
    }
}

TEST(EditorSave, SavesEveryGameDirectoryOfTheFolder) {
    const char* folder = std::getenv("TORQLET_SAVE_GAMES");
    if (!folder)
        GTEST_SKIP() << "TORQLET_SAVE_GAMES names no folder of game directories";
    GameDirSetting setting;
    for (const std::string& game : GameDirectoriesUnder(folder)) {
        SCOPED_TRACE(game);
        setting.Set(game);
        Editor editor;
        ASSERT_TRUE(editor.Open());
        // The start-up warnings (no game files, lines the editor cannot read) are up by now.
        ASSERT_TRUE(editor.Sync());
        DismissAll(editor, "Torqlet", IDOK);
        ASSERT_TRUE(editor.Command(IDM_SAVE));
        // A save that would remove lines asks first: Yes, as builds that did not ask saved.
        DismissAll(editor, "Torqlet", IDYES);
        // A file that cannot be written is told; the comparison then shows what was kept.
        DismissAll(editor, "Error", IDOK);
        ASSERT_TRUE(editor.Exit());
    }
}

}  // namespace
}  // namespace torqlet::e2e
