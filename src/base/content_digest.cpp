#include "base/content_digest.h"

#include <bit>
#include <cstring>

namespace torqlet {
namespace {

constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87ull;
constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4full;
constexpr std::uint64_t kPrime3 = 0x165667b19e3779f9ull;

std::uint64_t Word(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// One word into one lane: every bit of the word reaches the whole lane.
std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

std::uint64_t Avalanche(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    return hash ^ (hash >> 32);
}

}  // namespace

std::uint64_t ContentDigest(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    for (; end - at >= 32; at += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            lanes[lane] = Round(lanes[lane], Word(at + 8 * lane));
        }
    }
    std::uint64_t hash = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
                         std::rotl(lanes[3], 18);
    for (const std::uint64_t lane : lanes) {
        hash = (hash ^ Round(0, lane)) * kPrime1 + kPrime3;
    }
    hash += bytes.size();
    for (; end - at >= 8; at += 8) {
        hash = std::rotl(hash ^ Round(0, Word(at)), 27) * kPrime1 + kPrime3;
    }
    for (; at != end; ++at) {
        hash = std::rotl(hash ^ (static_cast<unsigned char>(*at) * kPrime3), 11) * kPrime1;
    }
    return Avalanche(hash);
}

}  // namespace torqlet
