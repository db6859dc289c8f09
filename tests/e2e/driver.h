#pragma once

// Drives torqlet.exe from another process, as a user does: through its windows' messages.

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace torqlet::e2e {

// Every wait of the driver gives up after this long, so that a hung editor fails a test quickly
// instead of stalling the run.
inline constexpr DWORD kWaitMilliseconds = 20000;

// A fresh game directory under the temporary folder with data\handling.cfg, default.ide and
// carcols.dat (the small game unless given), removed with everything in it at the end.
class GameDirectory {
  public:
    GameDirectory();
    GameDirectory(const std::string& handling, const std::string& definitions,
                  const std::string& colours);
    ~GameDirectory();
    GameDirectory(const GameDirectory&) = delete;
    GameDirectory& operator=(const GameDirectory&) = delete;

    const std::string& path() const { return path_; }     // no trailing separator
    std::string DataFile(const std::string& name) const;  // path\data\name
    std::string Read(const std::string& name) const;      // bytes of data\name, "" if missing
    // Every file of data\ by name, with its bytes.
    std::map<std::string, std::string> Files() const;

  private:
    std::string path_;
};

// The PalmportDir setting for one test; the value found before is put back at the end.
class GameDirSetting {
  public:
    GameDirSetting();
    ~GameDirSetting();
    GameDirSetting(const GameDirSetting&) = delete;
    GameDirSetting& operator=(const GameDirSetting&) = delete;

    void Set(const std::string& directory);  // stored as the editor does: ending in "\", 512 bytes
    void Clear();

  private:
    bool hadValue_ = false;
    std::vector<BYTE> oldValue_;
};

// The Language setting for one test; the value found before is put back at the end.
class LanguageSetting {
  public:
    LanguageSetting();
    ~LanguageSetting();
    LanguageSetting(const LanguageSetting&) = delete;
    LanguageSetting& operator=(const LanguageSetting&) = delete;

    void Clear();
    std::string Read() const;  // the stored text, "" if there is none

  private:
    bool hadValue_ = false;
    DWORD oldType_ = REG_NONE;
    std::vector<BYTE> oldValue_;
};

// One run of torqlet.exe. The destructor ends the process if it is still running.
class Editor {
  public:
    Editor() = default;
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Starts the program: TORQLET_EXE (a Windows path, or a Unix path under Wine), else
    // torqlet.exe beside this driver.
    bool Start();
    // Start, then wait for the main window (its caption begins with "Torqlet 1.4").
    bool Open();
    bool WaitForMainWindow();

    HWND mainWindow() const { return mainWindow_; }
    std::string Caption() const;  // the main window's
    HWND Control(int id) const;
    DWORD processId() const { return process_.dwProcessId; }

    // Chooses a car list item by its text, as a click in the list does.
    bool SelectVehicle(const std::string& name);
    std::string SelectedVehicle() const;
    bool SetText(int id, const std::string& text);  // as typing a new text does
    std::string Text(int id) const;
    bool Click(int id);  // a click on a button or check box
    bool IsChecked(int id) const;
    // A menu command, posted as the menu does; returns once the editor has taken it up (it may
    // be showing a message box then).
    bool Command(int id);
    // A key pressed and released on a control of the main dialog; without an id, on the control
    // that has the focus.
    bool PressKey(WORD key, int controlId = 0);
    // A key pressed with a modifier (VK_CONTROL, VK_MENU for Alt; 0 for none), as the keyboard
    // sends it to the editor in front. It arrives after the messages posted so far.
    bool TypeKey(WORD modifier, WORD key);
    // The control of the editor that has the keyboard focus, or null.
    HWND FocusedControl() const;
    // Returns once the editor has handled every message posted to it so far.
    bool Sync();

    // A visible dialog box of the editor with this caption ("Error", "Info", "Torqlet"), or null.
    HWND FindDialog(const std::string& caption) const;
    HWND WaitForDialog(const std::string& caption) const;
    // The folder browser ("Locate Palmport Directory"), or null after the wait.
    HWND WaitForFolderBrowser() const;
    // The text of a message box, or of the edit of a dialog that shows a long text.
    static std::string MessageText(HWND box);
    static bool PressButton(HWND box, int id);  // IDOK, IDCANCEL, IDYES, IDNO

    bool IsRunning() const;
    bool WaitForExit(DWORD* exitCode = nullptr);
    // Exit from the menu, then wait for the process to end.
    bool Exit();

  private:
    PROCESS_INFORMATION process_ = {};
    HWND mainWindow_ = nullptr;
    LPARAM syncToken_ = 0;
};

// The visible dialog boxes (class "#32770") of a process.
std::vector<HWND> DialogsOf(DWORD processId);

// Holds a file open with no sharing, as another program that locks it does.
class FileLock {
  public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

}  // namespace torqlet::e2e
