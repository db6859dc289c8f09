#include "base/content_digest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace torqlet {
namespace {

// Texts of every length around the 8- and 32-byte steps, each with every single byte changed:
// no two give the same digest, wherever the change falls (whole blocks, word tail, byte tail).
TEST(ContentDigest, EveryOneByteChangeAndEveryLengthGivesAnotherDigest) {
    std::set<std::uint64_t> seen;
    std::size_t texts = 0;
    for (std::size_t length = 0; length <= 72; ++length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        seen.insert(ContentDigest(text));
        ++texts;
        for (std::size_t at = 0; at < length; ++at) {
            std::string changed = text;
            changed[at] = static_cast<char>(changed[at] ^ 0x01);
            seen.insert(ContentDigest(changed));
            ++texts;
        }
    }
    EXPECT_EQ(seen.size(), texts);
}

TEST(ContentDigest, SameBytesSameDigestAndOrderCounts) {
    const std::string text(100, 'x');
    EXPECT_EQ(ContentDigest(text), ContentDigest(std::string(100, 'x')));
    // Two 8-byte words exchanged, within a block and across blocks; a trailing zero byte added.
    const std::string words = "AAAAAAAABBBBBBBBCCCCCCCCDDDDDDDDEEEEEEEE";
    std::string swapped = words;
    swapped.replace(0, 8, "BBBBBBBB").replace(8, 8, "AAAAAAAA");
    std::string acrossBlocks = words;
    acrossBlocks.replace(0, 8, "EEEEEEEE").replace(32, 8, "AAAAAAAA");
    EXPECT_NE(ContentDigest(words), ContentDigest(swapped));
    EXPECT_NE(ContentDigest(words), ContentDigest(acrossBlocks));
    EXPECT_NE(ContentDigest(words), ContentDigest(words + std::string(1, '\0')));
}

TEST(ContentDigest, PiecesGiveTheDigestOfTheWhole) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += static_cast<char>('a' + (i * 7) % 26);
    // Every cut into three pieces, at and around the 32-byte blocks and within the last words.
    for (std::size_t first = 0; first <= text.size(); first += 5) {
        for (std::size_t second = first; second <= text.size(); second += 3) {
            ContentDigester digester;
            digester.Add(std::string_view(text).substr(0, first));
            digester.Add(std::string_view(text).substr(first, second - first));
            digester.Add(std::string_view(text).substr(second));
            ASSERT_EQ(digester.Finish(), ContentDigest(text)) << first << " " << second;
        }
    }
    EXPECT_EQ(ContentDigester().Finish(), ContentDigest(""));
}

}  // namespace
}  // namespace torqlet
