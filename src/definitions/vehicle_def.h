#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/record_list.h"
#include "base/text_store.h"

namespace torqlet {

struct HandlingRecord;

// Type codes of a vehicle line's type word.
enum VehicleType : std::int32_t {
    kVehicleCar = 0,
    kVehicleBoat = 1,
    kVehicleBike = 2,
    kVehiclePlane = 3,
    kVehicleHeli = 4,
};

// One accepted line of the cars section. Texts are kept whole, whatever their length, so that a
// save writes back exactly what was read. The texts no edit changes are views of the lists'
// KeptTexts, where the reader keeps them: a hundred thousand definitions would otherwise hold
// half a million strings.
struct VehicleDef {
    std::int32_t nModelId = 0;
    std::string_view ModelName;
    std::string_view VehicleName;  // the name of the vehicle's colour set in the colour file
    std::int32_t nVehicleType = kVehicleCar;
    std::string_view HandlingId;  // the Identifier of its handling line
    std::string_view KeptText1;
    std::string_view KeptText2;
    std::string VehicleClass;  // the editor changes it
    std::int32_t nKept1 = 0;
    std::int32_t nKept2 = 0;
    std::uint32_t nKeptHex = 0;
    std::int32_t nWheelModelId = 0;
    float fWheelSize = 0;
    VehicleDef* pNext = nullptr;
};

// One accepted line of the objs section; wheel entries are those whose ModelName begins "wheel_".
struct ObjectDef {
    std::int32_t nWheelItem = -1;  // index of its item in the wheel-type list; wheel entries only
    std::int32_t nModelId = 0;
    std::string_view ModelName;  // in the lists' KeptTexts, as a definition's texts
    std::string_view KeptName;
    std::int32_t nNumberCount = 0;  // 1 to 4
    std::int32_t Numbers[4] = {};
    ObjectDef* pNext = nullptr;
};

// One line of the definition file as held for rewriting: kept text, a vehicle or an object.
struct IdeLine {
    // The kept line without its line end, when both are null; the reader keeps its bytes in the
    // lists' KeptTexts. An IdeLine is one per line of the file: it stays a few words.
    std::string_view text;
    VehicleDef* definition = nullptr;
    ObjectDef* object = nullptr;
    IdeLine* pNext = nullptr;
};

struct DefinitionLists {
    RecordList<IdeLine> IdeLineList;
    RecordList<VehicleDef> VehicleDefList;
    RecordList<ObjectDef> ObjectDefList;
    TextStore KeptTexts;  // the bytes of the kept lines and of the records' texts
};

bool IsWheelEntry(const ObjectDef& object);

// The first wheel entry with the model id, or null.
const ObjectDef* FindWheelById(const DefinitionLists& lists, std::int32_t modelId);

}  // namespace torqlet
