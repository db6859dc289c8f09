#pragma once

#include <windows.h>

#include "app/app_state_win.h"

namespace torqlet {

// The main dialog (template 101). The AppState comes as the creation parameter and is kept in
// the dialog's DWLP_USER.
INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the main dialog modally with no owner; returns the dialog's result (1 when start-up found
// no game directory).
INT_PTR RunMainDialog(AppState& state);

}  // namespace torqlet
