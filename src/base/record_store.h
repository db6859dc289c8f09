#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace torqlet {

// Holds records at addresses that never change, in blocks of many records: a file of 100,000
// lines costs a few hundred allocations rather than one per line. Records are destroyed with the
// store; none is freed on its own.
template <typename Record>
class RecordStore {
  public:
    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    RecordStore(RecordStore&& other) noexcept : blocks_(std::exchange(other.blocks_, {})) {}
    RecordStore& operator=(RecordStore&& other) noexcept {
        if (this != &other) {
            Release();
            blocks_ = std::exchange(other.blocks_, {});
        }
        return *this;
    }
    ~RecordStore() { Release(); }

    // Copies or moves the record into its place.
    template <typename Given>
    Record* Add(Given&& record) {
        if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) {
            AddBlock();
        }
        Block& block = blocks_.back();
        Record* added = std::construct_at(block.records + block.used, std::forward<Given>(record));
        ++block.used;
        return added;
    }

  private:
    // Blocks grow from a few records to kLargestBlock, so that a small list stays small and a
    // large one wastes at most one block's unused end.
    static constexpr std::size_t kFirstBlock = 8;
    static constexpr std::size_t kLargestBlock = 1024;

    struct Block {
        Record* records;
        std::size_t capacity;
        std::size_t used;
    };

    void AddBlock() {
        const std::size_t capacity =
            blocks_.empty() ? kFirstBlock : std::min(2 * blocks_.back().capacity, kLargestBlock);
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back({std::allocator<Record>().allocate(capacity), capacity, 0});
    }

    void Release() {
        for (Block& block : blocks_) {
            std::destroy_n(block.records, block.used);
            std::allocator<Record>().deallocate(block.records, block.capacity);
        }
        blocks_.clear();
    }

    std::vector<Block> blocks_;
};

}  // namespace torqlet
