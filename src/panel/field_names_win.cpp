/*
 * Builds the name a message uses for a number field. A boat-worded label with text comes first,
 * then the fixed wheel-size title, then the title of the column the edit shows, and last a generic
 * name with the control id.
 */
#include "panel/field_names_win.h"

#include "panel/control_map_win.h"
#include "panel/control_text_win.h"
#include "resources/interface_texts_win.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

// The edits whose label takes the boat wording: their messages use the label's text.
struct WordedLabel {
    int controlId;
    int labelId;
};

constexpr WordedLabel kWordedLabels[] = {
    {IDC_TRACTION_MULTIPLIER, IDC_LABEL_TRACTION_MULTIPLIER},
    {IDC_TRACTION_LOSS, IDC_LABEL_TRACTION_LOSS},
    {IDC_TRACTION_BIAS, IDC_LABEL_TRACTION_BIAS},
    {IDC_BRAKE_DECELERATION, IDC_LABEL_BRAKE_DECELERATION},
    {IDC_BRAKE_BIAS, IDC_LABEL_BRAKE_BIAS},
    {IDC_SUSPENSION_FORCE_LEVEL, IDC_LABEL_SUSPENSION_FORCE_LEVEL},
    {IDC_SUSPENSION_DAMPING_LEVEL, IDC_LABEL_SUSPENSION_DAMPING_LEVEL},
    {IDC_SUSPENSION_LOWER_LIMIT, IDC_LABEL_SUSPENSION_LOWER_LIMIT},
    {IDC_SUSPENSION_BIAS, IDC_LABEL_SUSPENSION_BIAS},
};

}  // namespace

std::string NumberFieldName(HWND dialog, int controlId) {
    for (const WordedLabel& worded : kWordedLabels) {
        if (worded.controlId != controlId)
            continue;
        // Reads the label as the shown vehicle labels it; GetDlgItem is called directly, not
        // through the handle cache.
        std::string label = WholeText(GetDlgItem(dialog, worded.labelId));
        // An empty or missing label falls through to the column title.
        if (!label.empty())
            return label;
    }
    if (controlId == IDC_WHEEL_SIZE)
        return kWheelSizeTitle;
    for (const EditField& field : EditFields()) {
        if (field.controlId == controlId)
            return field.column->title;
    }
    // An id with no label or column, e.g. 1234, gives "Field 1234".
    return "Field " + std::to_string(controlId);
}

}  // namespace torqlet
