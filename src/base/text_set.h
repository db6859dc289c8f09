#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/hash_slots.h"

namespace torqlet {

// A set of texts held as views (the texts must outlive it), for telling a name seen before among
// a hundred thousand: open addressing in one table rather than a node allocated for each name.
class TextSet {
  public:
    explicit TextSet(std::size_t expected = 0);

    // Adds the text; false when it was there already.
    bool Insert(std::string_view text);

  private:
    std::vector<HashSlot> slots_;  // numbers count into texts_
    std::vector<std::string_view> texts_;
};

}  // namespace torqlet
