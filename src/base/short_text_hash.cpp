/*
 * Hashes a name to 32 bits. Up to 16 bytes are zero-padded into two 64-bit words and combined with
 * the length; longer texts go through FNV-1a. Both paths end in the same 64-bit mix before
 * truncation.
 */
#include "base/short_text_hash.h"

#include <cstring>

namespace torqlet {
namespace {

std::uint64_t Mix(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

}  // namespace

std::uint32_t ShortTextHash(std::string_view text) {
    const std::size_t length = text.size();
    std::uint64_t hash = 0;
    if (length <= 16) {
        unsigned char bytes[16] = {};
        for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(text[i]);
        std::uint64_t words[2];
        std::memcpy(words, bytes, sizeof words);
        // The length is needed because zero padding alone would make "ab" and "ab\0" the same
        // bytes; adding length 2 versus 3 separates them. The memcpy reads the words in the
        // machine's byte order.
        hash = Mix(words[0] * 0x9e3779b97f4a7c15ull + length) ^ words[1];
    } else {
        hash = 14695981039346656037ull;  // FNV-1a
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    }
    return static_cast<std::uint32_t>(Mix(hash));
}

}  // namespace torqlet
