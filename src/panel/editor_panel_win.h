#pragma once

#include "app/app_state_win.h"

namespace torqlet {

// The main dialog's view of one vehicle. The controls are a view of CurrentRecord with no live
// binding: ReadBackRecord stores them into the record and its VehicleDef, ShowRecord writes them.
// Both do nothing while there is no CurrentRecord.
void ShowRecord(AppState& state);
void ReadBackRecord(AppState& state);

// Special-data panel (group 1102): the bike, boat or flying values of CurrentRecord.
void ShowSpecialData(AppState& state);
void ReadSpecialData(AppState& state);

// Start-up: fills the car list and the fixed combos, shows the first vehicle by sorted name.
void InitEditorPanel(AppState& state);

// Car list selection changed: stores the shown vehicle, then shows the chosen one.
void SelectVehicle(AppState& state);

// Puts back the shown vehicle's handling values from the backup file.
void RevertRecord(AppState& state);

}  // namespace torqlet
