/*
 * Serves the system matrix to the printer a row at a time and to the check's product kernel a
 * block of columns at a time, reading a full matrix directly or rebuilding a packed symmetric
 * one's lower half from its stored upper triangle.
 */
#include "report/matrix_columns.h"

#include "problem/problem_state.h"

namespace corvane {

void MatrixColumns::copyBlock(int i0, int rows, int j0, int steps, float* out, int stride) const {
    for (int k = 0; k < steps; ++k) {
        const int j = j0 + k + 1;  // 1-based column
        float* outk = out + static_cast<long>(k) * stride;
        if (full_ != nullptr) {
            const float* column = full_->column(j) + i0;
            for (int r = 0; r < rows; ++r) outk[r] = column[r];
            continue;
        }
        const RealVector& av = *packed_;
        for (int r = 0; r < rows; ++r) {
            const int i = i0 + r + 1;
            // Only a(i,j) with i <= j is stored, so below the diagonal the mirrored entry is read:
            // i=3, j=2 reads LOCA(2,3).
            outk[r] = i <= j ? av(LOCA(i, j)) : av(LOCA(j, i));
        }
    }
}

MatrixColumns::Run MatrixColumns::row(int i, std::vector<float>& gathered) const {
    // Column-major storage puts a row's values rows() apart.
    if (full_ != nullptr) return {&(*full_)(i, 1), full_->rows()};
    // Symmetric: row i is column i, a(1..i, i) then a(i, i+1..n).
    gathered.resize(static_cast<std::size_t>(n_ > 0 ? n_ : 0));
    const RealVector& av = *packed_;
    for (int k = 1; k <= i; ++k) gathered[static_cast<std::size_t>(k - 1)] = av(LOCA(k, i));
    for (int k = i + 1; k <= n_; ++k) gathered[static_cast<std::size_t>(k - 1)] = av(LOCA(i, k));
    return {gathered.data(), 1};
}

}  // namespace corvane
