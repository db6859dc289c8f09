#pragma once

#include "panel/panel_view_win.h"

namespace torqlet {

// The class, wheel-size and wheel-type controls, which show the VehicleDef of CurrentRecord.
// A vehicle without a definition shows them empty and disabled, and nothing is read back.
void ShowDefinitionFields(PanelView& view);

// classItem is the class combo's selection, noted before anything else was read.
void ReadDefinitionFields(PanelView& view, int classItem);

// Fills the wheel-type combo with the wheel entries, in list order, and notes each entry's item.
void FillWheelTypes(PanelView& view);

}  // namespace torqlet
