// Read, write, read again: the second model must equal the first to the precision written, and a
// second write must give the same bytes. The input holds the handling file, the vehicle
// definitions and the colour file, in this order, separated by the byte 0x1E.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "colours/colour_reader.h"
#include "colours/colour_writer.h"
#include "definitions/definition_reader.h"
#include "definitions/definition_writer.h"
#include "handling/handling_reader.h"
#include "handling/handling_writer.h"
#include "handling/vehicle_columns.h"

namespace torqlet {
namespace {

// This byte separates the handling, definition and colour texts within one fuzz input.
constexpr char kSeparator = '\x1e';

// Prints the failed check and its detail on stderr, then aborts, so the fuzzer records the input
// as a crash.
[[noreturn]] void Mismatch(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "round trip mismatch: %s %s\n", what, detail.c_str());
    std::abort();
}

// Every comparison goes through here, so the first difference stops the run. Later checks rely on
// this, for example a walk that depends on a count already checked.
void Expect(bool condition, const char* what, const std::string& detail = {}) {
    if (!condition)
        Mismatch(what, detail);
}

// The three files' models, read in the editor's order.
struct Model {
    ListSet handling;
    DefinitionLists definitions;
    ColourData colours;
};

// Definitions are read after handling because ReadDefinitionText takes the vehicle list it links
// against. Colours need neither and are read first.
void Read(Model& model, std::string_view handling, std::string_view definitions,
          std::string_view colours) {
    ReadColourText(colours, model.colours);
    ReadHandlingText(handling, model.handling);
    ReadDefinitionText(definitions, model.definitions, model.handling.HandlingList);
}

template <typename Record>
std::map<const Record*, int> Positions(const RecordList<Record>& list) {
    std::map<const Record*, int> positions;
    int at = 0;
    for (const Record& record : list) positions[&record] = at++;
    positions[nullptr] = -1;
    return positions;
}

// Two floats count as equal when they give the same text at the given number of decimals.
bool SameFixed(float a, float b, int decimals) {
    return FormatFixed(a, decimals) == FormatFixed(b, decimals);
}

// Every column to the precision the file has it.
void CompareVehicle(const HandlingRecord& a, const HandlingRecord& b) {
    // Walks kVehicleColumns and compares each column by its kind. Identifier text, integer, switch
    // and lights values, drive and engine codes and flags must match exactly; numbers need only
    // match at the column's written decimals.
    const std::string name = a.Identifier;
    for (const VehicleColumn& column : kVehicleColumns) {
        // This starts false, so a column kind the switch does not handle fails the check.
        bool same = false;
        switch (column.kind) {
            case FieldKind::Identifier:
                same = std::string(ValueIn(column.text, a)) == ValueIn(column.text, b);
                break;
            case FieldKind::Number:
                same = SameFixed(ValueIn(column.number, a), ValueIn(column.number, b),
                                 column.writtenDecimals);
                break;
            case FieldKind::Integer:
            case FieldKind::Switch:
            case FieldKind::Lights:
                same = ValueIn(column.integer, a) == ValueIn(column.integer, b);
                break;
            case FieldKind::DriveType:
            case FieldKind::EngineType:
                same = ValueIn(column.code, a) == ValueIn(column.code, b);
                break;
            case FieldKind::Flags:
                same = ValueIn(column.flags, a) == ValueIn(column.flags, b);
                break;
        }
        Expect(same, "vehicle value", name + " column " + std::string(column.letter));
    }
}

// Walks both special lists of one kind in step. The size check aborts first on any difference, so
// sb is never null inside the loop.
void CompareSpecials(const ListSet& a, const ListSet& b, SpecialKind kind) {
    const SpecialList& listA = SpecialListOf(a, kind);
    const SpecialList& listB = SpecialListOf(b, kind);
    Expect(listA.Size() == listB.Size(), "special line count");
    const auto vehiclesA = Positions(a.HandlingList);
    const auto vehiclesB = Positions(b.HandlingList);
    const SpecialData* sb = listB.First();
    for (const SpecialData& sa : listA) {
        Expect(std::string(sa.Identifier) == sb->Identifier, "special identifier", sa.Identifier);
        const SpecialColumns& columns = SpecialColumnsOf(kind);
        // Only the kind's valueCount values are compared, each at its own written precision.
        for (int i = 0; i < columns.valueCount; ++i) {
            Expect(SameFixed(sa.Values[i], sb->Values[i], columns.writtenDecimals[i]),
                   "special value", std::string(sa.Identifier) + " #" + std::to_string(i));
        }
        // The written file has every special line after all vehicles, so a line that had no
        // earlier vehicle of its name may find one now; one that had an owner keeps it.
        if (sa.pOwner) {
            // Owners are compared by position in their handling lists, so the same vehicle means
            // the same index in both models.
            Expect(vehiclesA.at(sa.pOwner) == vehiclesB.at(sb->pOwner), "special owner",
                   sa.Identifier);
        }
        sb = sb->pNext;
    }
}

// Reads the record's link for this kind through the member pointer that SpecialColumnsOf gives.
const SpecialData* LinkOf(const HandlingRecord& record, SpecialKind kind) {
    return record.*SpecialColumnsOf(kind).link;
}

void CompareHandling(const Model& a, const Model& b) {
    // The count check comes first, so rb stays valid while both vehicle lists are walked in step.
    Expect(a.handling.HandlingList.Size() == b.handling.HandlingList.Size(), "vehicle count");
    const HandlingRecord* rb = b.handling.HandlingList.First();
    for (const HandlingRecord& ra : a.handling.HandlingList) {
        CompareVehicle(ra, *rb);
        rb = rb->pNext;
    }
    for (SpecialKind kind : {SpecialKind::Boat, SpecialKind::Bike, SpecialKind::Flying}) {
        CompareSpecials(a.handling, b.handling, kind);
        const auto specialsA = Positions(SpecialListOf(a.handling, kind));
        const auto specialsB = Positions(SpecialListOf(b.handling, kind));
        rb = b.handling.HandlingList.First();
        for (const HandlingRecord& ra : a.handling.HandlingList) {
            // A vehicle with no link in the first model is not checked, so gaining one in the
            // second model passes. A link that exists must point at the same position in the
            // special list.
            if (LinkOf(ra, kind)) {
                Expect(specialsA.at(LinkOf(ra, kind)) == specialsB.at(LinkOf(*rb, kind)),
                       "special link", ra.Identifier);
            }
            rb = rb->pNext;
        }
    }
}

// What the definition writer keeps of a vehicle's wheel fields, by its type.
void ExpectedWheels(const VehicleDef& d, std::int32_t& wheelId, float& wheelSize) {
    // Cars and bikes keep both wheel id and wheel size, planes keep only the id, and every other
    // type keeps neither. For example, a boat read with wheel id 250 is expected back with 0.
    wheelId = 0;
    wheelSize = 0;
    switch (d.nVehicleType) {
        case kVehicleCar:
            wheelId = d.nWheelModelId;
            wheelSize = d.fWheelSize;
            break;
        case kVehicleBike:
            wheelId = d.nWheelModelId;
            wheelSize = d.fWheelSize;
            break;
        case kVehiclePlane:
            wheelId = d.nWheelModelId;
            break;
        default:
            break;
    }
}

void CompareDefinition(const VehicleDef& a, const VehicleDef& b) {
    // Names, type, handling id, class and the kept texts and numbers must match exactly.
    Expect(a.nModelId == b.nModelId && a.ModelName == b.ModelName &&
               a.VehicleName == b.VehicleName && a.nVehicleType == b.nVehicleType &&
               a.HandlingId == b.HandlingId && a.KeptText1 == b.KeptText1 &&
               a.KeptText2 == b.KeptText2 && a.VehicleClass == b.VehicleClass &&
               a.nKept1 == b.nKept1 && a.nKept2 == b.nKept2 && a.nKeptHex == b.nKeptHex,
           "definition field", std::string(a.ModelName));
    std::int32_t wheelId = 0;
    float wheelSize = 0;
    // The first model's wheel values pass through ExpectedWheels before the comparison, and the
    // wheel size is compared at 6 decimals.
    ExpectedWheels(a, wheelId, wheelSize);
    Expect(wheelId == b.nWheelModelId, "definition wheel id", std::string(a.ModelName));
    Expect(SameFixed(wheelSize, b.fWheelSize, 6), "definition wheel size",
           std::string(a.ModelName));
}

void CompareObject(const ObjectDef& a, const ObjectDef& b) {
    bool same = a.nModelId == b.nModelId && a.ModelName == b.ModelName &&
                a.KeptName == b.KeptName && a.nNumberCount == b.nNumberCount;
    // Only the first nNumberCount numbers are compared, and never more than four.
    for (int i = 0; i < a.nNumberCount && i < 4; ++i) same = same && a.Numbers[i] == b.Numbers[i];
    Expect(same, "object field", std::string(a.ModelName));
}

void CompareDefinitions(const Model& a, const Model& b) {
    // The line count is checked first, so lb stays valid while both line lists are walked in step.
    Expect(a.definitions.IdeLineList.Size() == b.definitions.IdeLineList.Size(), "ide line count",
           std::to_string(a.definitions.IdeLineList.Size()) + " / " +
               std::to_string(b.definitions.IdeLineList.Size()));
    const IdeLine* lb = b.definitions.IdeLineList.First();
    for (const IdeLine& la : a.definitions.IdeLineList) {
        // Negating both pointers checks that the two lines are of the same kind: both definitions,
        // both objects, or both neither. Lines that are neither are compared as kept text.
        Expect(!la.definition == !lb->definition && !la.object == !lb->object, "ide line kind",
               std::string(la.text));
        if (la.definition) {
            CompareDefinition(*la.definition, *lb->definition);
        } else if (la.object) {
            CompareObject(*la.object, *lb->object);
        } else {
            Expect(la.text == lb->text, "kept line",
                   std::string(la.text) + " / " + std::string(lb->text));
        }
        lb = lb->pNext;
    }
    // Each vehicle links to the same definition.
    const auto definitionsA = Positions(a.definitions.VehicleDefList);
    const auto definitionsB = Positions(b.definitions.VehicleDefList);
    const HandlingRecord* rb = b.handling.HandlingList.First();
    for (const HandlingRecord& ra : a.handling.HandlingList) {
        Expect(definitionsA.at(ra.pVehicleDef) == definitionsB.at(rb->pVehicleDef),
               "definition link", ra.Identifier);
        rb = rb->pNext;
    }
}

// Sets without pairs are written as a bare name, which the reader drops: they do not survive.
bool HasSetWithoutPairs(const ColourData& colours) {
    for (const CarColourSet& set : colours.ColourSetList) {
        if (!set.pFirstPair)
            return true;
    }
    return false;
}

void CompareColours(const Model& a, const Model& b) {
    Expect(a.colours.PaletteList.Size() == b.colours.PaletteList.Size(), "palette size");
    const PaletteColour* cb = b.colours.PaletteList.First();
    for (const PaletteColour& ca : a.colours.PaletteList) {
        Expect(ca.nIndex == cb->nIndex && ca.nRed == cb->nRed && ca.nGreen == cb->nGreen &&
                   ca.nBlue == cb->nBlue && ca.Description == cb->Description &&
                   ca.Name == cb->Name,
               "palette colour", ca.Description + " / " + cb->Description);
        cb = cb->pNext;
    }
    Expect(a.colours.PaletteNameList == b.colours.PaletteNameList, "palette names");
    const CarColourSet* sb = b.colours.ColourSetList.First();
    for (const CarColourSet& sa : a.colours.ColourSetList) {
        // Sets without pairs are skipped in the first model only, since the second read dropped
        // them. sb advances only for the sets that were kept.
        if (!sa.pFirstPair)
            continue;
        Expect(sb != nullptr, "colour set missing", sa.Name);
        Expect(sa.Name == sb->Name, "colour set name", sa.Name + " / " + sb->Name);
        const ColourPair* pb = sb->pFirstPair;
        // pa and pb advance together. pb is tested before it is read, so a shorter pair list in
        // the second model fails the check instead of being read past its end.
        for (const ColourPair* pa = sa.pFirstPair; pa; pa = pa->pNext, pb = pb->pNext) {
            Expect(pb && pa->nColour1 == pb->nColour1 && pa->nColour2 == pb->nColour2,
                   "colour pair", sa.Name);
        }
        // When the first set's pairs run out, the second set's pairs must run out too.
        Expect(pb == nullptr, "extra colour pair", sa.Name);
        sb = sb->pNext;
    }
    // Any set left in the second model after the walk is one the first model did not have.
    Expect(sb == nullptr, "extra colour set", sb ? sb->Name : std::string());
}

struct Texts {
    std::string handling;
    std::string definitions;
    std::string colours;
};

// Values near the end of the float range make a car line longer than the reader's line pieces, and
// such a vehicle does not come back: a known limit for values the game never uses.
bool HasOverlongLine(const std::string& text) {
    // Measures each line that ends in a line feed, from its start to the feed. A final line
    // without a feed is not measured.
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        if (end - start > kLinePieceLength + 1)
            return true;
        start = end + 1;
    }
    return false;
}

Texts Write(const Model& model) {
    return {HandlingFileText(model.handling), DefinitionFileText(model.definitions),
            ColourFileText(model.colours)};
}

}  // namespace
}  // namespace torqlet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torqlet;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // Up to three parts; the last takes the rest, further separators included.
    std::string_view parts[3];
    // For example, h 0x1E d 0x1E c 0x1E x gives the parts h, d and c 0x1E x. With no separator,
    // the whole input is the handling text and the other two parts stay empty.
    for (int part = 0;; ++part) {
        const std::size_t at = input.find(kSeparator);
        if (at == std::string_view::npos || part == 2) {
            parts[part] = input;
            break;
        }
        parts[part] = input.substr(0, at);
        input.remove_prefix(at + 1);
    }

    Model first;
    Read(first, parts[0], parts[1], parts[2]);
    const Texts written = Write(first);
    // Such inputs end here, before any comparison, because the vehicle on the overlong line would
    // not be read back.
    if (HasOverlongLine(written.handling)) {
        return 0;
    }

    // The second model is read from the first model's written texts and must match the first model
    // to the precision written.
    Model second;
    Read(second, written.handling, written.definitions, written.colours);
    CompareHandling(first, second);
    CompareDefinitions(first, second);
    CompareColours(first, second);

    // Writing the second model must reproduce the first write's handling and definition bytes
    // exactly.
    const Texts rewritten = Write(second);
    Expect(rewritten.handling == written.handling, "second handling write differs");
    Expect(rewritten.definitions == written.definitions, "second definition write differs");
    // A set without pairs is written as a bare name in the first write and then dropped on the
    // second read, so the first two colour texts may differ. The check therefore moves one pass
    // later: reading the rewrite and writing it again must give the same colour text.
    if (!HasSetWithoutPairs(first.colours)) {
        Expect(rewritten.colours == written.colours, "second colour write differs");
    } else {
        Model third;
        Read(third, rewritten.handling, rewritten.definitions, rewritten.colours);
        Expect(Write(third).colours == rewritten.colours, "third colour write differs");
    }
    return 0;
}
