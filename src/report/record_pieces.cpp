#include "report/record_pieces.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "kernels/kernel_threads.h"

namespace corvane {
namespace {

// Pieces made between two step boundaries, per thread: enough for the
// threads to stay busy, few enough that a stop waits for little and that the
// buffers stay small.
constexpr int kPiecesPerThread = 8;
// Numbers written in one piece, about 60 KB of report.
constexpr int kNumbersPerPiece = 4096;

// One piece's buffer. Each sits on a cache line of its own: the threads fill
// neighbouring buffers at the same time, and sharing a line between their
// sizes and pointers made every append of one thread stall the other's.
struct alignas(64) PieceBuffer {
    StringSink sink;
};

// The pieces of one round, and which of them are out.
class Round {
public:
    Round(RecordWriter& out, std::vector<PieceBuffer>& buffers, int first, int count)
        : out_(out), buffers_(buffers), first_(first), made_(static_cast<std::size_t>(count), false) {}

    void make(const PieceRecords& records, int index) {
        StringSink& buffer = buffers_[static_cast<std::size_t>(index)].sink;
        buffer.clear();
        RecordWriter into(buffer);
        records(into, first_ + index);
        into.flush();
        passOn(index);
    }

private:
    // Marks a piece made; the thread that finds no other one writing writes
    // every made piece that is next in order, outside the lock.
    void passOn(int index) {
        std::unique_lock<std::mutex> lock(mutex_);
        made_[static_cast<std::size_t>(index)] = true;
        if (writing_) return;
        writing_ = true;
        while (next_ < made_.size() && made_[next_]) {
            const std::size_t piece = next_;
            lock.unlock();
            out_.writeRecords(buffers_[piece].sink.text());
            lock.lock();
            ++next_;
        }
        writing_ = false;
    }

    RecordWriter& out_;
    std::vector<PieceBuffer>& buffers_;
    int first_;
    std::mutex mutex_;
    std::vector<bool> made_;
    std::size_t next_ = 0;
    bool writing_ = false;
};

}  // namespace

void writeInPieces(RecordWriter& out, int pieces, const PieceRecords& records, const PiecesReached& reached) {
    out.writeRecords({});  // ends a record left open before the pieces
    const int threads = kernelThreads();
    const int perRound = std::max(1, threads * kPiecesPerThread);
    if (threads == 1) {  // one thread writes the pieces straight to the report
        for (int piece = 0; piece < pieces; ++piece) {
            if (piece % perRound == 0) reached(piece);
            records(out, piece);
            out.writeRecords({});
        }
        return;
    }
    std::vector<PieceBuffer> buffers(static_cast<std::size_t>(std::min(perRound, std::max(pieces, 0))));
    for (int first = 0; first < pieces; first += perRound) {
        reached(first);
        const int count = std::min(perRound, pieces - first);
        Round round(out, buffers, first, count);
        parallelFor(count, threads, [&](int index, int) { round.make(records, index); });
    }
}

void writeRowsInPieces(RecordWriter& out, int count, int values, RunProgress* progress, RunPhase phase,
                       const RowRecords& writeRow) {
    const int rows = std::max(1, kNumbersPerPiece / std::max(values, 1));
    writeInPieces(
        out, (count + rows - 1) / rows,
        [&](RecordWriter& into, int piece) {
            for (int i = piece * rows + 1; i <= std::min(count, (piece + 1) * rows); ++i) writeRow(into, i);
        },
        [&](int piece) { stepBoundary(progress, phase, piece * rows, count); });
}

}  // namespace corvane
