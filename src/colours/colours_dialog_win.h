#pragma once

#include <windows.h>

#include "app/app_state_win.h"

namespace torqlet {

// The colours dialog (template 104). The AppState comes as the creation parameter.
INT_PTR CALLBACK ColoursDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the colours dialog modally, owned by the main window.
void RunColoursDialog(AppState& state);

}  // namespace torqlet
