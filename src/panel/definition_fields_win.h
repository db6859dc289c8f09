#pragma once

#include "panel/control_text_win.h"
#include "panel/panel_view_win.h"

namespace torqlet {

// The class, wheel-size and wheel-type controls, which show the VehicleDef of CurrentRecord.
// A vehicle without a definition shows them empty and disabled, and nothing is read back.
void ShowDefinitionFields(PanelView& view);

// classItem is the class combo's selection, noted before anything else was read. A wheel size
// that is not a number is not stored but noted in rejected.
void ReadDefinitionFields(PanelView& view, int classItem, RejectedTexts& rejected);

// Fills the wheel-type combo with the wheel entries, in list order, and notes each entry's item.
void FillWheelTypes(PanelView& view);

}  // namespace torqlet
