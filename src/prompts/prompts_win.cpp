/*
 * Win32 implementation of Prompts: message boxes, a scrolling dialog for long texts run by
 * LongMessageProc, the shell folder browser and the colour chooser. Win32Prompts hands out a
 * single instance built on first use.
 */
#include "prompts/prompts_win.h"

#include <commdlg.h>
#include <shlobj.h>

#include "resources/resource_ids.h"

namespace torqlet {
namespace {

// Passed by address as the dialog's init parameter. It lives on ShowLongMessage's stack, which is
// valid because DialogBoxParamW is modal and returns only after the dialog has ended.
struct LongMessage {
    const char* text;
    const char* caption;
};

INT_PTR CALLBACK LongMessageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const auto* shown = reinterpret_cast<const LongMessage*>(lParam);
            SetWindowTextA(window, shown->caption);
            SetDlgItemTextA(window, IDC_LONG_MESSAGE_TEXT, shown->text);
            // On OK, not in the edit, whose text would all be selected.
            SetFocus(GetDlgItem(window, IDOK));
            // Returning FALSE after SetFocus keeps the dialog manager from moving focus to its
            // default control.
            return FALSE;
        }
        case WM_COMMAND:
            // OK and Cancel both close with IDOK; Cancel also covers Escape and the close box.
            // ShowLongMessage ignores the result.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
                EndDialog(window, IDOK);
            return TRUE;
        default:
            return FALSE;
    }
}

class Win32PromptsImpl final : public Prompts {
  public:
    void ShowMessage(HWND owner, const char* text, const char* caption, UINT icon) override {
        MessageBoxA(owner, text, caption, MB_OK | icon);
    }

    bool AskYesNo(HWND owner, const char* text, const char* caption) override {
        return MessageBoxA(owner, text, caption, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
               IDYES;
    }

    int AskYesNoCancel(HWND owner, const char* text, const char* caption) override {
        return MessageBoxA(owner, text, caption, MB_YESNOCANCEL | MB_ICONQUESTION);
    }

    void ShowLongMessage(HWND owner, const char* text, const char* caption) override {
        const LongMessage shown = {text, caption};
        // The template is the program's own resource.
        DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_LONG_MESSAGE), owner,
                        LongMessageProc, reinterpret_cast<LPARAM>(&shown));
    }

    bool BrowseForFolder(std::string& path) override {
        char displayName[MAX_PATH] = {};
        BROWSEINFOA info = {};
        info.pszDisplayName = displayName;
        info.lpszTitle = "Locate Palmport Directory";
        // Null when the user cancels.
        PIDLIST_ABSOLUTE item = SHBrowseForFolderA(&info);
        if (!item)
            return false;
        char chosen[MAX_PATH] = {};
        const bool hasPath = SHGetPathFromIDListA(item, chosen) != FALSE;
        // The ID list is freed before the path check, so neither return leaks it.
        CoTaskMemFree(item);
        // A virtual folder has no file-system path: that counts as no choice.
        if (!hasPath)
            return false;
        path = chosen;
        return true;
    }

    // customColours is passed by pointer, so the chooser edits the caller's 16 entries in place,
    // and changes persist across calls.
    bool ChooseColour(HWND owner, COLORREF& colour, COLORREF customColours[16]) override {
        CHOOSECOLORA chooser = {};
        chooser.lStructSize = sizeof chooser;
        chooser.hwndOwner = owner;
        chooser.rgbResult = colour;
        chooser.lpCustColors = customColours;
        chooser.Flags = CC_RGBINIT | CC_FULLOPEN;
        if (!ChooseColorA(&chooser))
            return false;
        colour = chooser.rgbResult;
        return true;
    }
};

}  // namespace

Prompts& Win32Prompts() {
    // A function-local static, constructed on the first call and shared by every caller.
    static Win32PromptsImpl prompts;
    return prompts;
}

}  // namespace torqlet
