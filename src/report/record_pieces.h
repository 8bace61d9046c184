#pragma once
// Long runs of report records whose texts do not depend on one another (the
// solutions, a printed matrix, the lines of the check), made on the kernel
// threads. The records are cut into pieces; each piece is written through a
// writer of its own into a buffer, and the buffers reach the report in order,
// one after another, each as soon as the pieces before it are out: the same
// bytes as when every record is written in turn, the writing done while later
// pieces are still being made. With one thread the pieces go straight to the
// report.

#include <functional>

#include "problem/run_progress.h"
#include "textio/record_writer.h"

namespace corvane {

// Writes the records of piece `piece` (0-based) through `into`; a piece ends
// on a whole record.
using PieceRecords = std::function<void(RecordWriter& into, int piece)>;
// Runs on the calling thread before the pieces from `piece` on are made: a
// step boundary, which may stop the run there.
using PiecesReached = std::function<void(int piece)>;

// Writes pieces 0 .. pieces - 1 to `out`, after the record it left open, if
// any.
void writeInPieces(RecordWriter& out, int pieces, const PieceRecords& records, const PiecesReached& reached);

// Writes rows 1..count, each through writeRow(into, i) (at most `values`
// numbers a row), a few rows a piece; the step boundaries tell `phase` with
// the rows done of `count`.
using RowRecords = std::function<void(RecordWriter& into, int row)>;
void writeRowsInPieces(RecordWriter& out, int count, int values, RunProgress* progress, RunPhase phase,
                       const RowRecords& writeRow);

}  // namespace corvane
