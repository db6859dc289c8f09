#pragma once

#include <string>
#include <utility>

#include "game/game_session.h"

namespace torqlet {

// The three texts a save writes: what the writers make of the session now.
struct GameTexts {
    std::string handling;
    std::string definitions;
    std::string colours;

    bool operator==(const GameTexts&) const = default;
};
GameTexts SaveTexts(const GameSession& data);

// Which of the three data files hold exactly the given texts on disk.
struct FilesHolding {
    bool handling = false;
    bool definitions = false;
    bool colours = false;
};
FilesHolding FilesHoldingTexts(const KeptPaths& paths, const GameTexts& texts);

// What the game files hold as far as the editor knows: the texts of the last save, or the texts a
// save would have written right after loading. A change is whatever makes a save write other
// texts than these, so that an edit undone by hand is no change.
class SavedTexts {
  public:
    void Reset(GameTexts texts) { texts_ = std::move(texts); }
    bool Differs(const GameTexts& now) const { return now != texts_; }

    // A change the user did not make, from `before` to `after`: showing a vehicle stores its
    // values as shown, rounded to the shown decimals. The lines it changed count as saved where
    // they were saved before it, so that looking at a vehicle leaves nothing to save. A text
    // whose lines do not pair up with the saved ones is taken whole, where it was saved whole.
    void Accept(const GameTexts& before, const GameTexts& after);

    // After a save: the texts of the files that now hold them count as saved.
    void Saved(const GameTexts& written, const FilesHolding& files);

    const GameTexts& texts() const { return texts_; }

  private:
    GameTexts texts_;
};

}  // namespace torqlet
