// The editor's start-up and its switching between vehicles, measured from outside as a user meets
// them, under Wine (or on Windows): the time from starting torqlet.exe until its main dialog is
// shown and idle, for a game directory of empty files and for a generated game, alternately in
// one run so that both see the same machine; then the time the dialog takes to show another
// vehicle of the generated game, until it has taken the vehicle and until it has painted it.
//   torqlet_startup_timer.exe [VEHICLES] [ROUNDS]      (10000 and 5 when not given)
// torqlet.exe is taken from TORQLET_EXE or from beside this program, as the end-to-end tests do.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/driver.h"
#include "generated_game.h"
#include "resources/resource_ids.h"

namespace {

using torqlet::e2e::Editor;
using torqlet::e2e::GameDirectory;
using torqlet::e2e::GameDirSetting;

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Seconds from starting the editor on the game until its main dialog is idle; negative when it
// did not open.
double StartUp(GameDirSetting& setting, const GameDirectory& game, Editor& editor) {
    setting.Set(game.path());
    LARGE_INTEGER start;
    LARGE_INTEGER shown;
    QueryPerformanceCounter(&start);
    const bool opened = editor.Open();
    QueryPerformanceCounter(&shown);
    return opened ? Seconds(start, shown) : -1;
}

// Seconds each of a few dozen switches takes: choosing another vehicle of the car list as a click
// does, until the dialog has taken it (the message returns) and until it has painted it too.
struct SwitchTimes {
    std::vector<double> taken;
    std::vector<double> painted;
};

SwitchTimes Switches(Editor& editor) {
    HWND list = editor.Control(IDC_CAR_LIST);
    const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
    SwitchTimes times;
    for (LRESULT i = 0; count > 0 && i < 40; ++i) {
        const LRESULT index = (i * 7919) % count;
        LARGE_INTEGER start;
        LARGE_INTEGER taken;
        LARGE_INTEGER painted;
        QueryPerformanceCounter(&start);
        SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageA(editor.mainWindow(), WM_COMMAND, MAKEWPARAM(IDC_CAR_LIST, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        QueryPerformanceCounter(&taken);
        // Whatever the switch left to paint later is painted now.
        RedrawWindow(editor.mainWindow(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        QueryPerformanceCounter(&painted);
        times.taken.push_back(Seconds(start, taken));
        times.painted.push_back(Seconds(start, painted));
    }
    return times;
}

void PrintSwitchTimes(const char* until, const std::vector<double>& seconds, int vehicles) {
    if (seconds.empty())
        return;
    std::printf("switching vehicles at %d, until %s: median %.1f ms, slowest %.1f ms of %zu\n",
                vehicles, until, Median(seconds) * 1000,
                *std::max_element(seconds.begin(), seconds.end()) * 1000, seconds.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int vehicles = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const torqlet::GeneratedGameFiles files = torqlet::GeneratedGame(vehicles);
    const GameDirectory empty("", "", "");
    const GameDirectory generated(files.handling, files.definitions, files.colours);
    GameDirSetting setting;

    std::vector<double> emptyStarts;
    std::vector<double> generatedStarts;
    SwitchTimes switches;
    for (int round = 0; round < rounds; ++round) {
        {
            Editor editor;
            emptyStarts.push_back(StartUp(setting, empty, editor));
        }
        Editor editor;
        generatedStarts.push_back(StartUp(setting, generated, editor));
        if (round == rounds - 1 && generatedStarts.back() >= 0)
            switches = Switches(editor);
    }
    if (std::min(*std::min_element(emptyStarts.begin(), emptyStarts.end()),
                 *std::min_element(generatedStarts.begin(), generatedStarts.end())) < 0) {
        std::fprintf(stderr, "torqlet_startup_timer: the editor did not open\n");
        return 1;
    }
    const double emptyMedian = Median(emptyStarts);
    const double generatedMedian = Median(generatedStarts);
    std::printf(
        "start-up, median of %d: empty files %.0f ms, %d vehicles %.0f ms: %.0f ms more, "
        "%.2f times\n",
        rounds, emptyMedian * 1000, vehicles, generatedMedian * 1000,
        (generatedMedian - emptyMedian) * 1000, generatedMedian / emptyMedian);
    PrintSwitchTimes("taken", switches.taken, vehicles);
    PrintSwitchTimes("painted", switches.painted, vehicles);
    return 0;
}
