#include "report/solution_check.h"

#include <algorithm>
#include <string>

#include "report/matrix_printing.h"
#include "report/record_pieces.h"

namespace corvane {
namespace {

// Columns of the differences worked out together: enough for the product's
// tiles to run long, few enough that the check needs no n x nb array. They
// are made a piece at a time, with a step boundary between the pieces, so
// that a stop never waits for a whole block of a large check.
constexpr int kColumnsAtOnce = 192;
constexpr int kColumnsPerPiece = 64;
// Columns whose largest difference is found and written in one piece.
constexpr int kColumnsPerLinePiece = 16;

bool isIdentity(const RealMatrix& B) {
    if (B.empty() || B.rows() != B.cols()) return false;
    for (int k = 1; k <= B.cols(); ++k) {
        const float* column = B.column(k);
        for (int i = 1; i <= B.rows(); ++i) {
            if (column[i - 1] != (i == k ? 1.0f : 0.0f)) return false;
        }
    }
    return true;
}

// Columns first..first+columns-1 of A0*X into D (which holds zeros there),
// each D(i,c) summed over j in increasing order (the kernel of
// product_kernel.h); the right-hand sides are subtracted by the pieces that
// write the columns.
void products(int n, int nb, int first, int columns, const MatrixColumns& A0, const RealMatrix& X, RealMatrix& D,
              RunProgress* progress) {
    for (int c = 1; n > 0 && c <= columns; c += kColumnsPerPiece) {
        if (c > 1) stepBoundary(progress, RunPhase::Check, first + c - 2, nb);
        multiplyAdd(n, std::min(kColumnsPerPiece, columns - c + 1), A0, X.column(first + c - 1), X.rows(), D.column(c));
    }
}

}  // namespace

RightHandSidesAsGiven::RightHandSidesAsGiven(const RealMatrix& B) : RightHandSidesAsGiven(B, true) {}

RightHandSidesAsGiven RightHandSidesAsGiven::unchanged(const RealMatrix& B) { return RightHandSidesAsGiven(B, false); }

RightHandSidesAsGiven::RightHandSidesAsGiven(const RealMatrix& B, bool copy) : identity_(isIdentity(B)), matrix_(&B) {
    if (identity_ || !copy) return;
    copy_ = B;
    matrix_ = &copy_;
}

void PROBA(RecordWriter& out, int n, int nb, MatrixColumns A0, const RightHandSidesAsGiven& B0, const RealMatrix& X,
           bool system, bool eachEquation, RunProgress* progress) {
    const std::string label = system ? "(A*x_k -b_k)" : "(A*x_k -e_k)";

    out.write("(//,a)", {" * Proba"});
    const std::string heading = eachEquation ? " Diferente " + label : " Diferenta " + label + ", maxima in modul";
    out.write("(/,a)", {heading});
    out.write("(a)", {system ? " (b_k = termenul liber nr. 'k')" : " (e_k = coloana 'k' a matricii unitate)"});

    const int wn = WIDTH(n);
    const RuntimeFormat equationFormat = formatList("(i<>, t<>, 1pg15.7)", wn + 1, wn + 4);
    // Column c of a block of differences: D(i, c) = (A0*x_k)(i) - b_k(i), then its lines.
    auto writeColumn = [&](RecordWriter& into, RealMatrix& D, int k, int c) {
        float* d = D.column(c);
        for (int i = 1; i <= n; ++i) d[i - 1] = d[i - 1] - B0(i, k);
        into.write("(/, a, i0, a)", {system ? " Solutia nr. " : " Coloana nr. ", k, ":"});
        if (eachEquation) {
            for (int i = 1; i <= n; ++i) into.write(equationFormat, {i, d[i - 1]});
            into.write("(/, a, \\)", {" Diferenta maxima in modul:"});
        }
        int l = IMAXV(n, d);
        if (l < 1) l = 1;
        const float largest = n >= 1 ? d[l - 1] : 0.0f;
        into.write(formatList("(1pg15.7, a, i<>)", WIDTH(l) + 1), {largest, "; ecuatia", l});
    };
    const int columnsPerPiece = eachEquation ? 1 : kColumnsPerLinePiece;
    RealMatrix D(n, std::min(kColumnsAtOnce, nb));
    for (int first = 1; first <= nb; first += kColumnsAtOnce) {
        stepBoundary(progress, RunPhase::Check, first - 1, nb);
        const int columns = std::min(kColumnsAtOnce, nb - first + 1);
        if (first > 1) std::fill(D.column(1), D.column(1) + static_cast<long>(n) * columns, 0.0f);
        products(n, nb, first, columns, A0, X, D, progress);
        writeInPieces(
            out, (columns + columnsPerPiece - 1) / columnsPerPiece,
            [&](RecordWriter& into, int piece) {
                const int c0 = piece * columnsPerPiece + 1;
                for (int c = c0; c < c0 + columnsPerPiece && c <= columns; ++c) writeColumn(into, D, first + c - 1, c);
            },
            [&](int piece) {
                if (piece > 0) stepBoundary(progress, RunPhase::Check, first - 1 + piece * columnsPerPiece, nb);
            });
    }
}

}  // namespace corvane
