/*
 * Brackets a bulk fill of a combo box: construction stops redraw, empties the combo and reserves
 * storage, Add appends items, and destruction restores redraw so the control repaints once.
 */
#include "panel/combo_filling_win.h"

namespace torqlet {

ComboFilling::ComboFilling(HWND combo, std::size_t items, std::size_t textBytes) : combo_(combo) {
    SendMessageA(combo_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(combo_, CB_RESETCONTENT, 0, 0);
    SendMessageA(combo_, CB_INITSTORAGE, static_cast<WPARAM>(items),
                 static_cast<LPARAM>(textBytes));
}

ComboFilling::~ComboFilling() {
    SendMessageA(combo_, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint by itself; invalidating with erase makes the items
    // added meanwhile appear.
    InvalidateRect(combo_, nullptr, TRUE);
}

int ComboFilling::Add(const char* text) {
    return static_cast<int>(SendMessageA(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

}  // namespace torqlet
