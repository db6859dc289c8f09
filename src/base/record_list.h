#pragma once

#include <cstddef>
#include <utility>

#include "base/record_store.h"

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
    RecordList(RecordList&& other) noexcept
        : pFirst(std::exchange(other.pFirst, nullptr)),
          pLast(std::exchange(other.pLast, nullptr)),
          size_(std::exchange(other.size_, 0)),
          owned_(std::move(other.owned_)) {}
    RecordList& operator=(RecordList&& other) noexcept {
        pFirst = std::exchange(other.pFirst, nullptr);
        pLast = std::exchange(other.pLast, nullptr);
        size_ = std::exchange(other.size_, 0);
        owned_ = std::move(other.owned_);
        return *this;
    }

    // Links a heap copy of the record at the tail and returns the copy. The record is copied (or
    // moved) once, straight into its place: a handling record is 200 bytes.
    Record* Append(const Record& record) { return Link(owned_.Add(record)); }
    Record* Append(Record&& record) { return Link(owned_.Add(std::move(record))); }

    Record* First() const { return pFirst; }
    Record* Last() const { return pLast; }
    bool Empty() const { return pFirst == nullptr; }
    std::size_t Size() const { return size_; }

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
    Record* Link(Record* copy) {
        ++size_;
        copy->pNext = nullptr;
        if (pLast) {
            pLast->pNext = copy;
        } else {
            pFirst = copy;
        }
        pLast = copy;
        return copy;
    }

    Record* pFirst = nullptr;
    Record* pLast = nullptr;
    std::size_t size_ = 0;
    RecordStore<Record> owned_;
};

}  // namespace torqlet
