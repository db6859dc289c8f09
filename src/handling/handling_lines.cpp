#include "handling/handling_lines.h"

#include <utility>

#include "base/numbers.h"
#include "base/tokenizer.h"
#include "handling/handling_fields.h"

namespace torqlet {

void LineFailures::Start(int fieldsNeeded) {
    fieldsNeeded_ = fieldsNeeded;
    fieldsTaken_ = 0;
    lastTaken_ = {};
    count_ = 0;
}

void LineFailures::Failed(int column, FieldKind kind, FieldFailure::Problem problem,
                          std::string_view found) {
    if (count_ < failures_.size())
        failures_[count_++] = {column, kind, problem, found};
}

namespace {

// The next token of the line, told to failures; empty when the line has no more.
std::string_view TakeToken(char** cursor, LineFailures& failures) {
    const std::string_view token = NextTokenView(cursor, kHandlingDelimiters);
    if (!token.empty())
        failures.Took(token);
    return token;
}

// The quick way for the values nearly every field holds: a plain decimal that ends where its
// token ends is read as it is found, rather than cut as a token first and read after. The cursor
// goes where the tokenizer would put it, and the token is told to failures as TakeToken tells
// it. False, with nothing taken, for every other token (an exponent, a letter, a line's last
// token with its line feed), which TakeToken then cuts.
bool TakePlainNumber(char** cursor, float& value, LineFailures& failures) {
    if (*cursor == nullptr)
        return false;
    char* const token = SkipDelimiters(*cursor, kHandlingDelimiters);
    number_forms::PlainDecimal number;
    const char* const end = number_forms::ReadPlainDecimalAt(token, number);
    if (end == nullptr || !(*end == '\0' || kHandlingDelimiters.IsDelimiter(*end)))
        return false;
    const std::size_t length = static_cast<std::size_t>(end - token);
    failures.Took({token, length});
    value = number_forms::PlainDecimalFloat(number);
    *cursor = SkipDelimiters(token + length, kHandlingDelimiters);
    return true;
}

}  // namespace

template <std::size_t At>
void ReadVehicleColumn(char** cursor, HandlingRecord& record, LineFailures& failures) {
    constexpr const VehicleColumn& column = kVehicleColumns[At];
    if constexpr (column.kind == FieldKind::Number) {
        if (TakePlainNumber(cursor, column.number(record), failures))
            return;
    }
    const std::string_view token = TakeToken(cursor, failures);
    if (token.empty())
        return;
    if constexpr (column.kind == FieldKind::Identifier) {
        if (StartsLikeAnotherLineKind(token))
            failures.Failed(At, column.kind, FieldFailure::kStartsAnotherKind, token);
    }
    if (FitsFieldKind(column.kind, token)) {
        StoreColumn<At>(token, record);
    } else {
        failures.Failed(At, column.kind, FieldFailure::kWrongForm, token);
    }
}

bool ParseHandlingVehicleLine(char* text, HandlingRecord& record, LineFailures& failures) {
    failures.Start(kVehicleColumnCount);
    char* cursor = text;
    [&]<std::size_t... At>(std::index_sequence<At...>) {
        (ReadVehicleColumn<At>(&cursor, record, failures), ...);
    }
    (std::make_index_sequence<kVehicleColumnCount>{});
    return failures.Accepted();
}

bool ParseHandlingSpecialLine(char* text, SpecialData& record, const SpecialColumns& kind,
                              LineFailures& failures) {
    failures.Start(1 + kind.valueCount);
    char* cursor = text;
    const std::string_view identifier = TakeToken(&cursor, failures);
    if (FitsFieldKind(FieldKind::Identifier, identifier)) {
        StoreIdentifier(identifier, record.Identifier);
    } else if (!identifier.empty()) {
        failures.Failed(0, FieldKind::Identifier, FieldFailure::kWrongForm, identifier);
    }
    for (int value = 0; value < kind.valueCount; ++value) {
        if (TakePlainNumber(&cursor, record.Values[value], failures))
            continue;
        const std::string_view token = TakeToken(&cursor, failures);
        if (!token.empty())
            record.Values[value] = ParseLeadingFloat(token);
    }
    return failures.Accepted();
}

}  // namespace torqlet
