#include "exchange/csv_text.h"

#include <gtest/gtest.h>

namespace torqlet {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvText, ReadsQuotesCommasLineEndsAndRecordLines) {
    // A quoted field may hold commas, doubled quotes and line ends; LF and CR LF both end a record;
    // the record keeps the line it starts on, and blank lines are no records.
    const std::string text =
        "\xEF\xBB\xBFIdentifier,fMass\r\n"
        "\"A,B\",\"say \"\"hi\"\"\"\r\n"
        "\r\n"
        "\"two\r\nlines\",\n"
        "last,1.5";
    std::vector<CsvRecord> records;
    CsvError error;
    ASSERT_TRUE(ReadCsv(text, records, error)) << error.reason;
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].fields, (Fields{"Identifier", "fMass"}));
    EXPECT_EQ(records[1].fields, (Fields{"A,B", "say \"hi\""}));
    EXPECT_EQ(records[2].line, 4);
    EXPECT_EQ(records[2].fields, (Fields{"two\r\nlines", ""}));
    EXPECT_EQ(records[3].line, 6);
    EXPECT_EQ(records[3].fields, (Fields{"last", "1.5"}));
}

TEST(CsvText, MalformedRecordsAreErrorsWithTheirLine) {
    const struct {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"a,b\r\nx\"y,1\r\n", 2, "a quote inside a field"},
        {"a,b\r\n\"x\"y,1\r\n", 2, "text after the closing quote"},
        {"a,b\r\n1,2\r\n\"open,\r\nnever closed\r\n", 3, "never closed"},
    };
    for (const auto& c : cases) {
        std::vector<CsvRecord> records;
        CsvError error;
        EXPECT_FALSE(ReadCsv(c.text, records, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
    }
}

TEST(CsvText, WritesWhatItReadsBack) {
    const Fields fields = {"plain", "a,b", "q\"uote", "line\r\nend", " padded", "", "1,1 2,2"};
    std::string text;
    AppendCsvRecord(text, fields);
    EXPECT_EQ(text, "plain,\"a,b\",\"q\"\"uote\",\"line\r\nend\",\" padded\",,\"1,1 2,2\"\r\n");
    std::vector<CsvRecord> records;
    CsvError error;
    ASSERT_TRUE(ReadCsv(text, records, error));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, fields);

    // A first field that begins like a byte order mark must not be taken for one.
    const Fields marked = {"\xEF\xBB\xBFname", "1"};
    text.clear();
    AppendCsvRecord(text, marked);
    ASSERT_TRUE(ReadCsv(text, records = {}, error));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, marked);
}

}  // namespace
}  // namespace torqlet
