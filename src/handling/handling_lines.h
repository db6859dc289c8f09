#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "handling/handling_record.h"
#include "handling/vehicle_columns.h"

namespace torqlet {

// A field that the reader met but did not take.
struct FieldFailure {
    enum Problem {
        kWrongForm,          // the token does not fit the field's kind (FitsFieldKind)
        kStartsAnotherKind,  // a vehicle identifier that begins with ;, %, ! or $
    };
    int column;  // counting A as 0
    FieldKind kind;
    Problem problem;
    std::string_view found;  // the token; a line's last token keeps the line feed after it
};

// What the reader met on one line: the fields it took and those it could not take. The tokens it
// refers to live in the line the reader tokenized.
class LineFailures {
  public:
    // Starts a line of the given number of fields.
    void Start(int fieldsNeeded);
    // Each token the reader takes, in order.
    void Took(std::string_view token) {
        ++fieldsTaken_;
        lastTaken_ = token;
    }
    void Failed(int column, FieldKind kind, FieldFailure::Problem problem, std::string_view found);

    // True when every needed field was there and none failed.
    bool Accepted() const { return fieldsTaken_ == fieldsNeeded_ && count_ == 0; }

    int FieldsNeeded() const { return fieldsNeeded_; }
    int FieldsTaken() const { return fieldsTaken_; }
    std::string_view LastTaken() const { return lastTaken_; }
    std::span<const FieldFailure> Failures() const { return {failures_.data(), count_}; }

  private:
    int fieldsNeeded_ = 0;
    int fieldsTaken_ = 0;
    std::string_view lastTaken_;
    std::size_t count_ = 0;
    // An identifier can fail twice; every other field once.
    std::array<FieldFailure, kVehicleColumnCount + 1> failures_;
};

// Parse one line (already without its kind character for special lines) into a fresh record.
// The text is tokenized in place; what failed is told to failures, which refers to the text.
// Every field is read even after one failed. True when the line is accepted.
bool ParseHandlingVehicleLine(char* text, HandlingRecord& record, LineFailures& failures);
bool ParseHandlingSpecialLine(char* text, SpecialData& record, const SpecialColumns& kind,
                              LineFailures& failures);

}  // namespace torqlet
