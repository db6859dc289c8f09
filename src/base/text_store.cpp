#include "base/text_store.h"

#include <cstring>

namespace torqlet {

std::string_view TextStore::Keep(std::string_view text) {
    if (text.empty())
        return {};
    char* copy = nullptr;
    if (text.size() <= left_) {
        copy = free_;
        free_ += text.size();
        left_ -= text.size();
    } else if (text.size() > kChunkSize / 4) {
        // A long text gets a chunk of its own; the current chunk keeps its room.
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
        copy = chunks_.back().get();
    } else {
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(kChunkSize));
        copy = chunks_.back().get();
        free_ = copy + text.size();
        left_ = kChunkSize - text.size();
    }
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
}

}  // namespace torqlet
