/*
 * Splits CSV text into records in one forward pass of a cursor, and writes records back with the
 * quoting that reading expects. CsvReader keeps the cursor and the current line. Read calls
 * ReadRecord until the text is used up. ReadRecord chooses ReadQuoted or ReadPlain by the field's
 * first byte, then steps over the comma or the line end after it. Each reader method returns false
 * with the error set at the first fault, and the whole read stops there. NeedsQuotes decides which
 * fields AppendCsvRecord wraps in quotes, so that its output reads back into the same fields.
 */
#include "exchange/csv_text.h"

namespace torqlet {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(std::string_view text, std::size_t at) {
    // A CR counts as a line end only when an LF follows it, so a lone CR stays inside a plain
    // field as an ordinary byte.
    return text[at] == '\n' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
}

// Steps over the line end at `at`; counts the line.
std::size_t SkipLineEnd(std::string_view text, std::size_t at, int& line) {
    ++line;
    // Called only where IsLineEnd holds, so a CR here always has an LF after it, and both bytes
    // are skipped.
    return at + (text[at] == '\r' ? 2 : 1);
}

class CsvReader {
  public:
    explicit CsvReader(std::string_view text) : text_(text) {
        // Only the first three bytes are checked, so the same bytes anywhere later are kept as
        // field content.
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            at_ = kByteOrderMark.size();
    }

    bool Read(std::vector<CsvRecord>& records, CsvError& error) {
        while (at_ < text_.size()) {
            CsvRecord record;
            // The line where the record begins. ReadRecord moves line_ past any line ends inside
            // quotes and past the record's own line end.
            record.line = line_;
            if (!ReadRecord(record.fields, error))
                return false;
            // ReadRecord always pushes at least one field, so fields[0] exists. For example
            // "\r\n\r\n" gives no records, while "," gives two empty fields and is kept.
            if (record.fields.size() > 1 || !record.fields[0].empty())
                records.push_back(std::move(record));
        }
        return true;
    }

  private:
    // One record up to and including its line end (or the end of the text).
    bool ReadRecord(std::vector<std::string>& fields, CsvError& error) {
        for (;;) {
            std::string field;
            // The quoted path is taken only when the quote is the field's first byte. A quote
            // later in the field reaches ReadPlain and is refused there.
            const bool read = at_ < text_.size() && text_[at_] == '"' ? ReadQuoted(field, error)
                                                                      : ReadPlain(field, error);
            if (!read)
                return false;
            fields.push_back(std::move(field));
            // A text that ends without a line end still closes its last record. A text ending in
            // "a," gives the fields "a" and "".
            if (at_ >= text_.size())
                return true;
            if (text_[at_] == ',') {
                ++at_;
                continue;
            }
            // Nothing but a line end can be here. ReadPlain stops only at a comma or a line end,
            // and ReadQuoted refuses anything else after its closing quote.
            at_ = SkipLineEnd(text_, at_, line_);
            return true;
        }
    }

    bool ReadPlain(std::string& field, CsvError& error) {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ',' && !IsLineEnd(text_, at_)) {
            if (text_[at_] == '"') {
                error = {line_, "a quote inside a field that does not begin with one"};
                return false;
            }
            ++at_;
        }
        field.assign(text_.substr(start, at_ - start));
        return true;
    }

    bool ReadQuoted(std::string& field, CsvError& error) {
        // A quote that is never closed is reported at the line where it opened, because line_ has
        // moved on by the end of the text.
        const int openedOn = line_;
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) {
                error = {openedOn, "a quoted field is never closed"};
                return false;
            }
            const char c = text_[at_];
            // A doubled quote inside quotes stands for one quote byte, so the quoted text "a""b"
            // gives a"b.
            if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                field += '"';
                at_ += 2;
            } else if (c == '"') {
                ++at_;
                break;
            } else {
                // Only an LF moves the count on, so a CR LF inside a field counts as one line, and
                // both bytes are kept in the field.
                if (c == '\n')
                    ++line_;
                field += c;
                ++at_;
            }
        }
        // Only a comma, a line end or the end of the text may follow the closing quote, so "ab"c
        // is refused.
        if (at_ < text_.size() && text_[at_] != ',' && !IsLineEnd(text_, at_)) {
            error = {line_, "text after the closing quote of a field"};
            return false;
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// A field that begins with a byte order mark is quoted too: at the start of a text the reader
// would take the mark for the file's and drop it.
bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' ')) ||
           field.substr(0, kByteOrderMark.size()) == kByteOrderMark;
}

}  // namespace

bool ReadCsv(std::string_view text, std::vector<CsvRecord>& records, CsvError& error) {
    return CsvReader(text).Read(records, error);
}

// Fields are joined by commas with nothing between them. Plain fields are written as they stand.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        const std::string& field = fields[i];
        if (!NeedsQuotes(field)) {
            out += field;
            continue;
        }
        // Inside the quotes each quote byte is doubled, which is the form ReadQuoted turns back
        // into one quote.
        out += '"';
        for (char c : field) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    // Every record ends with CR LF, the last one too.
    out += "\r\n";
}

}  // namespace torqlet
