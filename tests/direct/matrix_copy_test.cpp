// A matrix copied over the kernel threads holds every value of the original,
// at sizes around the part each task copies, for any number of threads.

#include "direct/matrix_copy.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kernels/kernel_threads.h"

namespace corvane {
namespace {

TEST(MatrixCopy, HoldsEveryValueForAnyNumberOfThreads) {
    struct Shape {
        int rows;
        int cols;
    };
    // 2^19 values are one task's part.
    const Shape shapes[] = {{0, 0}, {1, 1}, {3, 5}, {512, 1024}, {512, 1025}, {1000, 1573}, {1537, 1023}};
    for (const Shape& shape : shapes) {
        RealMatrix A(shape.rows, shape.cols);
        for (int j = 1; j <= shape.cols; ++j)
            for (int i = 1; i <= shape.rows; ++i) A(i, j) = static_cast<float>(i) + 0.5f * static_cast<float>(j);
        for (int threads : {1, 2, 3, 5}) {
            KernelThreadsOverride override(threads);
            const RealMatrix copy = copiedOverThreads(A);
            EXPECT_TRUE(copy == A) << shape.rows << " x " << shape.cols << ", " << threads << " threads";
        }
    }
}

}  // namespace
}  // namespace corvane
