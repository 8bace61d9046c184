/*
 * Copies a matrix by splitting its stored values into runs of 2^19 floats, each run copied by
 * memcpy as one task of parallelFor over the kernel threads.
 */
#include "direct/matrix_copy.h"

#include <algorithm>
#include <cstring>

#include "kernels/kernel_threads.h"

namespace corvane {
namespace {

// Values copied by one task: 2 MB, a huge page of the copy.
constexpr std::size_t kValuesPerTask = std::size_t{1} << 19;

}  // namespace

RealMatrix copiedOverThreads(const RealMatrix& A) {
    RealMatrix copy(A.rows(), A.cols());
    const std::size_t count = static_cast<std::size_t>(A.rows()) * static_cast<std::size_t>(A.cols());
    // The division rounds up: 1000 × 1000 values make 2 tasks, the second copying the last
    // 475,712. An empty matrix makes none.
    const int tasks = static_cast<int>((count + kValuesPerTask - 1) / kValuesPerTask);
    parallelFor(tasks, kernelThreads(), [&](int task, int) {
        const std::size_t first = static_cast<std::size_t>(task) * kValuesPerTask;
        std::memcpy(copy.data() + first, A.data() + first, std::min(kValuesPerTask, count - first) * sizeof(float));
    });
    return copy;
}

}  // namespace corvane
