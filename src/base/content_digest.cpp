/*
 * Builds a 64-bit digest by feeding 32-byte blocks into four lanes, each updated from its own
 * 8-byte word by Round. Bytes short of a block wait in pending_ until a later Add completes the
 * block or Finish takes them. Finish merges the lanes, folds in the total length and the leftover
 * bytes, then mixes the result through Avalanche. Splitting the input across Add calls at any
 * point gives the same digest as one call.
 */
#include "base/content_digest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace torqlet {
namespace {

constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87ull;
constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4full;
constexpr std::uint64_t kPrime3 = 0x165667b19e3779f9ull;

std::uint64_t Word(const char* at) {
    std::uint64_t word;
    // Reads eight bytes at any alignment, in the machine's own byte order.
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

// The lanes start from fixed values, and 0 - kPrime1 wraps modulo 2^64.
ContentDigester::ContentDigester() : lanes_{kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1} {}

void ContentDigester::AddBlock(const char* block) {
    for (int lane = 0; lane < 4; ++lane) {
        lanes_[lane] = Round(lanes_[lane], Word(block + 8 * lane));
    }
}

void ContentDigester::Add(std::string_view bytes) {
    size_ += bytes.size();
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    // A partial block is topped up first. After a 40-byte Add leaves 8 bytes pending, a 30-byte
    // Add takes 24 to complete that block, then keeps its last 6 bytes pending.
    if (pendingSize_ > 0) {
        const std::size_t taken =
            std::min(sizeof pending_ - pendingSize_, static_cast<std::size_t>(end - at));
        std::memcpy(pending_ + pendingSize_, at, taken);
        pendingSize_ += taken;
        at += taken;
        if (pendingSize_ < sizeof pending_)
            return;
        AddBlock(pending_);
        pendingSize_ = 0;
    }
    for (; end - at >= 32; at += 32) {
        AddBlock(at);
    }
    std::memcpy(pending_, at, static_cast<std::size_t>(end - at));
    pendingSize_ = static_cast<std::size_t>(end - at);
}

// Finish only reads the state, so more bytes may still be added afterwards.
std::uint64_t ContentDigester::Finish() const {
    std::uint64_t hash = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) +
                         std::rotl(lanes_[2], 12) + std::rotl(lanes_[3], 18);
    for (const std::uint64_t lane : lanes_) {
        hash = (hash ^ Round(0, lane)) * kPrime1 + kPrime3;
    }
    // size_ counts every byte ever added, not only the leftover ones.
    hash += size_;
    // The last bytes, fewer than a block: words, then single bytes.
    const char* at = pending_;
    const char* const end = pending_ + pendingSize_;
    for (; end - at >= 8; at += 8) {
        hash = std::rotl(hash ^ Round(0, Word(at)), 27) * kPrime1 + kPrime3;
    }
    for (; at != end; ++at) {
        hash = std::rotl(hash ^ (static_cast<unsigned char>(*at) * kPrime3), 11) * kPrime1;
    }
    return Avalanche(hash);
}

std::uint64_t ContentDigest(std::string_view bytes) {
    ContentDigester digester;
    digester.Add(bytes);
    return digester.Finish();
}

}  // namespace torqlet
