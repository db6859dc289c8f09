#pragma once

#include <cstdint>
#include <string_view>

namespace torqlet {

// A 32-bit hash for the hash tables of names (vehicle identifiers, colour set names): a text of
// up to 16 characters is hashed 8 bytes at a time, gathered by a short loop rather than a library
// call; a longer one byte by byte. 32 bits are plenty for tables of a few hundred thousand slots.
std::uint32_t ShortTextHash(std::string_view text);

}  // namespace torqlet
