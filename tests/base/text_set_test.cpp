#include "base/text_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torqlet {
namespace {

// Names short and long (past the 16 characters hashed by words), differing in one byte or only in
// length, an empty one, over several growths: each is new the first time and seen every time
// after.
TEST(TextSet, EachTextIsNewOnceThenSeen) {
    std::vector<std::string> names = {"", "a", "a ", "vehicle1", "Vehicle1", "vehicle10"};
    for (int i = 0; i < 5000; ++i) {
        names.push_back("set" + std::to_string(i));
        names.push_back("a colour set name longer than sixteen " + std::to_string(i));
    }
    TextSet seen;
    for (const std::string& name : names) {
        EXPECT_TRUE(seen.Insert(name)) << name;
    }
    for (const std::string& name : names) {
        EXPECT_FALSE(seen.Insert(name)) << name;
    }
}

}  // namespace
}  // namespace torqlet
