#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "prompts/prompts_win.h"

namespace torqlet::testing {

// Answers the editor's modal prompts from a script and records what was asked.
class FakePrompts : public Prompts {
  public:
    struct Message {
        std::string text;
        std::string caption;
        UINT icon;
    };

    void ShowMessage(HWND, const char* text, const char* caption, UINT icon) override {
        messages.push_back({text, caption, icon});
    }

    bool BrowseForFolder(std::string& path) override {
        ++browseCount;
        if (folderAnswers.empty())
            return false;
        path = folderAnswers.front();
        folderAnswers.pop_front();
        return !path.empty();
    }

    bool ChooseColour(HWND, COLORREF& colour, COLORREF customColours[16]) override {
        offeredColours.push_back(colour);
        lastCustomColours.assign(customColours, customColours + 16);
        if (colourAnswers.empty())
            return false;
        const COLORREF answer = colourAnswers.front();
        colourAnswers.pop_front();
        if (answer == kCancel)
            return false;
        colour = answer;
        return true;
    }

    static constexpr COLORREF kCancel = 0xFFFFFFFF;

    std::vector<Message> messages;
    std::deque<std::string> folderAnswers;  // "" answers as a cancel
    int browseCount = 0;
    std::deque<COLORREF> colourAnswers;  // kCancel answers as a cancel
    std::vector<COLORREF> offeredColours;
    std::vector<COLORREF> lastCustomColours;
};

}  // namespace torqlet::testing
