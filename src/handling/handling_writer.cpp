#include "handling/handling_writer.h"

#include <string_view>

#include "base/numbers.h"
#include "handling/handling_texts.h"

namespace torqlet {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Rough sizes of the written lines, so that the text is allocated once.
constexpr std::size_t kFixedTextSize = 8192;
constexpr std::size_t kCarLineSize = 224;
constexpr std::size_t kSpecialLineSize = 160;

template <std::size_t N>
void AppendLines(std::string& out, const std::array<const char*, N>& lines) {
    for (const char* line : lines) {
        out += line;
        out += kLineEnd;
    }
}

// "%-14s": padded on the right with blanks; a longer text is written whole.
void AppendPadded(std::string& out, std::string_view text) {
    out += text;
    if (text.size() < static_cast<std::size_t>(kIdentifierMaxLength)) {
        out.append(kIdentifierMaxLength - text.size(), ' ');
    }
}

// A ruler line: the start, "A" padded like an identifier, then every further label after its
// separator.
void AppendRuler(std::string& out, std::string_view start, std::size_t labels,
                 std::string_view (*separator)(std::size_t)) {
    out += start;
    AppendPadded(out, kColumnLetters[0]);
    for (std::size_t i = 1; i < labels; ++i) {
        out += separator(i);
        out += kColumnLetters[i];
    }
    out += kLineEnd;
}

std::string_view CarRulerSeparator(std::size_t label) {
    return label == 1 ? "" : "\t";
}
std::string_view SpecialRulerSeparator(std::size_t label) {
    return label == 1 ? " " : "\t";
}
std::string_view FlyingRulerSeparator(std::size_t label) {
    switch (label) {
        case 1:
            return " ";
        case 2:
            return "\t\t";
        case 3:
            return "\t ";
        case 4:
            return "        \t";
        default:
            return "\t";
    }
}

void AppendCarRuler(std::string& out) {
    AppendRuler(out, ";", 33, CarRulerSeparator);
}

void AppendFloat(std::string& out, float value, int decimals) {
    AppendFixed(out, value, decimals);
    out += '\t';
}

void AppendInteger(std::string& out, std::int32_t value) {
    AppendInt(out, value);
    out += '\t';
}

void AppendCarLine(std::string& out, const HandlingRecord& r) {
    AppendPadded(out, r.Identifier);
    out += ' ';
    AppendFloat(out, r.fMass, 1);
    AppendFloat(out, r.Dimensions.x, 2);
    AppendFloat(out, r.Dimensions.y, 2);
    AppendFloat(out, r.Dimensions.z, 2);
    AppendFloat(out, r.CentreOfMass.x, 2);
    AppendFloat(out, r.CentreOfMass.y, 2);
    AppendFloat(out, r.CentreOfMass.z, 2);
    AppendInteger(out, r.nPercentSubmerged);
    AppendFloat(out, r.fTractionMultiplier, 2);
    AppendFloat(out, r.fTractionLoss, 2);
    AppendFloat(out, r.fTractionBias, 2);
    const Transmission& t = r.TransmissionData;
    AppendInteger(out, t.nNumberOfGears);
    AppendFloat(out, t.fMaxVelocity, 2);
    AppendFloat(out, t.fEngineAcceleration, 2);
    out += t.nDriveType;
    out += '\t';
    out += t.nEngineType;
    out += '\t';
    AppendFloat(out, r.fBrakeDeceleration, 2);
    AppendFloat(out, r.fBrakeBias, 2);
    AppendInteger(out, r.bABS);
    AppendFloat(out, r.fSteeringLock, 2);
    AppendFloat(out, r.fSuspensionForceLevel, 2);
    AppendFloat(out, r.fSuspensionDampingLevel, 2);
    AppendFloat(out, r.fSeatOffsetDistance, 2);
    AppendFloat(out, r.fCollisionDamageMultiplier, 2);
    AppendInteger(out, r.nMonetaryValue);
    AppendFloat(out, r.fSuspensionUpperLimit, 2);
    AppendFloat(out, r.fSuspensionLowerLimit, 2);
    AppendFloat(out, r.fSuspensionBias, 2);
    AppendFloat(out, r.fSuspensionAntiDiveMultiplier, 2);
    AppendHexUpper(out, r.nFlags);
    out += '\t';
    AppendInteger(out, r.nFrontLights);
    AppendInt(out, r.nRearLights);
    out += kLineEnd;
}

// Boat and bike lines: every value with three decimals, tab-separated.
void AppendSpecialLine(std::string& out, char kind, const SpecialData& special, int count) {
    out += kind;
    out += ' ';
    AppendPadded(out, special.Identifier);
    out += ' ';
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += '\t';
        AppendFixed(out, special.Values[i], 3);
    }
    out += kLineEnd;
}

constexpr int kFlyingDecimals[18] = {4, 2, 5, 3, 2, 4, 3, 4, 4, 3, 3, 4, 3, 3, 3, 1, 1, 1};

void AppendFlyingLine(std::string& out, const SpecialData& flying) {
    out += "$ ";
    AppendPadded(out, flying.Identifier);
    out += ' ';
    for (int i = 0; i < kSpecialValueCount; ++i) {
        if (i == 1) {
            out += "\t\t";
        } else if (i == 2) {
            out += "\t ";
        } else if (i > 2) {
            out += '\t';
        }
        AppendFixed(out, flying.Values[i], kFlyingDecimals[i]);
    }
    out += kLineEnd;
}

void WriteCarSection(std::string& out, const ListSet& set) {
    AppendLines(out, kCarCommentLines);
    AppendLines(out, kCarExampleLines);
    out += ";";
    out += kLineEnd;
    AppendCarRuler(out);
    for (const HandlingRecord& record : set.HandlingList) {
        AppendCarLine(out, record);
    }
    AppendCarRuler(out);
}

void WriteBoatSection(std::string& out, const ListSet& set) {
    AppendLines(out, kBoatCommentLines);
    AppendRuler(out, "; ", 15, SpecialRulerSeparator);
    for (const SpecialData& boat : set.BoatList) {
        AppendSpecialLine(out, '%', boat, SpecialValueCount(SpecialKind::Boat));
    }
}

void WriteBikeSection(std::string& out, const ListSet& set) {
    AppendLines(out, kBikeCommentLines);
    AppendRuler(out, "; ", 16, SpecialRulerSeparator);
    for (const SpecialData& bike : set.BikeList) {
        AppendSpecialLine(out, '!', bike, SpecialValueCount(SpecialKind::Bike));
    }
}

void WriteFlyingSection(std::string& out, const ListSet& set) {
    AppendLines(out, kFlyingCommentLines);
    AppendRuler(out, "; ", 19, FlyingRulerSeparator);
    for (const SpecialData& flying : set.FlyingList) {
        AppendFlyingLine(out, flying);
    }
}

}  // namespace

std::string HandlingFileText(const ListSet& set) {
    const std::size_t specials = set.BoatList.Size() + set.BikeList.Size() + set.FlyingList.Size();
    std::string out;
    out.reserve(kFixedTextSize + set.HandlingList.Size() * kCarLineSize +
                specials * kSpecialLineSize);
    WriteCarSection(out, set);
    WriteBoatSection(out, set);
    WriteBikeSection(out, set);
    WriteFlyingSection(out, set);
    AppendLines(out, kEndingLines);
    return out;
}

}  // namespace torqlet
