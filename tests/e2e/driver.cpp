/*
 * Starts the editor as a separate process and drives it for end-to-end tests by sending and
 * posting window messages to its dialogs. Small helpers wrap each cross-process message with a
 * timeout, list a process's visible dialogs and poll conditions until a deadline. GameDirectory
 * writes a throwaway game directory with three data files. GameDirSetting and LanguageSetting
 * record a registry value under HKEY_CURRENT_USER when built and put it back or delete it when
 * destroyed. Editor finds its main dialog by caption, and every control call goes through that
 * window, so Open or WaitForMainWindow must succeed first; posted commands and keys end with Sync,
 * which waits until a posted token comes back.
 */
#include "e2e/driver.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/small_game.h"
#include "resources/resource_ids.h"

namespace torqlet::e2e {
namespace {

namespace fs = std::filesystem;

// Both setting classes keep their values under this one key of HKEY_CURRENT_USER.
constexpr const char* kSettingsKey = "Software\\Torqlet";
constexpr const char* kGameDirValue = "PalmportDir";
// Set always writes exactly this many bytes, with zeros after the text.
constexpr DWORD kSettingSize = 512;
// With the default wait of 20000 ms, WaitUntil checks its condition at most about a thousand
// times.
constexpr DWORD kPollMilliseconds = 20;
// Matched only as a prefix, because the caption goes on with the directory and a possible " *".
constexpr const char* kMainCaption = "Torqlet 1.4";

// Truncating drops any older content, and binary mode keeps newlines untranslated, so tests can
// compare exact bytes. A file that cannot be opened is skipped silently.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A missing file gives an empty stream and so "", which GameDirectory::Read relies on.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Polls until the condition holds or the wait is over.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds = kWaitMilliseconds) {
    // The deadline is fixed once, and the condition is tested before the clock, so it is always
    // checked at least once, even with a wait of 0.
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount64() >= end)
            return false;
        Sleep(kPollMilliseconds);
    }
}

// SendMessage that cannot hang the test on a stuck editor. Strings go through the A messages,
// which the system copies between the processes.
bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr) {
    // The answer stays 0 on failure or timeout, so *result is then 0.
    DWORD_PTR answer = 0;
    const bool sent = SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL,
                                          kWaitMilliseconds, &answer) != 0;
    if (result)
        *result = static_cast<LRESULT>(answer);
    return sent;
}

// Returns "" for a null window, a failed send or an empty text.
std::string WindowText(HWND window) {
    LRESULT length = 0;
    if (!window || !Send(window, WM_GETTEXTLENGTH, 0, 0, &length) || length <= 0)
        return "";
    // Example: "1900.00" reports length 7, so the buffer holds 8; WM_GETTEXT copies 7 characters
    // plus the NUL and returns 7, and the resize drops the NUL.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    LRESULT copied = 0;
    Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), &copied);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::string ClassOf(HWND window) {
    // 64 characters hold the class names compared here ("#32770", "Static", "Edit"); a longer name
    // would be cut short.
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Read through the W message: Wine does not convert a cross-process CB_GETLBTEXT to 8-bit text.
std::string ComboItem(HWND combo, LRESULT index) {
    // For a bad index CB_GETLBTEXTLEN answers CB_ERR (-1), which the cast back to LRESULT catches.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, index, 0, SMTO_NORMAL, kWaitMilliseconds,
                             &length) ||
        static_cast<LRESULT>(length) < 0) {
        return "";
    }
    // One extra unit for the NUL that CB_GETLBTEXT writes; the resize drops it again.
    std::wstring wide(length + 1, L'\0');
    SendMessageTimeoutW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(wide.data()),
                        SMTO_NORMAL, kWaitMilliseconds, nullptr);
    wide.resize(length);
    // Two bytes per UTF-16 unit leaves room for double-byte ANSI code pages; a failed conversion
    // yields "".
    std::string text(wide.size() * 2 + 1, '\0');
    const int size =
        WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()), text.data(),
                            static_cast<int>(text.size()), nullptr, nullptr);
    text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return text;
}

std::vector<HWND> ChildrenOf(HWND window) {
    std::vector<HWND> children;
    // EnumChildWindows also reports grandchildren, so the list holds descendants at every depth.
    // The callback returns TRUE to keep the enumeration going.
    EnumChildWindows(
        window,
        [](HWND child, LPARAM parameter) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

std::string CaptionOf(HWND window) {
    // Captions longer than 255 characters come back cut short.
    char caption[256] = {};
    GetWindowTextA(window, caption, sizeof caption);
    return caption;
}

// Under Wine a Unix path reaches the Windows side through drive Z:.
std::string WindowsPath(std::string path) {
    // Example: "/tmp/g" becomes "Z:\tmp\g". Any path not starting with '/' is returned unchanged.
    if (!path.empty() && path.front() == '/') {
        for (char& c : path) {
            if (c == '/')
                c = '\\';
        }
        path = "Z:" + path;
    }
    return path;
}

std::string EditorPath() {
    char value[MAX_PATH * 2] = {};
    // GetEnvironmentVariableA returns 0 when the variable is unset and the needed size when the
    // buffer is too small, so both cases fall through.
    const DWORD length = GetEnvironmentVariableA("TORQLET_EXE", value, sizeof value);
    if (length > 0 && length < sizeof value)
        return WindowsPath(value);
    char self[MAX_PATH * 2] = {};
    GetModuleFileNameA(nullptr, self, sizeof self);
    // The fallback is torqlet.exe in the directory of the running test executable.
    return (fs::path(self).parent_path() / "torqlet.exe").string();
}

}  // namespace

std::vector<HWND> DialogsOf(DWORD processId) {
    // The state travels through LPARAM because the callback must be a lambda without captures to
    // convert to a function pointer.
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* search = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // "#32770" is the system dialog class, shared by the main dialog, message boxes and
            // the folder browser. EnumWindows reports only top-level windows.
            if (owner == search->processId && IsWindowVisible(window) &&
                ClassOf(window) == "#32770") {
                search->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// ---- GameDirectory

GameDirectory::GameDirectory()
    : GameDirectory(testing::kSmallHandling, testing::kSmallDefinitions, testing::kSmallColours) {}

GameDirectory::GameDirectory(const std::string& handling, const std::string& definitions,
                             const std::string& colours) {
    // The process id separates concurrent runs, and the atomic counter separates two directories
    // made in the same tick by one process.
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("torqlet-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
                          std::to_string(GetTickCount64()) + "-" + std::to_string(counter++));
    // This overload of create_directories throws on failure, so a directory that cannot be made
    // fails the test at construction.
    fs::create_directories(dir / "data");
    WriteBytes(dir / "data" / "handling.cfg", handling);
    WriteBytes(dir / "data" / "default.ide", definitions);
    WriteBytes(dir / "data" / "carcols.dat", colours);
    path_ = dir.string();
}

GameDirectory::~GameDirectory() {
    // The error_code overloads keep the destructor from throwing; a directory already gone is
    // ignored.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(path_, error)) {
        // Attributes such as read-only are cleared first, because Windows refuses to delete
        // read-only files.
        SetFileAttributesA(entry.path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(path_, error);
}

std::string GameDirectory::DataFile(const std::string& name) const {
    return (fs::path(path_) / "data" / name).string();
}

std::string GameDirectory::Read(const std::string& name) const {
    return ReadBytes(DataFile(name));
}

std::map<std::string, std::string> GameDirectory::Files() const {
    std::map<std::string, std::string> files;
    // Lists only files directly under data, including those the editor created there, such as the
    // .original backups, so a test can compare the whole set.
    for (const auto& entry : fs::directory_iterator(fs::path(path_) / "data")) {
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return files;
}

// ---- GameDirSetting

GameDirSetting::GameDirSetting() {
    // Without the key, hadValue_ stays false, and the destructor deletes whatever value the test
    // wrote.
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    DWORD size = 0;
    // The first query passes no buffer and only learns the size; the second reads into a buffer of
    // that size.
    if (RegQueryValueExA(key, kGameDirValue, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS) {
        oldValue_.resize(size);
        hadValue_ = RegQueryValueExA(key, kGameDirValue, nullptr, nullptr, oldValue_.data(),
                                     &size) == ERROR_SUCCESS;
    }
    RegCloseKey(key);
}

GameDirSetting::~GameDirSetting() {
    // When there was no value before the test, the value is deleted rather than restored.
    if (!hadValue_) {
        Clear();
        return;
    }
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        // Written back as REG_BINARY whatever type it had, since this class does not record the
        // type.
        RegSetValueExA(key, kGameDirValue, 0, REG_BINARY, oldValue_.data(),
                       static_cast<DWORD>(oldValue_.size()));
        RegCloseKey(key);
    }
}

void GameDirSetting::Set(const std::string& directory) {
    // Zero-filled so every byte after the text is zero.
    BYTE value[kSettingSize] = {};
    std::string text = directory;
    // Example: "C:\g" becomes "C:\g\", and an empty directory becomes "\".
    if (text.empty() || (text.back() != '\\' && text.back() != '/'))
        text += '\\';
    // At most 511 characters are copied, so the last byte always stays a zero terminator.
    text.copy(reinterpret_cast<char*>(value), kSettingSize - 1);
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        RegSetValueExA(key, kGameDirValue, 0, REG_BINARY, value, kSettingSize);
        RegCloseKey(key);
    }
}

void GameDirSetting::Clear() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, kGameDirValue);
        RegCloseKey(key);
    }
}

// ---- LanguageSetting

namespace {
// Value name inside kSettingsKey.
constexpr const char* kLanguageValue = "Language";
}

LanguageSetting::LanguageSetting() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    DWORD size = 0;
    if (RegQueryValueExA(key, kLanguageValue, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS) {
        oldValue_.resize(size);
        // The type is recorded here so that the destructor writes the value back with the same
        // type.
        hadValue_ = RegQueryValueExA(key, kLanguageValue, nullptr, &oldType_, oldValue_.data(),
                                     &size) == ERROR_SUCCESS;
    }
    RegCloseKey(key);
}

LanguageSetting::~LanguageSetting() {
    // Deleting first removes any value the test wrote; the old one is then written back only if it
    // existed.
    Clear();
    HKEY key = nullptr;
    if (hadValue_ &&
        RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        RegSetValueExA(key, kLanguageValue, 0, oldType_, oldValue_.data(),
                       static_cast<DWORD>(oldValue_.size()));
        RegCloseKey(key);
    }
}

void LanguageSetting::Clear() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, kLanguageValue);
        RegCloseKey(key);
    }
}

std::string LanguageSetting::Read() const {
    // A value longer than 63 bytes makes the query fail and gives ""; the last byte stays NUL even
    // if the stored value has no terminator.
    char text[64] = {};
    DWORD size = sizeof text - 1;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "";
    const LSTATUS status = RegQueryValueExA(key, kLanguageValue, nullptr, nullptr,
                                            reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? text : "";
}

// ---- Editor

Editor::~Editor() {
    // A zero handle means Start never ran or CreateProcess failed, so there is nothing to end or
    // close.
    if (!process_.hProcess)
        return;
    if (IsRunning()) {
        TerminateProcess(process_.hProcess, 1);
        // The wait is bounded so a process that will not die cannot stall the test's cleanup.
        WaitForSingleObject(process_.hProcess, kWaitMilliseconds);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool Editor::Start() {
    const std::string exe = EditorPath();
    // The executable is quoted as the first argument so that a path with spaces stays one
    // argument; CreateProcessA may write to the command line, hence the writable buffer.
    std::string commandLine = "\"" + exe + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // Handles are not inherited, and the editor gets the driver's environment and working
    // directory.
    return CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process_) != 0;
}

bool Editor::Open() {
    return Start() && WaitForMainWindow();
}

bool Editor::WaitForMainWindow() {
    // Returning true once the process is gone stops the wait early; mainWindow_ is then still
    // null, so the function reports failure.
    const bool found = WaitUntil([this] {
        if (!IsRunning())
            return true;  // no point waiting any longer
        // "Torqlet 1.4 - DIRECTORY", with " *" while something is unsaved.
        for (HWND dialog : DialogsOf(processId())) {
            // rfind with position 0 is a prefix test.
            if (CaptionOf(dialog).rfind(kMainCaption, 0) == 0)
                mainWindow_ = dialog;
        }
        return mainWindow_ != nullptr;
    });
    // WaitForInputIdle returns 0 once the editor's thread waits for input, so the first messages
    // of a test reach a fully built dialog.
    return found && mainWindow_ && WaitForInputIdle(process_.hProcess, kWaitMilliseconds) == 0;
}

HWND Editor::Control(int id) const {
    return GetDlgItem(mainWindow_, id);
}

bool Editor::SelectVehicle(const std::string& name) {
    // Control returns null when the main window was never found; the send then fails and this
    // returns false.
    HWND list = Control(IDC_CAR_LIST);
    LRESULT count = 0;
    if (!Send(list, CB_GETCOUNT, 0, 0, &count))
        return false;
    // Exact, case-sensitive comparison; the first matching item wins, and no match returns false.
    for (LRESULT index = 0; index < count; ++index) {
        if (ComboItem(list, index) != name)
            continue;
        // CB_SETCURSEL sends no notification, so CBN_SELCHANGE is sent to the parent by hand, as a
        // click in the list would.
        return Send(list, CB_SETCURSEL, index, 0) &&
               Send(mainWindow_, WM_COMMAND, MAKEWPARAM(IDC_CAR_LIST, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(list));
    }
    return false;
}

std::string Editor::SelectedVehicle() const {
    HWND list = Control(IDC_CAR_LIST);
    LRESULT index = CB_ERR;
    // CB_ERR means no item is selected.
    if (!Send(list, CB_GETCURSEL, 0, 0, &index) || index == CB_ERR)
        return "";
    return ComboItem(list, index);
}

bool Editor::SetText(int id, const std::string& text) {
    // Send uses the A message, so the system copies the string into the editor's process.
    return Send(Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string Editor::Text(int id) const {
    return WindowText(Control(id));
}

bool Editor::Click(int id) {
    return Send(Control(id), BM_CLICK, 0, 0);
}

bool Editor::IsChecked(int id) const {
    LRESULT state = 0;
    // BST_INDETERMINATE counts as not checked.
    return Send(Control(id), BM_GETCHECK, 0, 0, &state) && state == BST_CHECKED;
}

bool Editor::Command(int id) {
    // Posted rather than sent, so a message box the command opens cannot block the driver; Sync
    // then waits until the command has been handled.
    return PostMessageA(mainWindow_, WM_COMMAND, MAKEWPARAM(id, 0), 0) && Sync();
}

bool Editor::PressKey(WORD key, int controlId) {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    HWND target = mainWindow_;
    if (controlId != 0) {
        target = Control(controlId);
    } else if (GetGUIThreadInfo(process_.dwThreadId, &thread) && thread.hwndFocus) {
        target = thread.hwndFocus;
    }
    // The scan code goes in bits 16-23 and a repeat count of 1 in bits 0-15; key-up adds bit 30
    // (key was down) and bit 31 (being released).
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
    return PostMessageA(target, WM_KEYDOWN, key, scan | 1) &&
           PostMessageA(target, WM_KEYUP, key, scan | 1 | (1L << 30) | (1L << 31)) && Sync();
}

bool Editor::TypeKey(WORD modifier, WORD key) {
    // SendInput feeds the foreground window, so the editor is brought to the front first.
    SetForegroundWindow(mainWindow_);
    // At most four events: modifier down, key down, key up, modifier up.
    INPUT inputs[4] = {};
    UINT count = 0;
    auto add = [&](WORD virtualKey, DWORD flags) {
        inputs[count].type = INPUT_KEYBOARD;
        inputs[count].ki.wVk = virtualKey;
        inputs[count].ki.dwFlags = flags;
        ++count;
    };
    if (modifier)
        add(modifier, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (modifier)
        add(modifier, KEYEVENTF_KEYUP);
    // SendInput returns how many events it inserted; any fewer means the input was blocked.
    return SendInput(count, inputs, sizeof inputs[0]) == count;
}

HWND Editor::FocusedControl() const {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    // Null when the call fails or the editor's thread has no focus.
    return GetGUIThreadInfo(process_.dwThreadId, &thread) ? thread.hwndFocus : nullptr;
}

// Posted messages of one thread are handled in order, so once an item data value posted after
// them has arrived in the car list, everything before it has been handled. The car list items
// carry no data of their own. Without items, the mass edit's typing limit carries the token: no
// limit that a test types against.
bool Editor::Sync() {
    HWND list = Control(IDC_CAR_LIST);
    LRESULT count = 0;
    if (!Send(list, CB_GETCOUNT, 0, 0, &count))
        return false;
    // Example: with items, the third call posts CB_SETITEMDATA on item 0 with base plus 3 and
    // polls CB_GETITEMDATA until it reads the same value; without items, the token goes through
    // EM_SETLIMITTEXT's wParam and comes back from EM_GETLIMITTEXT.
    HWND target = count > 0 ? list : Control(IDC_MASS);
    const UINT set = count > 0 ? CB_SETITEMDATA : EM_SETLIMITTEXT;
    const UINT get = count > 0 ? CB_GETITEMDATA : EM_GETLIMITTEXT;
    // The counter gives a new token on each call, so a value left by an earlier Sync never ends
    // this wait.
    const LPARAM token = 0x5C0000 + ++syncToken_;
    if (count > 0 ? !PostMessageA(target, set, 0, token)
                  : !PostMessageA(target, set, static_cast<WPARAM>(token), 0)) {
        return false;
    }
    return WaitUntil([&] {
               LRESULT data = 0;
               // If the target window disappears, waiting stops, but the final IsWindow check
               // makes the result false.
               return !IsWindow(target) || (Send(target, get, 0, 0, &data) && data == token);
           }) &&
           IsWindow(target);
}

HWND Editor::FindDialog(const std::string& caption) const {
    for (HWND dialog : DialogsOf(processId())) {
        // Exact caption match; the first dialog in enumeration order wins.
        if (CaptionOf(dialog) == caption)
            return dialog;
    }
    return nullptr;
}

HWND Editor::WaitForDialog(const std::string& caption) const {
    HWND found = nullptr;
    // Also stops when the editor has ended, returning null.
    WaitUntil([&] { return (found = FindDialog(caption)) != nullptr || !IsRunning(); });
    return found;
}

HWND Editor::WaitForFolderBrowser() const {
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND dialog : DialogsOf(processId())) {
            for (HWND child : ChildrenOf(dialog)) {
                // The browser is recognized by the text of one of its child windows, not by its
                // caption.
                if (WindowText(child) == "Locate Palmport Directory")
                    found = dialog;
            }
        }
        return found != nullptr || !IsRunning();
    });
    return found;
}

std::string Editor::MessageText(HWND box) {
    // Static children are searched before Edit ones, and empty texts are skipped, so the first
    // non-empty text of a message box is found before that of an edit.
    for (const char* className : {"Static", "Edit"}) {
        for (HWND child : ChildrenOf(box)) {
            if (ClassOf(child) != className)
                continue;
            std::string text = WindowText(child);
            if (!text.empty())
                return text;
        }
    }
    return "";
}

std::string Editor::Caption() const {
    return WindowText(mainWindow_);
}

bool Editor::PressButton(HWND box, int id) {
    // Posted so the driver is not blocked by what the button starts; lParam carries the button's
    // handle, as a real click's notification does.
    return PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

bool Editor::IsRunning() const {
    // A zero-length wait that times out means the process handle is not yet signalled, so the
    // process is still running.
    return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Editor::WaitForExit(DWORD* exitCode) {
    // A bounded wait; on timeout this returns false and leaves the process running for the
    // destructor.
    if (!process_.hProcess ||
        WaitForSingleObject(process_.hProcess, kWaitMilliseconds) != WAIT_OBJECT_0) {
        return false;
    }
    if (exitCode)
        GetExitCodeProcess(process_.hProcess, exitCode);
    return true;
}

bool Editor::Exit() {
    // If the editor shows a question instead of closing, this returns false once the wait runs
    // out.
    return PostMessageA(mainWindow_, WM_COMMAND, MAKEWPARAM(IDM_EXIT, 0), 0) && WaitForExit();
}

// ---- FileLock

FileLock::FileLock(const std::string& path)
    : handle_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}

FileLock::~FileLock() {
    // Failed opens hold INVALID_HANDLE_VALUE and are not closed; closing the handle ends the lock.
    if (locked())
        CloseHandle(handle_);
}

}  // namespace torqlet::e2e
