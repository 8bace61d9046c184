/*
 * Echoes the system matrix row by row and, when asked, each right-hand side, through
 * writeRowsInPieces, so rows may be made on several threads with step boundaries between pieces;
 * IMAXV locates a vector's largest magnitude.
 */
#include "report/matrix_printing.h"

#include <cmath>
#include <vector>

#include "report/record_pieces.h"

namespace corvane {

int IMAXV(int n, const float* v) {
    float largest = -INFINITY;
    for (int i = 0; i < n; ++i) {
        float magnitude = std::fabs(v[i]);
        if (magnitude > largest) largest = magnitude;
    }
    // Returns the first 1-based index holding that magnitude; 0 when n is 0 or every value is NaN,
    // since NaN never compares equal.
    for (int i = 0; i < n; ++i) {
        if (std::fabs(v[i]) == largest) return i + 1;
    }
    return 0;
}

void PRINTA(RecordWriter& out, int n, int nb, MatrixColumns A, const RealMatrix& B, bool printB,
            RunProgress* progress) {
    // True only for n = 10, 15, 20, ….
    const bool blankRows = n >= 6 && n % 5 == 0;
    out.write("(/, a)", {"Matricea A"});
    writeRowsInPieces(out, n, n, progress, RunPhase::Printing, [&](RecordWriter& into, int i) {
        std::vector<float> gathered;
        const MatrixColumns::Run row = A.row(i, gathered);
        into.writeListReals(row.first, n, row.stride);
        if (blankRows) into.writeList();
    });
    if (!printB) return;
    out.write("(/, a)", {"Termenii liberi b"});
    writeRowsInPieces(out, nb, n, progress, RunPhase::Printing, [&](RecordWriter& into, int k) {
        into.writeListReals(B.column(k), n);
        if (blankRows) into.writeList();
    });
}

}  // namespace corvane
