/*
 * Solves the system by Gaussian elimination. It keeps a copy of A and of the right-hand sides,
 * then eliminates in place. It stops on a pivot below 1e-6; otherwise it may print L, U and the
 * determinant, and then writes the solutions and the check against the copies.
 */
#include "direct/gauss.h"

#include <vector>

#include "direct/elimination.h"
#include "direct/matrix_copy.h"
#include "direct/solution_blocks.h"
#include "report/matrix_printing.h"
#include "report/record_pieces.h"
#include "report/solution_check.h"

namespace corvane {
namespace {

constexpr float kPivotThreshold = 1.0e-6f;

void writeFactors(RecordWriter& out, const RealMatrix& A, int n, int interchanges, RunProgress* progress) {
    out.write("(/, a)", {"Matricea \"L\":"});
    writeRowsInPieces(out, n, n, progress, RunPhase::Printing, [&](RecordWriter& into, int i) {
        std::vector<Item> row;
        row.reserve(static_cast<std::size_t>(i));
        // Row i of L holds the multipliers kept below A's diagonal, then the unit diagonal entry.
        for (int j = 1; j < i; ++j) row.push_back(A(i, j));
        row.push_back(1.0f);
        into.writeList(row);
    });
    out.write("(/, a)", {"Matricea \"U\":"});
    writeRowsInPieces(out, n, n, progress, RunPhase::Printing,
                      [&](RecordWriter& into, int i) { into.writeListReals(&A(i, i), n - i + 1, n); });

    float det = 1.0f;
    for (int i = 1; i <= n; ++i) det = det * A(i, i);
    // Each row exchange flips the determinant's sign; 3 exchanges give −det.
    if (interchanges % 2 != 0) det = 0.0f - det;
    out.write("(/,a, 1pE14.6)", {"Determinant(A) =", det});
}

}  // namespace

void GAUSS(RunContext& context) {
    ProblemState& s = context.state;
    RecordWriter& out = context.report;
    if (s.TIPAR_MATRICE) PRINTA(out, s.n, s.nb, s.A, s.B, s.SISTEM, context.progress);
    // Copied before ELIM overwrites A with its factors, for the factors listener and the check.
    const RealMatrix A0 = copiedOverThreads(s.A);
    const RightHandSidesAsGiven B0(s.B);

    int interchanges = 0;
    bool singular = false;
    stepBoundary(context.progress, RunPhase::Elimination, 0, s.n);
    const EliminationOutcome failure =
        ELIM(out, s.n, s.nb, s.A, s.B, kPivotThreshold, singular, interchanges, context.progress, context.steps);
    // On a failed pivot, A and B are only partly reduced, so no solutions are written.
    if (singular) {
        out.write("(/, a, 1pE8.2,a, /,a)", {"* Pivot <", kPivotThreshold, " !", "* Sistemul nu se poate rezolva."});
        if (context.pivots != nullptr) {
            context.pivots->pivotBelowThreshold({failure.failedRow, failure.pivot, kPivotThreshold});
        }
        return;
    }
    stepBoundary(context.progress, RunPhase::Elimination, s.n, s.n);
    if (context.factors != nullptr) context.factors->luFactorsReady(s.n, A0, s.A);
    if (s.TIPAR_MATRICE) out.write("(/, a, i0)", {"Nr. de pivotari: ", interchanges});
    if (s.TIPAR_DETERMINANT) writeFactors(out, s.A, s.n, interchanges, context.progress);

    if (s.INVERSARE) out.write("(/, a)", {"Matricea Inversa"});
    else out.write("(a)");
    writeSolutionBlocks(out, s, context.progress);
    if (context.solutions != nullptr) context.solutions->solutionsReady(s.B);
    // Here the check runs whatever the VERIF flags are, and VERIF_ECUATII is passed on to it.
    PROBA(out, s.n, s.nb, A0, B0, s.B, s.SISTEM, s.VERIF_ECUATII, context.progress);
}

}  // namespace corvane
