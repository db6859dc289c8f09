#include "panel/field_names_win.h"

#include "resources/resource_ids.h"

namespace torqlet {
namespace {

struct FieldName {
    int controlId;
    const char* name;
    int labelId;  // a label with an English text of its own, or 0
};

// clang-format off
constexpr FieldName kFieldNames[] = {
    {IDC_MASS, "Mass", 0},
    {IDC_DIMENSIONS_X, "Dimensions X", 0},
    {IDC_DIMENSIONS_Y, "Dimensions Y", 0},
    {IDC_DIMENSIONS_Z, "Dimensions Z", 0},
    {IDC_CENTRE_OF_MASS_X, "Centre of Mass X", 0},
    {IDC_CENTRE_OF_MASS_Y, "Centre of Mass Y", 0},
    {IDC_CENTRE_OF_MASS_Z, "Centre of Mass Z", 0},
    {IDC_PERCENT_SUBMERGED, "Percent Submerged", 0},
    {IDC_TRACTION_MULTIPLIER, "Traction Multiplier", IDC_LABEL_TRACTION_MULTIPLIER},
    {IDC_TRACTION_LOSS, "Traction Loss", IDC_LABEL_TRACTION_LOSS},
    {IDC_TRACTION_BIAS, "Traction Bias", IDC_LABEL_TRACTION_BIAS},
    {IDC_NUMBER_OF_GEARS, "Number of Gears", 0},
    {IDC_MAX_VELOCITY, "Max Velocity", 0},
    {IDC_ENGINE_ACCELERATION, "Engine Acceleration", 0},
    {IDC_BRAKE_DECELERATION, "Brake Deceleration", IDC_LABEL_BRAKE_DECELERATION},
    {IDC_BRAKE_BIAS, "Brake Bias", IDC_LABEL_BRAKE_BIAS},
    {IDC_STEERING_LOCK, "Steering Lock", 0},
    {IDC_SUSPENSION_FORCE_LEVEL, "Suspension Force Level", IDC_LABEL_SUSPENSION_FORCE_LEVEL},
    {IDC_SUSPENSION_DAMPING_LEVEL, "Suspension Damping Level", IDC_LABEL_SUSPENSION_DAMPING_LEVEL},
    {IDC_SEAT_OFFSET_DISTANCE, "Seat Offset Distance", 0},
    {IDC_COLLISION_DAMAGE_MULTIPLIER, "Collision Damage Multiplier", 0},
    {IDC_MONETARY_VALUE, "Monetary Value", 0},
    {IDC_SUSPENSION_UPPER_LIMIT, "Suspension Upper Limit", 0},
    {IDC_SUSPENSION_LOWER_LIMIT, "Suspension Lower Limit", IDC_LABEL_SUSPENSION_LOWER_LIMIT},
    {IDC_SUSPENSION_BIAS, "Suspension Front/Rear Bias", IDC_LABEL_SUSPENSION_BIAS},
    {IDC_SUSPENSION_ANTI_DIVE, "Suspension Anti-Dive Multiplier", 0},
    {IDC_WHEEL_SIZE, "Wheel Size", 0},
};
// clang-format on

std::string WindowText(HWND window) {
    char text[128] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

}  // namespace

std::string NumberFieldName(HWND dialog, int controlId) {
    for (const FieldName& field : kFieldNames) {
        if (field.controlId != controlId)
            continue;
        if (field.labelId != 0) {
            std::string label = WindowText(GetDlgItem(dialog, field.labelId));
            if (!label.empty())
                return label;
        }
        return field.name;
    }
    return "Field " + std::to_string(controlId);
}

}  // namespace torqlet
