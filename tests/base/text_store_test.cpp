#include "base/text_store.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace torqlet {
namespace {

// Short texts over many chunks, long ones among them, empty ones: each kept text still reads as
// given after all the others were kept and after the store moved.
TEST(TextStore, KeptTextsStayWhereTheyAreThroughChunksAndAMove) {
    TextStore store;
    std::vector<std::string> given;
    std::vector<std::string_view> kept;
    for (int i = 0; i < 20000; ++i) {
        std::string text = i % 997 == 0 ? std::string(5000 + i % 3, static_cast<char>('a' + i % 26))
                           : i % 101 == 0 ? std::string()
                                          : "line " + std::to_string(i);
        kept.push_back(store.Keep(text));
        given.push_back(std::move(text));
    }
    const TextStore moved = std::move(store);
    for (std::size_t i = 0; i < given.size(); ++i) {
        ASSERT_EQ(kept[i], given[i]) << i;
    }
}

}  // namespace
}  // namespace torqlet
