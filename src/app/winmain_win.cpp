#include <windows.h>
// COM start-up; kept after windows.h, whose types it uses.
#include <objbase.h>
// The common controls, version 6 as the manifest asks.
#include <commctrl.h>

#include <new>

#include "app/app_state_win.h"
#include "app/main_dialog_win.h"
#include "app/settings_win.h"

// The editor is one modal dialog. The command line and show state are not used, and the exit code
// is 0 whatever the dialog's result.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The folder browser is a shell dialog and wants COM started on its thread.
    const bool comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        torqlet::RegistrySettings settings;
        torqlet::AppState state(instance, torqlet::Win32Prompts(), settings);
        torqlet::RunMainDialog(state);
    } catch (const std::bad_alloc&) {
        // Out of memory: end without writing any file.
    }
    if (comStarted)
        CoUninitialize();
    return 0;
}
