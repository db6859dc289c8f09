#pragma once

#include "app/app_state_win.h"

namespace torqlet {

// Once the main dialog is shown at start-up: "No game files found in DIRECTORY" when none of the
// three files is there, and the lines Torqlet cannot read, which a save would remove, when there
// are any (caption "Torqlet" both).
void ShowStartupWarnings(AppState& state);

// The menu command: the lines Torqlet cannot read, or that there are none.
void ShowUnreadableLines(AppState& state);

// Before a save: when it would remove lines Torqlet cannot read, asks whether to save anyway (No
// the default). True when the save may go on.
bool ConfirmRemovingUnreadableLines(AppState& state);

}  // namespace torqlet
