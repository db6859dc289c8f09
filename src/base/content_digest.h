#pragma once

#include <cstdint>
#include <string_view>

namespace torqlet {

// A 64-bit digest of a file's bytes, to tell whether a file still holds what was read or written:
// any change of a few bytes gives another digest but for a chance of one in 2^64. It reads 32
// bytes at a time in four independent lanes, several times faster than the library's string
// hash, which a large file's read and save otherwise wait for. Not for anything an attacker
// chooses.
std::uint64_t ContentDigest(std::string_view bytes);

}  // namespace torqlet
