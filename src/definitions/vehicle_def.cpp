/*
 * Recognises wheel entries among object definitions by a model name prefix, and finds one by model
 * id with a linear walk of the object list.
 */
#include "definitions/vehicle_def.h"

#include <string_view>

namespace torqlet {

bool IsWheelEntry(const ObjectDef& object) {
    return std::string_view(object.ModelName).starts_with("wheel_");
}

const ObjectDef* FindWheelById(const DefinitionLists& lists, std::int32_t modelId) {
    for (const ObjectDef& object : lists.ObjectDefList) {
        if (IsWheelEntry(object) && object.nModelId == modelId)
            return &object;
    }
    return nullptr;
}

}  // namespace torqlet
