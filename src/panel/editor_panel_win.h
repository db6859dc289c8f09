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

// Puts back the shown vehicle's handling values from the backup file and shows them; false when
// it could not (no vehicle shown, or none of its name in the backup), as its message said.
bool RevertRecord(PanelView& view);

// Reads back the shown vehicle and notes what the controls show, so that the record holds exactly
// what they show and PanelEdited can tell whether the user changed a control since. Right after a
// vehicle is shown this stores its values as shown, rounded to the shown decimals, which the
// read-back at the next switch or save would store anyway.
void StoreShownRecord(PanelView& view);

// True when a control of the panel (the car list aside) shows something else than when
// StoreShownRecord last ran; never while no vehicle is shown.
bool PanelEdited(const PanelView& view);

}  // namespace torqlet
