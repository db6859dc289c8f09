#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "colours/colour_model.h"
#include "colours/colours_dialog_win.h"
#include "definitions/vehicle_def.h"
#include "gui/fake_prompts.h"
#include "handling/handling_record.h"

namespace torqlet::testing {

// Fake prompts that also remember the owner of the last prompt.
class OwnedPrompts : public FakePrompts {
  public:
    void ShowMessage(HWND owner, const char* text, const char* caption, UINT icon) override {
        lastOwner = owner;
        FakePrompts::ShowMessage(owner, text, caption, icon);
    }
    bool ChooseColour(HWND owner, COLORREF& colour, COLORREF customColours[16]) override {
        lastOwner = owner;
        return FakePrompts::ChooseColour(owner, colour, customColours);
    }
    HWND lastOwner = nullptr;
};

// The colour data and definitions of small inline files, and the colours dialog open on them,
// modeless and shown, so that tests can drive it with messages as the dialog manager would.
class ColoursDialogTest : public ::testing::Test {
  protected:
    ColoursDialogTest();
    ~ColoursDialogTest() override;

    // What the dialog is given when the main dialog shows the vehicle of this handling identifier.
    ColoursDialogInput InputFor(const char* identifier);

    // Opens the dialog for the vehicle of this handling identifier, or on this input.
    void Open(const char* identifier);
    void Open(const ColoursDialogInput& input);

    HWND Control(int id) const { return GetDlgItem(dialog, id); }
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT Count(int id) const { return Send(id, CB_GETCOUNT); }
    LRESULT Selection(int id) const { return Send(id, CB_GETCURSEL); }
    std::string ItemText(int id, LRESULT index) const;
    std::string SelectedText(int id) const { return ItemText(id, Selection(id)); }
    std::string WindowText(int id) const;
    template <typename Record>
    Record* Item(int id, LRESULT index) const {
        return reinterpret_cast<Record*>(Send(id, CB_GETITEMDATA, static_cast<WPARAM>(index)));
    }
    // The palette position selected in a colour list (-1 for none).
    LRESULT SelectedColour(int id) const;

    // A user's choice in a list and a user's click: the notification carries the control.
    void Choose(int id, LRESULT index) const;
    void Click(int id) const;

    // The pairs of the first set of this name, in list order.
    std::vector<std::pair<int, int>> Pairs(const char* name) const;

    ColourData colours;
    ListSet handling;
    DefinitionLists definitions;
    COLORREF customColours[16] = {};
    OwnedPrompts prompts;
    HWND dialog = nullptr;
};

}  // namespace torqlet::testing
