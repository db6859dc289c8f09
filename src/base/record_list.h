#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace torqlet {

// A list of records in file order, linked through each record's own pNext.
// The list owns its records; they keep their addresses until the list is destroyed.
// Appending is constant time (the tail is kept); finding walks from the head.
template <typename Record>
class RecordList {
  public:
    RecordList() = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(RecordList&&) noexcept = default;

    // Links a heap copy of the record at the tail and returns the copy.
    Record* Append(Record record) {
        owned_.push_back(std::make_unique<Record>(std::move(record)));
        Record* copy = owned_.back().get();
        copy->pNext = nullptr;
        if (pLast) {
            pLast->pNext = copy;
        } else {
            pFirst = copy;
        }
        pLast = copy;
        return copy;
    }

    Record* First() const { return pFirst; }
    Record* Last() const { return pLast; }
    bool Empty() const { return pFirst == nullptr; }
    std::size_t Size() const { return owned_.size(); }

    // Walks the records in list order: for (Record& r : list) ...
    class Iterator {
      public:
        explicit Iterator(Record* at) : at_(at) {}
        Record& operator*() const { return *at_; }
        Record* operator->() const { return at_; }
        Iterator& operator++() {
            at_ = at_->pNext;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

      private:
        Record* at_;
    };
    Iterator begin() const { return Iterator(pFirst); }
    Iterator end() const { return Iterator(nullptr); }

  private:
    Record* pFirst = nullptr;
    Record* pLast = nullptr;
    std::vector<std::unique_ptr<Record>> owned_;
};

}  // namespace torqlet
