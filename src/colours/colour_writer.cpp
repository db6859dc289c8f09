#include "colours/colour_writer.h"

#include "base/numbers.h"

namespace torqlet {
namespace {

constexpr const char* kLineEnd = "\r\n";

// "%d,%d,%d\t\t# %d %s\t\t%s"
void AppendPaletteLine(std::string& out, const PaletteColour& colour) {
    AppendInt(out, colour.nRed);
    out += ',';
    AppendInt(out, colour.nGreen);
    out += ',';
    AppendInt(out, colour.nBlue);
    out += "\t\t# ";
    AppendInt(out, colour.nIndex);
    out += ' ';
    out += colour.Description;
    out += "\t\t";
    out += colour.Name;
    out += kLineEnd;
}

// The name, then ", %d,%d" for each pair.
void AppendVehicleLine(std::string& out, const CarColourSet& set) {
    // A set without pairs is lost at the next read anyway; written as the bare word "end" it
    // would also close the section and lose every set after it.
    if (!set.pFirstPair && set.Name == "end") {
        return;
    }
    // A name that begins with "#" (read after leading blanks) would turn the line into a comment;
    // the leading blank keeps it a vehicle line, and the reader skips it again.
    if (!set.Name.empty() && set.Name.front() == '#') {
        out += ' ';
    }
    out += set.Name;
    for (const ColourPair* pair = set.pFirstPair; pair; pair = pair->pNext) {
        // Built in a buffer of its own and appended once: four appends of a few bytes each cost
        // more than writing them.
        char piece[3 + 2 * kIntTextMax];
        char* at = piece;
        *at++ = ',';
        *at++ = ' ';
        at = WriteInt(at, pair->nColour1);
        *at++ = ',';
        at = WriteInt(at, pair->nColour2);
        out.append(piece, static_cast<std::size_t>(at - piece));
    }
    out += kLineEnd;
}

}  // namespace

void WriteColourText(const ColourData& data, TextSink& sink) {
    std::string& out = sink.text();
    out += "col";
    out += kLineEnd;
    for (const PaletteColour& colour : data.PaletteList) {
        AppendPaletteLine(out, colour);
        sink.LineDone();
    }
    out += "end";
    out += kLineEnd;
    out += "car";
    out += kLineEnd;
    for (const CarColourSet& set : data.ColourSetList) {
        AppendVehicleLine(out, set);
        sink.LineDone();
    }
    out += "end";
    out += kLineEnd;
    sink.Finish();
}

std::string ColourFileText(const ColourData& data) {
    TextSink sink;
    sink.text().reserve(64 * (data.PaletteList.Size() + data.ColourSetList.Size()) + 32);
    WriteColourText(data, sink);
    return std::move(sink.text());
}

}  // namespace torqlet
