// The arrays' memory: zero when made, at every size (small ones from the
// heap, large ones mapped), and copies that are copies.

#include "problem/array_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace corvane {
namespace {

bool allZero(const ArrayStorage<float>& a) {
    return std::all_of(a.begin(), a.end(), [](float v) { return v == 0.0f; });
}

void fillWith(ArrayStorage<float>& a, float first) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = first + static_cast<float>(i % 1000);
}

constexpr std::size_t kSizes[] = {0, 1, 1000, (std::size_t{1} << 18) - 1, std::size_t{1} << 18, 3'000'017};

TEST(ArrayStorage, IsZeroWhenMadeAgainAfterAnotherWasUsed) {
    for (std::size_t size : kSizes) {
        for (int round = 0; round < 2; ++round) {  // the second round may get the first one's memory back
            ArrayStorage<float> a(size);
            ASSERT_EQ(a.size(), size);
            EXPECT_TRUE(allZero(a)) << size << " values, round " << round;
            fillWith(a, 1.0f);
        }
    }
}

TEST(ArrayStorage, CopiesAndMovesKeepTheValues) {
    for (std::size_t size : kSizes) {
        ArrayStorage<float> a(size);
        fillWith(a, 2.0f);
        ArrayStorage<float> copy(a);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), copy.begin(), copy.end())) << size;
        if (size > 0) {
            copy[size - 1] = -1.0f;
            EXPECT_NE(a[size - 1], -1.0f) << size << ": the copy shares the memory";
        }
        for (std::size_t other : {size, size + 5}) {  // the same size reuses the memory, another does not
            ArrayStorage<float> assigned(other);
            assigned = a;
            EXPECT_TRUE(std::equal(a.begin(), a.end(), assigned.begin(), assigned.end())) << size << " over " << other;
        }
        ArrayStorage<float> moved(std::move(copy));
        EXPECT_EQ(moved.size(), size);
        EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from array is empty
        ArrayStorage<float> movedAgain;
        movedAgain = std::move(moved);
        EXPECT_EQ(movedAgain.size(), size);
        if (size > 0) {
            EXPECT_EQ(movedAgain[size - 1], -1.0f);
        }
    }
}

}  // namespace
}  // namespace corvane
