#pragma once

#include <windows.h>

namespace torqlet {

// The main dialog's keyboard shortcuts (accelerator table IDR_ACCELERATORS, Ctrl+S for Save). The
// message loop of a modal dialog belongs to the dialog manager, so the keys are translated in a
// message-filter hook of the dialog's thread, which that loop calls for every message.

// From the dialog's initialisation on: keys typed into the dialog or its controls send the table's
// commands to it. One dialog per thread.
void StartAccelerators(HWND dialog, HINSTANCE instance);

// When the dialog is destroyed.
void StopAccelerators(HWND dialog);

}  // namespace torqlet
