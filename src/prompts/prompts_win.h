#pragma once

#include <windows.h>

#include <string>

namespace torqlet {

// Every modal prompt goes through here, so that tests can answer them without a person.
// The real implementation calls the Win32 API.
class Prompts {
  public:
    virtual ~Prompts() = default;

    // A message box with an OK button: MessageBoxA(owner, text, caption, MB_OK | icon).
    virtual void ShowMessage(HWND owner, const char* text, const char* caption, UINT icon) = 0;

    // A question with Yes and No buttons, No the default: MessageBoxA(owner, text, caption,
    // MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2). True for Yes.
    virtual bool AskYesNo(HWND owner, const char* text, const char* caption) = 0;

    // A question with Yes, No and Cancel buttons, Yes the default: MessageBoxA(owner, text,
    // caption, MB_YESNOCANCEL | MB_ICONQUESTION). IDYES, IDNO or IDCANCEL (also Escape and the
    // close box).
    virtual int AskYesNoCancel(HWND owner, const char* text, const char* caption) = 0;

    // A message too long for a message box, with an OK button: dialog IDD_LONG_MESSAGE, whose
    // read-only edit shows the text (lines ending in CR LF) and scrolls.
    virtual void ShowLongMessage(HWND owner, const char* text, const char* caption) = 0;

    // The shell's folder browser titled "Locate Palmport Directory", no owner, no root.
    // True with the chosen folder's file-system path; false if cancelled or the choice has none.
    virtual bool BrowseForFolder(std::string& path) = 0;

    // The colour chooser, owned by owner, opened on `colour` (CC_RGBINIT | CC_FULLOPEN) with the
    // 16 custom colours. True with the chosen colour; false if cancelled.
    virtual bool ChooseColour(HWND owner, COLORREF& colour, COLORREF customColours[16]) = 0;
};

// The prompts that call the real Win32 dialogs.
Prompts& Win32Prompts();

}  // namespace torqlet
