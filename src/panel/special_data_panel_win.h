#pragma once

#include <array>

#include "handling/handling_record.h"
#include "panel/panel_view_win.h"

namespace torqlet {

// The value names of one kind of special data and the caption of the group that shows them.
// An empty name marks a slot the kind does not use.
struct SpecialLabels {
    const char* caption;
    std::array<const char*, kSpecialSlotCount> names;
};

extern const SpecialLabels kBikeLabels;
extern const SpecialLabels kBoatLabels;
extern const SpecialLabels kFlyingLabels;

// The special data the panel shows for a record: bike before boat before flying; null for none.
struct ShownSpecialData {
    SpecialData* data;
    const SpecialLabels* labels;
};
ShownSpecialData ChooseSpecialData(const HandlingRecord& record);

// Control ids of slot 0..17 (there is no control 1120: slot 17's edit is 1121).
int SpecialLabelId(int slot);
int SpecialEditId(int slot);

// Sets the nine car-field labels to the boat wording when the record has IS_BOAT, else to the car
// wording.
void RelabelBoatFields(PanelView& view);

}  // namespace torqlet
