/*
 * Feeds bytes into four 64-bit states a 32-byte block at a time, one 8-byte word per state,
 * holding back an unfinished block until more bytes come; value() folds the states together, then
 * the zero-padded leftover bytes and the total length, so splitting the input differently gives
 * the same result.
 */
#include "textio/content_digest.h"

#include <algorithm>
#include <cstring>

namespace corvane {

std::uint64_t ContentDigest::mixed(std::uint64_t state, std::uint64_t word) {
    state ^= word;
    state = (state << 29) | (state >> 35);
    return state * 0x9E3779B97F4A7C15ULL;
}

void ContentDigest::addBlock(const char* block) {
    for (int lane = 0; lane < kLanes; ++lane) {
        std::uint64_t word;
        std::memcpy(&word, block + 8 * lane, sizeof word);
        states_[lane] = mixed(states_[lane], word);
    }
}

void ContentDigest::add(std::string_view bytes) {
    length_ += bytes.size();
    if (partialCount_ > 0) {
        const std::size_t taken = std::min(bytes.size(), static_cast<std::size_t>(kBlock - partialCount_));
        std::memcpy(partial_ + partialCount_, bytes.data(), taken);
        partialCount_ += static_cast<int>(taken);
        bytes.remove_prefix(taken);
        // Still short of a whole block: keep the bytes and wait for more.
        if (partialCount_ < kBlock) return;
        addBlock(partial_);
        partialCount_ = 0;
    }
    for (; bytes.size() >= kBlock; bytes.remove_prefix(kBlock)) addBlock(bytes.data());
    std::memcpy(partial_, bytes.data(), bytes.size());
    partialCount_ = static_cast<int>(bytes.size());
}

std::uint64_t ContentDigest::value() const {
    std::uint64_t state = states_[0];
    for (int lane = 1; lane < kLanes; ++lane) state = mixed(state, states_[lane]);
    // Zero padding alone would let "ab" and "ab\0" agree; mixing in length_ below tells them
    // apart.
    char tail[kBlock] = {};
    std::memcpy(tail, partial_, static_cast<std::size_t>(partialCount_));
    for (int at = 0; at < kBlock; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, tail + at, sizeof word);
        state = mixed(state, word);
    }
    state = mixed(state, length_);
    state ^= state >> 31;
    return state * 0xBF58476D1CE4E5B9ULL;
}

}  // namespace corvane
