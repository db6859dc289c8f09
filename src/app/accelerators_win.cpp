#include "app/accelerators_win.h"

#include "resources/resource_ids.h"

namespace torqlet {
namespace {

struct ThreadAccelerators {
    HWND dialog = nullptr;
    HACCEL table = nullptr;
    HHOOK hook = nullptr;
};

// A message-filter hook takes no parameter of its own, so its dialog is kept per thread.
thread_local ThreadAccelerators current;

bool IsDialogsMessage(const MSG& message) {
    return message.hwnd == current.dialog || IsChild(current.dialog, message.hwnd);
}

// Only the dialog's own loop (MSGF_DIALOGBOX) and only its own windows: not the menu's loop, not a
// message box or the colours dialog in front of it.
LRESULT CALLBACK FilterMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX && current.dialog && current.table) {
        MSG* message = reinterpret_cast<MSG*>(lParam);
        if (IsDialogsMessage(*message) &&
            TranslateAcceleratorW(current.dialog, current.table, message)) {
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void StartAccelerators(HWND dialog, HINSTANCE instance) {
    StopAccelerators(current.dialog);
    current.dialog = dialog;
    current.table = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
    current.hook = SetWindowsHookExW(WH_MSGFILTER, FilterMessage, nullptr, GetCurrentThreadId());
}

void StopAccelerators(HWND dialog) {
    if (!dialog || dialog != current.dialog)
        return;
    if (current.hook)
        UnhookWindowsHookEx(current.hook);
    // A table loaded from a resource is freed with its module.
    current = {};
}

}  // namespace torqlet
