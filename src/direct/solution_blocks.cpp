/*
 * Writes each column k of B as a header line and n lines of x(i) = value. Every column is split
 * into pieces of at most 1024 lines, so writeInPieces can make them separately, numbered column
 * after column.
 */
#include "direct/solution_blocks.h"

#include <algorithm>

#include "report/matrix_printing.h"
#include "report/record_pieces.h"

namespace corvane {
namespace {

// " x(i) = " lines made in one piece.
constexpr int kLinesPerPiece = 1024;

}  // namespace

void writeSolutionBlocks(RecordWriter& out, const ProblemState& s, RunProgress* progress) {
    const RuntimeFormat header = formatList("(/, a, i<>)", WIDTH(s.nb));
    const int piecesPerBlock = std::max(1, (s.n + kLinesPerPiece - 1) / kLinesPerPiece);
    auto block = [&](int piece) { return piece / piecesPerBlock + 1; };
    writeInPieces(
        out, s.nb * piecesPerBlock,
        [&](RecordWriter& into, int piece) {
            const int k = block(piece);
            const int first = piece % piecesPerBlock * kLinesPerPiece + 1;
            if (first == 1) into.write(header, {s.SISTEM ? " * Solutia pentru termenii liberi nr. " : " * Coloana ", k});
            const int last = std::min(s.n, first + kLinesPerPiece - 1);
            for (int i = first; i <= last; ++i) into.write("(a, i0, a, g15.7)", {" x(", i, ") = ", s.B(i, k)});
        },
        [&](int piece) { stepBoundary(progress, RunPhase::Solutions, block(piece) - 1, s.nb); });
}

}  // namespace corvane
