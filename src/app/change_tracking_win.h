#pragma once

#include "app/app_state_win.h"

namespace torqlet {

// Unsaved changes. The main dialog's caption is "Torqlet 1.4 - DIRECTORY", with " *" at the end
// while a save would write anything else than the files held after the last load or save. Showing
// a vehicle stores its values as shown, rounded to the shown decimals; a save would store them
// so anyway, and that is no change of the user's, so it counts as saved.

// Start-up, once the panel shows its first vehicle: notes the dialog's own caption, stores the
// vehicle (StoreShownRecord) and takes the texts a save would write now as the saved ones.
void StartTrackingChanges(AppState& state);

// After a selection showed another vehicle: stores it; what that changes counts as saved.
// sessionAsTracked: reading back the vehicle shown before changed nothing a save writes, so the
// session writes what it did at the last look.
void TrackShownVehicle(AppState& state, bool sessionAsTracked);

// After anything that changed the session (a read-back, IS_BOAT, revert, the colours dialog):
// compares the texts a save would write with the saved ones.
void TrackSessionChange(AppState& state);

// After the user changed a control of the panel: the caption, without reading anything back.
void TrackPanelEdit(AppState& state);

// After a save: the files that now hold their texts count as saved, and the lines Torqlet could
// not read in them are gone.
void TrackSave(AppState& state);

// Whether closing now would lose a change: the session's or the panel's.
bool HasUnsavedChanges(const AppState& state);

}  // namespace torqlet
