#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/record_list.h"

namespace torqlet {

struct VehicleDef;

// One colour of the palette ("col" section). Texts are kept whole, whatever their length.
struct PaletteColour {
    std::int32_t nIndex = 0;  // 0-based position in the palette; pairs refer to colours by it
    std::int32_t nRed = 0;    // components as read; not limited to 0..255
    std::int32_t nGreen = 0;
    std::int32_t nBlue = 0;
    std::string Description;
    std::string Name;
    PaletteColour* pNext = nullptr;
};

struct ColourPair {
    std::int32_t nColour1 = 0;
    std::int32_t nColour2 = 0;
    ColourPair* pNext = nullptr;
};

// One vehicle line of the "car" section: a vehicle name and its colour pairs. The set owns its
// pairs; pFirstPair..pLastPair link them in order.
struct CarColourSet {
    std::string Name;
    ColourPair* pFirstPair = nullptr;
    ColourPair* pLastPair = nullptr;
    CarColourSet* pNext = nullptr;
    std::vector<std::unique_ptr<ColourPair>> ownedPairs;
};

struct ColourData {
    RecordList<PaletteColour> PaletteList;
    std::int32_t NextPaletteIndex = 0;
    // Distinct colour names, newest first (the order of first appearance reversed).
    std::deque<std::string> PaletteNameList;
    std::unordered_set<std::string> paletteNamesSeen;
    RecordList<CarColourSet> ColourSetList;
};

// Appends a palette colour read from the file: numbers it and records its name.
PaletteColour* AppendPaletteColour(ColourData& data, const PaletteColour& colour);

// Appends a set without pairs.
CarColourSet* AppendColourSet(ColourData& data, const std::string& name);

// Appends a pair after the set's last pair.
ColourPair* AppendColourPair(CarColourSet& set, std::int32_t colour1, std::int32_t colour2);

// Unlinks the pair from the set and frees it; false if it is not a pair of this set.
bool DeleteColourPair(CarColourSet& set, ColourPair* pair);

PaletteColour* FindPaletteColour(const ColourData& data, std::int32_t index);
CarColourSet* FindColourSet(const ColourData& data, const std::string& name);
bool HasColourSet(const ColourData& data, const VehicleDef* definition);

}  // namespace torqlet
