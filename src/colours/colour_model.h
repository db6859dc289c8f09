#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/record_list.h"
#include "base/record_store.h"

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

// One vehicle line of the "car" section: a vehicle name and its colour pairs; pFirstPair..pLastPair
// link them in order.
struct CarColourSet {
    std::string Name;
    ColourPair* pFirstPair = nullptr;
    ColourPair* pLastPair = nullptr;
    CarColourSet* pNext = nullptr;
};

struct ColourData {
    RecordList<PaletteColour> PaletteList;
    std::int32_t NextPaletteIndex = 0;
    // Distinct colour names, newest first (the order of first appearance reversed).
    std::deque<std::string> PaletteNameList;
    std::unordered_set<std::string> paletteNamesSeen;
    RecordList<CarColourSet> ColourSetList;
    // Every pair of every set, in blocks rather than one allocation each: a file holds hundreds of
    // thousands. A deleted pair is only unlinked; its few bytes go with the data.
    RecordStore<ColourPair> pairStore;
};

// Appends a palette colour read from the file: numbers it and records its name.
PaletteColour* AppendPaletteColour(ColourData& data, const PaletteColour& colour);

// Appends a set without pairs.
CarColourSet* AppendColourSet(ColourData& data, std::string_view name);

// Appends a pair of the data after the set's last pair.
ColourPair* AppendColourPair(ColourData& data, CarColourSet& set, std::int32_t colour1,
                             std::int32_t colour2);

// Unlinks the pair from the set; false if it is not a pair of this set.
bool DeleteColourPair(CarColourSet& set, ColourPair* pair);

PaletteColour* FindPaletteColour(const ColourData& data, std::int32_t index);
CarColourSet* FindColourSet(const ColourData& data, std::string_view name);
bool HasColourSet(const ColourData& data, const VehicleDef* definition);

}  // namespace torqlet
