#include "game/lost_content.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace torqlet {
namespace {

// Handling lines of 30 to 36 fields with runs of blanks and tabs of every length between them,
// so that fields and runs start and end at every place of an 8-byte word: only the lines with
// more than the 33 columns are told, quoting the text from the first field too many.
TEST(FindContentSaveLoses, TellsFieldsAfterTheLastColumnWhereverTheWordsFall) {
    std::mt19937 random(11);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int line = 0; line < 400; ++line) {
        const int fields = between(30, 36);
        std::string text = std::string(static_cast<std::size_t>(between(0, 3)), ' ');
        std::size_t extraStart = 0;
        for (int field = 0; field < fields; ++field) {
            if (field > 0) {
                for (int blank = between(1, 9); blank > 0; --blank)
                    text += between(0, 1) ? ' ' : '\t';
            }
            if (field == 33)
                extraStart = text.size();
            text += field == 0 ? "CAR" : std::string(static_cast<std::size_t>(between(1, 12)), '7');
        }
        text += std::string(static_cast<std::size_t>(between(0, 3)), '\t');
        FindingList found;
        FindContentSaveLoses(text + "\r\n", DataFileKind::Handling, {},
                             FileFindings(&found, "handling.cfg"));
        if (fields <= 33) {
            EXPECT_TRUE(found.findings.empty()) << text;
        } else {
            ASSERT_EQ(found.findings.size(), 1u) << text;
            const std::string told = "fields after the last column are not read: ";
            EXPECT_EQ(found.findings[0].reason.substr(0, told.size() + 4),
                      told + text.substr(extraStart, 4))
                << text;
        }
    }
}

}  // namespace
}  // namespace torqlet
