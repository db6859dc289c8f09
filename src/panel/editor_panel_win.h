#pragma once

#include "panel/control_text_win.h"
#include "panel/panel_view_win.h"

namespace torqlet {

// The main dialog's view of one vehicle. The controls are a view of CurrentRecord with no live
// binding: ReadBackRecord stores them into the record and its VehicleDef, ShowRecord writes them.
// Both do nothing while there is no CurrentRecord. A number field whose text is not a number keeps
// its stored value and shows it again; one message (caption "Torqlet") names every such field
// with its text.
void ShowRecord(PanelView& view);
void ReadBackRecord(PanelView& view);

// Special-data panel (group 1102): the bike, boat or flying values of CurrentRecord. Texts of used
// slots that are not numbers are not stored but noted in rejected (ReadTypedFloat).
void ShowSpecialData(PanelView& view);
void ReadSpecialData(PanelView& view, RejectedTexts& rejected);

// Start-up: fills the car list and the fixed combos, shows the first vehicle by sorted name.
void InitEditorPanel(PanelView& view);

// Car list selection changed: stores the shown vehicle, then shows the chosen one.
void SelectVehicle(PanelView& view);

// Puts back the shown vehicle's handling values from the backup file.
void RevertRecord(PanelView& view);

}  // namespace torqlet
