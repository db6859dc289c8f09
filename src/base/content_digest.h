#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace torqlet {

// A 64-bit digest of a file's bytes, to tell whether a file still holds what was read or written:
// any change of a few bytes gives another digest but for a chance of one in 2^64. It reads 32
// bytes at a time in four independent lanes, several times faster than the library's string
// hash, which a large file's read and save otherwise wait for. Not for anything an attacker
// chooses.
std::uint64_t ContentDigest(std::string_view bytes);

// The same digest of bytes that come in pieces, as a writer hands them on: Finish gives what
// ContentDigest gives for all the pieces one after the other.
class ContentDigester {
  public:
    ContentDigester();
    void Add(std::string_view bytes);
    std::uint64_t Finish() const;

  private:
    void AddBlock(const char* block);

    std::uint64_t lanes_[4];
    char pending_[32];  // the start of a block that is not complete yet
    std::size_t pendingSize_ = 0;
    std::uint64_t size_ = 0;
};

}  // namespace torqlet
