#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

// Comma-separated values as RFC 4180 has them: fields separated by commas, records ended by CR LF
// (a bare LF is taken too), a field in double quotes may hold commas, line ends and doubled quotes.

struct CsvRecord {
    int line = 0;  // 1-based line of the file where the record starts
    std::vector<std::string> fields;
};

struct CsvError {
    int line = 0;
    std::string reason;
};

// Reads every record of the text; a UTF-8 byte order mark at the start is skipped, and blank lines
// (records of one empty field) are left out. False on the first malformed record, with where and
// why: a quote inside an unquoted field, text after a closing quote, a quote never closed.
bool ReadCsv(std::string_view text, std::vector<CsvRecord>& records, CsvError& error);

// Appends one record with its CR LF. A field is quoted when it holds a comma, a quote, a CR or an
// LF, begins or ends with a blank (which spreadsheets would trim), or begins with a byte order
// mark.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields);

}  // namespace torqlet
