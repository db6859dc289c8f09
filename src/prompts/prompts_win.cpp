#include "prompts/prompts_win.h"

#include <commdlg.h>
#include <shlobj.h>

namespace torqlet {
namespace {

class Win32PromptsImpl final : public Prompts {
  public:
    void ShowMessage(HWND owner, const char* text, const char* caption, UINT icon) override {
        MessageBoxA(owner, text, caption, MB_OK | icon);
    }

    bool BrowseForFolder(std::string& path) override {
        char displayName[MAX_PATH] = {};
        BROWSEINFOA info = {};
        info.pszDisplayName = displayName;
        info.lpszTitle = "Locate Palmport Directory";
        PIDLIST_ABSOLUTE item = SHBrowseForFolderA(&info);
        if (!item)
            return false;
        char chosen[MAX_PATH] = {};
        const bool hasPath = SHGetPathFromIDListA(item, chosen) != FALSE;
        CoTaskMemFree(item);
        // A virtual folder has no file-system path: that counts as no choice.
        if (!hasPath)
            return false;
        path = chosen;
        return true;
    }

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
    static Win32PromptsImpl prompts;
    return prompts;
}

}  // namespace torqlet
