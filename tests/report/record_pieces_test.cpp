// Records made in pieces on the kernel threads reach the report as the same
// bytes, in the same order, as records written one after another: for any
// number of threads, after a record left open (the pieces start a record of
// their own), and when a stop ends the run at a boundary between rounds of
// pieces.

#include "report/record_pieces.h"

#include <gtest/gtest.h>

#include <string>

#include "kernels/kernel_threads.h"

namespace corvane {
namespace {

// Piece p: a few records of its own, a varying number of them, the last
// one of some pieces made of a record ended by a backslash and its rest.
void pieceRecords(RecordWriter& into, int piece) {
    for (int r = 0; r <= piece % 4; ++r) into.write("(a, i0, a, i0, 1pg15.7)", {" piece ", piece, " record ", r, piece * 0.37f + r});
    if (piece % 3 == 0) {
        into.write("(a, \\)", {" open"});
        into.write("(a, i0)", {" and closed", piece});
    }
}

std::string written(int pieces, bool openBefore, int threads) {
    KernelThreadsOverride override(threads);
    StringSink sink;
    RecordWriter out(sink);
    if (openBefore) out.write("(a, \\)", {"before"});
    if (threads == 0) {
        if (openBefore) out.writeRecords({});
        for (int p = 0; p < pieces; ++p) pieceRecords(out, p);
    } else {
        writeInPieces(out, pieces, pieceRecords, [](int) {});
    }
    out.write("(a)", {"after"});
    out.flush();
    return sink.text();
}

TEST(RecordPieces, AreTheRecordsWrittenInTurnForAnyNumberOfThreads) {
    for (int pieces : {0, 1, 7, 16, 17, 300}) {
        for (bool openBefore : {false, true}) {
            const std::string expected = written(pieces, openBefore, 0);
            for (int threads : {1, 2, 3, 5}) {
                EXPECT_EQ(written(pieces, openBefore, threads), expected)
                    << pieces << " pieces, " << threads << " threads" << (openBefore ? ", a record open before" : "");
            }
        }
    }
}

// Stops the run at the boundary where `stopAt` rows are done.
class StopAt : public RunProgress {
public:
    explicit StopAt(int stopAt) : stopAt_(stopAt) {}
    void reached(RunPhase, int step, int) override { step_ = step; }
    bool stopRequested() const override { return step_ >= stopAt_; }

private:
    int stopAt_;
    int step_ = 0;
};

TEST(RecordPieces, AStopEndsTheReportOnTheLastRowOfARound) {
    constexpr int kRows = 5000;
    for (int threads : {1, 2}) {
        KernelThreadsOverride override(threads);
        StringSink sink;
        RecordWriter out(sink);
        StopAt progress(100);
        EXPECT_THROW(writeRowsInPieces(out, kRows, 1000, &progress, RunPhase::Printing,
                                       [](RecordWriter& into, int row) { into.write("(a, i0)", {" row", row}); }),
                     RunInterrupted);
        out.flush();
        const std::string text = sink.text();
        ASSERT_FALSE(text.empty()) << threads << " threads";
        ASSERT_LT(text.size(), static_cast<std::size_t>(kRows) * 5) << threads << " threads";
        // The rows written are rows 1, 2, ... without a gap, each a whole record.
        std::string expected;
        for (int row = 1; expected.size() < text.size(); ++row) expected += " row" + std::to_string(row) + "\r\n";
        EXPECT_EQ(text, expected) << threads << " threads";
    }
}

}  // namespace
}  // namespace corvane
