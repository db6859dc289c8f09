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

    // What a question asked: its text, its caption and the buttons it offered.
    struct Question {
        std::string text;
        std::string caption;
        bool withCancel;
    };

    bool AskYesNo(HWND, const char* text, const char* caption) override {
        questions.push_back({text, caption, false});
        if (yesNoAnswers.empty())
            return false;  // No is the default button
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    int AskYesNoCancel(HWND, const char* text, const char* caption) override {
        questions.push_back({text, caption, true});
        if (yesNoCancelAnswers.empty())
            return IDCANCEL;  // as Escape answers
        const int answer = yesNoCancelAnswers.front();
        yesNoCancelAnswers.pop_front();
        return answer;
    }

    void ShowLongMessage(HWND, const char* text, const char* caption) override {
        longMessages.push_back({text, caption, 0});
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
    std::vector<Question> questions;
    std::deque<bool> yesNoAnswers;       // none left: No
    std::deque<int> yesNoCancelAnswers;  // none left: IDCANCEL
    std::vector<Message> longMessages;
    std::deque<std::string> folderAnswers;  // "" answers as a cancel
    int browseCount = 0;
    std::deque<COLORREF> colourAnswers;  // kCancel answers as a cancel
    std::vector<COLORREF> offeredColours;
    std::vector<COLORREF> lastCustomColours;
};

}  // namespace torqlet::testing
