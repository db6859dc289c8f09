#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace torqlet {

// A set of texts held as views (the texts must outlive it), for telling a name seen before among
// a hundred thousand: open addressing in one table rather than a node allocated for each name.
class TextSet {
  public:
    explicit TextSet(std::size_t expected = 0);

    // Adds the text; false when it was there already.
    bool Insert(std::string_view text);

  private:
    // At most four fifths full; a slot keeps the hash, so that probing rarely compares texts.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0;  // 1 + the text's position in texts_; 0 for an empty slot
    };
    void Grow();

    std::vector<Slot> slots_;
    std::vector<std::string_view> texts_;
};

}  // namespace torqlet
