#include "definitions/vehicle_def.h"

#include <string_view>

namespace torqlet {

bool IsWheelEntry(const ObjectDef& object) {
    return std::string_view(object.ModelName).starts_with("wheel_");
}

}  // namespace torqlet
