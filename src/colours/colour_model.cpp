/*
 * Keeps the colour model's lists. Palette colours are numbered in reading order, and each distinct
 * name is gathered once. Sets are appended by name. Pairs are linked into a set's chain from first
 * to last. Lookups walk a list and return the first match, so a repeated set name always finds the
 * earliest set.
 */
#include "colours/colour_model.h"

#include <utility>

#include "definitions/vehicle_def.h"

namespace torqlet {

PaletteColour* AppendPaletteColour(ColourData& data, const PaletteColour& colour) {
    PaletteColour copy = colour;
    // The number comes from the order of reading, never from the file's comment.
    copy.nIndex = data.NextPaletteIndex++;
    PaletteColour* appended = data.PaletteList.Append(std::move(copy));
    // insert reports whether the name is new: for names A, B, A the name list ends as B, A, each
    // once.
    if (data.paletteNamesSeen.insert(appended->Name).second) {
        data.PaletteNameList.push_front(appended->Name);
    }
    return appended;
}

CarColourSet* AppendColourSet(ColourData& data, std::string_view name) {
    CarColourSet set;
    set.Name = name;
    return data.ColourSetList.Append(std::move(set));
}

ColourPair* AppendColourPair(ColourData& data, CarColourSet& set, std::int32_t colour1,
                             std::int32_t colour2) {
    ColourPair* appended = data.pairStore.Add(ColourPair{colour1, colour2, nullptr});
    // An empty set has no last pair, so the first pair appended becomes both its first and its
    // last.
    if (set.pLastPair) {
        set.pLastPair->pNext = appended;
    } else {
        set.pFirstPair = appended;
    }
    set.pLastPair = appended;
    return appended;
}

bool DeleteColourPair(CarColourSet& set, ColourPair* pair) {
    if (!pair) {
        return false;
    }
    ColourPair* previous = nullptr;
    ColourPair* at = set.pFirstPair;
    // The links run only forward, so the walk keeps the pair before the current one for the
    // unlink.
    while (at && at != pair) {
        previous = at;
        at = at->pNext;
    }
    if (!at) {
        return false;
    }
    if (previous) {
        previous->pNext = pair->pNext;
    } else {
        set.pFirstPair = pair->pNext;
    }
    // Deleting the last pair moves the end back to the pair before it, or to null when the set
    // empties.
    if (set.pLastPair == pair) {
        set.pLastPair = previous;
    }
    // The pair stays in pairStore; clearing its link leaves it pointing at nothing in the chain.
    pair->pNext = nullptr;
    return true;
}

PaletteColour* FindPaletteColour(const ColourData& data, std::int32_t index) {
    for (PaletteColour& colour : data.PaletteList) {
        if (colour.nIndex == index) {
            return &colour;
        }
    }
    return nullptr;
}

CarColourSet* FindColourSet(const ColourData& data, std::string_view name) {
    for (CarColourSet& set : data.ColourSetList) {
        if (set.Name == name) {
            return &set;
        }
    }
    return nullptr;
}

bool HasColourSet(const ColourData& data, const VehicleDef* definition) {
    // A null definition counts as having no set.
    return definition && FindColourSet(data, definition->VehicleName) != nullptr;
}

}  // namespace torqlet
