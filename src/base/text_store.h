#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace torqlet {

// Keeps copies of texts at addresses that never change, packed in large chunks: a text costs its
// bytes rather than a string object and an allocation of its own. Texts live as long as the
// store (a move keeps them where they are).
class TextStore {
  public:
    std::string_view Keep(std::string_view text);

  private:
    static constexpr std::size_t kChunkSize = 16 * 1024;

    std::vector<std::unique_ptr<char[]>> chunks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
};

}  // namespace torqlet
