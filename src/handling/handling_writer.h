#pragma once

#include <string>

#include "base/text_sink.h"
#include "handling/handling_record.h"
#include "handling/vehicle_columns.h"

namespace torqlet {

// The whole handling file as the editor writes it: fixed comment blocks, one car line for every
// vehicle, the boat, bike and flying lines, CR LF line ends.
std::string HandlingFileText(const ListSet& set);
// The same text put into the sink, line by line.
void WriteHandlingText(const ListSet& set, TextSink& sink);

// One value of a vehicle line as the file has it: numbers with the column's decimals, flags in
// hexadecimal; the identifier without the padding of its column.
void AppendWrittenValue(std::string& out, const VehicleColumn& column,
                        const HandlingRecord& record);

// One vehicle's car line as HandlingFileText writes it, without its line end.
std::string HandlingVehicleLineText(const HandlingRecord& record);

// Whether the record's car line may come near the limit of a line piece: only when a number is
// written with more digits than any usual value has. Otherwise its line is well below 500
// characters, and need not be written to be measured.
bool MayWriteLongVehicleLine(const HandlingRecord& record);

}  // namespace torqlet
