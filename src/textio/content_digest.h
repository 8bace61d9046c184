#pragma once
// A 64-bit digest of a byte sequence given in pieces of any size, used to
// tell whether a file still holds the bytes it held earlier without keeping
// a copy of them. Every step is invertible for a given input word, so two
// sequences of equal length that differ in one place always give different
// digests; other changes are missed with a chance of about 2^-64. The words
// go to four states in turn, whose steps the processor overlaps, and the
// four are mixed into one at the end.

#include <cstdint>
#include <string_view>

namespace corvane {

class ContentDigest {
public:
    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    static constexpr int kLanes = 4;
    static constexpr int kBlock = 8 * kLanes;  // bytes of one word for each state

    static std::uint64_t mixed(std::uint64_t state, std::uint64_t word);
    void addBlock(const char* block);

    std::uint64_t states_[kLanes] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL,
                                     0x082EFA98EC4E6C89ULL};
    std::uint64_t length_ = 0;
    char partial_[kBlock] = {};  // bytes of an unfinished block
    int partialCount_ = 0;
};

}  // namespace corvane
