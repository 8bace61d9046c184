// Rows of reals read one after another (ListDirectedInput::readRows), those
// of a large text parsed side by side.
//
// Each read starts on a new line and ends on the line of its last value, so
// where a row starts depends on how many values the lines before it hold.
// The text is cut at line ends into chunks, and every chunk parses its lines
// on its own: the values of each line, or the mark that the line holds
// something other than numbers and blanks (a comma, a slash, a repeat count,
// a value that cannot be read), which could change where the rows start or
// end the Read. Then the rows are laid on the lines in order, counting
// values, up to the first row that touches a marked line, and their values
// are copied to their places side by side. The rows from that one on go
// through read() until the next piece of text.

#include <algorithm>
#include <cstring>

#include "textio/list_directed_input.h"
#include "textio/list_directed_values.h"

namespace corvane {
namespace {

using list_directed::endsValue;
using list_directed::isBlank;

constexpr std::size_t kBatchBytes = std::size_t{4} << 20;       // text laid out at once
constexpr std::size_t kChunkBytes = std::size_t{128} << 10;     // text one task parses
constexpr std::size_t kSideBySideFrom = std::size_t{64} << 10;  // less text is read in turn
constexpr int kRowsPerCopyTask = 16;
// Rows read in turn after a piece of text whose first row had to be, at
// first; twice as many each time again.
constexpr int kRowsInTurnAtFirst = 16;

// One line of a chunk: where it ends (after its line end) and its values.
struct Line {
    std::size_t end;
    std::uint32_t firstValue;  // in the chunk's values
    std::uint32_t values;
    bool plain;  // only numbers and blanks
};

struct Chunk {
    std::size_t begin = 0;
    std::size_t end = 0;  // after a line end
    std::vector<Line> lines;
    std::vector<float> values;
};

// The values of the line at `pos` (up to its line end, which `end` follows),
// appended to `values`; false when the line is not plain. pos ends after the
// line.
bool parseLine(std::string_view text, std::size_t& pos, std::vector<float>& values) {
    const char* const base = text.data();
    for (;;) {
        const char c = base[pos];
        if (c == '\n') {
            ++pos;
            return true;
        }
        if (isBlank(c)) {
            ++pos;
            continue;
        }
        if (c == ',' || c == '/') break;
        float value = 0;
        const char* end = list_directed::takeCNumber(base + pos, base + text.size(), value);
        if (end == nullptr || !endsValue(*end)) {
            // Not a plain C number: the full syntax decides, as read() does.
            std::size_t after = pos;
            while (!endsValue(base[after])) ++after;
            const std::string_view token = text.substr(pos, after - pos);
            if (token.find('*') != std::string_view::npos || !list_directed::convertReal(token, value)) break;
            end = base + after;
        }
        values.push_back(value);
        pos = static_cast<std::size_t>(end - base);
    }
    pos = text.find('\n', pos) + 1;
    return false;
}

void parseChunk(std::string_view text, Chunk& chunk) {
    chunk.lines.clear();
    chunk.values.clear();
    for (std::size_t pos = chunk.begin; pos < chunk.end;) {
        Line line{0, static_cast<std::uint32_t>(chunk.values.size()), 0, true};
        line.plain = parseLine(text, pos, chunk.values);
        if (!line.plain) chunk.values.resize(line.firstValue);
        line.values = static_cast<std::uint32_t>(chunk.values.size()) - line.firstValue;
        line.end = pos;
        chunk.lines.push_back(line);
    }
}

// Cuts text[begin, end) (which ends after a line end) into chunks at line ends.
std::vector<Chunk> chunksOf(std::string_view text, std::size_t begin, std::size_t end) {
    std::vector<Chunk> chunks;
    while (begin < end) {
        Chunk chunk;
        chunk.begin = begin;
        chunk.end = begin + kChunkBytes >= end ? end : text.find('\n', begin + kChunkBytes) + 1;
        begin = chunk.end;
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

// A row laid on the lines: its first value (chunk, index) and, for the last
// row, where it ends.
struct LaidRow {
    std::size_t chunk;
    std::size_t value;
};

// Lays rows first, first + 1, ... on the parsed lines, in order, up to the
// first row that touches a line that is not plain or that the lines do not
// hold whole. Returns the line end after the last row laid (or npos).
std::size_t layRows(const RealRows& rows, int first, const std::vector<Chunk>& chunks, std::vector<LaidRow>& laid) {
    std::size_t after = std::string_view::npos;
    std::size_t chunk = 0;
    std::size_t line = 0;
    for (int row = first; row < rows.count(); ++row) {
        const long long wanted = rows.length(row);
        if (wanted < 1) break;  // a read of no value still takes a line: read() decides
        while (chunk < chunks.size() && line == chunks[chunk].lines.size()) ++chunk, line = 0;
        if (chunk == chunks.size()) break;
        const LaidRow start{chunk, chunks[chunk].lines[line].firstValue};
        long long found = 0;
        bool whole = false;
        std::size_t end = 0;
        while (chunk < chunks.size()) {
            const Line& l = chunks[chunk].lines[line];
            if (!l.plain) break;
            found += l.values;
            end = l.end;
            if (++line == chunks[chunk].lines.size()) ++chunk, line = 0;
            if (found >= wanted) {
                whole = true;
                break;
            }
        }
        if (!whole) break;
        laid.push_back(start);
        after = end;
    }
    return after;
}

// Copies the values of row `row`, laid at `start`, to its place.
void copyRow(const RealRows& rows, int row, LaidRow start, const std::vector<Chunk>& chunks) {
    const RowPlace place = rows.place(row);
    float* to = place.first;
    std::ptrdiff_t step = place.step;
    std::size_t chunk = start.chunk;
    std::size_t value = start.value;
    for (int k = rows.length(row); k > 0;) {
        const std::vector<float>& values = chunks[chunk].values;
        const int here = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(k), values.size() - value));
        for (int i = 0; i < here; ++i) {
            *to = values[value + static_cast<std::size_t>(i)];
            to += step;
            step += place.growth;
        }
        k -= here;
        ++chunk;
        value = 0;
    }
}

}  // namespace

ReadStatus ListDirectedInput::readRow(const RealRows& rows, int row) {
    const RowPlace place = rows.place(row);
    std::vector<ReadTarget> targets;
    targets.reserve(static_cast<std::size_t>(std::max(rows.length(row), 0)));
    float* at = place.first;
    std::ptrdiff_t step = place.step;
    for (int k = 0; k < rows.length(row); ++k) {
        targets.emplace_back(at);
        at += step;
        step += place.growth;
    }
    return read(std::span<const ReadTarget>(targets));
}

int ListDirectedInput::readRowsSideBySide(const RealRows& rows, int first, TaskRunner& tasks) {
    dropReadLines(false);
    available(next_ + kBatchBytes);
    const std::size_t lastLineEnd = text_.rfind('\n');
    if (lastLineEnd == std::string_view::npos || lastLineEnd < next_ || lastLineEnd + 1 - next_ < kSideBySideFrom) return 0;
    std::vector<Chunk> chunks = chunksOf(text_, next_, lastLineEnd + 1);
    tasks.run(static_cast<int>(chunks.size()), [&](int c) { parseChunk(text_, chunks[static_cast<std::size_t>(c)]); });
    std::vector<LaidRow> laid;
    const std::size_t after = layRows(rows, first, chunks, laid);
    if (laid.empty()) return 0;
    const int count = static_cast<int>(laid.size());
    // The text of these rows goes into the digest beside the copying of their
    // values, as the first task; the next batch then drops it with no copy.
    const int digesting = digest_ ? 1 : 0;
    tasks.run((count + kRowsPerCopyTask - 1) / kRowsPerCopyTask + digesting, [&](int task) {
        if (task < digesting) {
            digestUpTo(after);
            return;
        }
        const int begin = (task - digesting) * kRowsPerCopyTask;
        const int end = std::min(count, begin + kRowsPerCopyTask);
        for (int r = begin; r < end; ++r) copyRow(rows, first + r, laid[static_cast<std::size_t>(r)], chunks);
    });
    lastStop_ = after - 1;  // on the line end of the last row's last line: lastLine() gives that line
    next_ = after;
    return count;
}

ReadStatus ListDirectedInput::readRows(const RealRows& rows, TaskRunner* tasks) {
    const bool sideBySide = tasks != nullptr && tasks->threads() > 1;
    int inTurn = 0;  // rows still to be read in turn
    int nextInTurn = kRowsInTurnAtFirst;
    for (int row = 0; row < rows.count();) {
        if (sideBySide && inTurn == 0) {
            const int read = readRowsSideBySide(rows, row, *tasks);
            row += read;
            if (read > 0) {
                nextInTurn = kRowsInTurnAtFirst;
                continue;
            }
            inTurn = nextInTurn;
            nextInTurn *= 2;
        }
        const ReadStatus status = readRow(rows, row);
        if (status != ReadStatus::Ok) return status;
        ++row;
        if (inTurn > 0) --inTurn;
    }
    return ReadStatus::Ok;
}

}  // namespace corvane
