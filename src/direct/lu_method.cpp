/*
 * LU solves for every column of B by factorising A in place and reusing the factors. When B starts
 * as the identity, that yields the inverse. Copies of A and B as given are taken first, because
 * factorising overwrites A and solving replaces B with the solutions. A negative result from
 * LUDECOMP ends the run with a message. Otherwise L, U and the determinant can be printed from the
 * overwritten A. The solutions are then written, and PROBA checks them against the kept copies.
 */
#include "direct/lu_method.h"

#include <string>
#include <vector>

#include "direct/lu_factorisation.h"
#include "direct/matrix_copy.h"
#include "direct/solution_blocks.h"
#include "report/matrix_printing.h"
#include "report/record_pieces.h"
#include "report/solution_check.h"

namespace corvane {
namespace {

constexpr std::string_view kNotFeasible = "U-diagonal < Prag. Descompunerea LU nu e fezabila.";

// The message goes to the console as it is and to the report after a blank record, led by one
// space.
void reportNotFeasible(RunContext& context) {
    context.console.writeList({kNotFeasible});
    context.report.write("(/, a)", {" " + std::string(kNotFeasible)});
}

void solveEveryColumn(RunContext& context, const LuPermutation& rows) {
    ProblemState& s = context.state;
    solveColumnsWithFactors(s.A, s.B, s.n, s.nb, rows.ORDER, context.progress, context.steps);
    // The exchange count is reported only when there is at least one column. Its integer field is
    // one wider than WIDTH gives for the count.
    if (s.nb >= 1) {
        context.report.write(formatList("(/, a, i<>)", WIDTH(rows.NR_SCHIMBARI) + 1),
                             {"Numar de schimbari de linii =", rows.NR_SCHIMBARI});
    }
}

// (-1)^exchanges times the product of the diagonal of U, in double precision.
double determinant(const RealMatrix& A, int n, int exchanges) {
    double det = 1.0;
    for (int i = 1; i <= n; ++i) det = det * static_cast<double>(A(i, i));
    // Example: diagonal 2, 3, 4 with 3 exchanges gives a product of 24, the odd count flips it,
    // and the result is -24.
    if (exchanges % 2 != 0) det = 0.0 - det;
    return det;
}

// L with its unit diagonal and U, each row from column 1, then the determinant.
void writeFactors(RecordWriter& out, const RealMatrix& A, int n, int exchanges, RunProgress* progress) {
    out.write("(/, a)", {"Matricea L"});
    // Row i of L holds i values: the multipliers A(i, 1..i-1) stored below the diagonal, then the
    // unit 1, which is not stored because A(i, i) belongs to U.
    writeRowsInPieces(out, n, n, progress, RunPhase::Printing, [&](RecordWriter& into, int i) {
        std::vector<Item> row;
        row.reserve(static_cast<std::size_t>(i));
        for (int j = 1; j < i; ++j) row.push_back(A(i, j));
        row.push_back(1.0f);
        into.write(formatList("(<>g15.7)", i), row);
    });
    out.write("(/, a)", {"Matricea U"});
    // Row i of U starts at its diagonal, so for n = 3 the rows hold 3, 2 and 1 values.
    writeRowsInPieces(out, n, n, progress, RunPhase::Printing, [&](RecordWriter& into, int i) {
        std::vector<Item> row;
        row.reserve(static_cast<std::size_t>(n - i + 1));
        for (int j = i; j <= n; ++j) row.push_back(A(i, j));
        into.write(formatList("(<>g15.7)", n - i + 1), row);
    });
    out.write("(/, a, 1pE14.6)", {"Determinant(A) =", determinant(A, n, exchanges)});
}

}  // namespace

void LU(RunContext& context) {
    ProblemState& s = context.state;
    RecordWriter& out = context.report;
    if (s.TIPAR_MATRICE) PRINTA(out, s.n, s.nb, s.A, s.B, s.SISTEM, context.progress);

    // The system as given, for the solution check.
    const RealMatrix A0 = copiedOverThreads(s.A);
    // Taken before LUDECOMP and solving change s.A and s.B, so PROBA checks the solutions against
    // the system as read.
    const RightHandSidesAsGiven B0(s.B);

    LuPermutation rows;
    stepBoundary(context.progress, RunPhase::Factorisation, 0, s.n);
    // On a negative result nothing is solved or printed after the message.
    if (LUDECOMP(s.A, s.n, rows, out, context.console, context.progress, context.steps) < 0) {
        reportNotFeasible(context);
        return;
    }
    stepBoundary(context.progress, RunPhase::Factorisation, s.n, s.n);
    // Runs only after a successful factorisation. The listener gets both A as given and its
    // factors.
    if (context.factors != nullptr) context.factors->luFactorsReady(s.n, A0, s.A);
    solveEveryColumn(context, rows);
    if (s.TIPAR_DETERMINANT) writeFactors(out, s.A, s.n, rows.NR_SCHIMBARI, context.progress);

    out.write("(a)");
    if (s.INVERSARE) out.write("(/, a)", {"Matricea Inversa"});
    else out.write("(a)");
    writeSolutionBlocks(out, s, context.progress);
    if (context.solutions != nullptr) context.solutions->solutionsReady(s.B);
    // PROBA gets A0 and B0 as given beside s.B, which now holds the solutions.
    PROBA(out, s.n, s.nb, A0, B0, s.B, s.SISTEM, s.VERIF_ECUATII, context.progress);
}

}  // namespace corvane
