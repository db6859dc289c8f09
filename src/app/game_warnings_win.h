#pragma once

#include "app/app_state_win.h"

namespace torqlet {

// Once the main dialog is shown at start-up: the backups that could not be made, in one message,
// "No game files found in DIRECTORY" when none of the three files is there, and the lines Torqlet
// cannot read, which a save would remove, when there are any (caption "Torqlet" both).
void ShowStartupWarnings(AppState& state);

// The menu command: the lines Torqlet cannot read, or that there are none.
void ShowUnreadableLines(AppState& state);

// Before a save: for each data file that another program changed since Torqlet read or last saved
// it, asks whether to overwrite it (No the default). Returns the files to keep as they are.
DataFileFlags AskWhichChangedFilesToKeep(AppState& state);

// Before a save: when it would remove lines Torqlet cannot read, asks whether to save anyway (No
// the default). True when the save may go on.
bool ConfirmRemovingUnreadableLines(AppState& state);

}  // namespace torqlet
