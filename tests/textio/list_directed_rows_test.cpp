// Rows of reals read by readRows with tasks (the lines of a large text parsed
// side by side) give what the same rows give read one read() at a time: the
// values, the items a read leaves alone, the status, where the text is left
// and the line the last read ended on, whatever the lines hold (repeat
// counts, null values, slashes, Fortran forms, bad values, the end of the
// text inside a row), for the whole text and for one taken in pieces; and
// the digest of the text read is that of the bytes before the position.

#include "textio/list_directed_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace corvane {
namespace {

constexpr float kUntouched = -7.25f;

// Runs the tasks on the calling thread, last first, so that a task that
// depends on another one's work shows; counts the calls.
class BackwardTasks : public TaskRunner {
public:
    void run(int count, const std::function<void(int task)>& task) override {
        ++calls;
        for (int i = count - 1; i >= 0; --i) task(i);
    }
    int threads() const override { return 2; }
    int calls = 0;
};

// Rows of an n × n matrix (`triangle`: only row i from column i on), stored
// column by column (step n) or as a packed upper triangle by columns (step
// i, growing by 1).
class TestRows : public RealRows {
public:
    TestRows(int n, bool triangle, bool packed)
        : n_(n), triangle_(triangle), packed_(packed),
          values_(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), kUntouched) {}
    int count() const override { return n_; }
    int length(int row) const override { return triangle_ ? n_ - row : n_; }
    RowPlace place(int row) const override {
        float* base = const_cast<float*>(values_.data());
        if (packed_) return {base + static_cast<std::ptrdiff_t>(row) * (row + 3) / 2, row + 1, 1};
        return {base + row + static_cast<std::ptrdiff_t>(triangle_ ? row : 0) * n_, n_};
    }
    // Where value k of `row` goes, worked out on its own.
    std::size_t index(int row, int k) const {
        const int i = row + 1;
        const int j = (triangle_ ? i : 1) + k;
        if (packed_) return static_cast<std::size_t>(i + j * (j - 1) / 2 - 1);
        return static_cast<std::size_t>((i - 1) + (j - 1) * n_);
    }
    const std::vector<float>& values() const { return values_; }
    std::vector<float>& values() { return values_; }

private:
    int n_;
    bool triangle_;
    bool packed_;
    std::vector<float> values_;
};

// Hands out the text `pieceSize` bytes at a time.
class PieceSource : public TextSource {
public:
    PieceSource(const std::string& text, std::size_t pieceSize) : text_(text), pieceSize_(pieceSize) {}
    void appendNext(std::string& text, std::size_t limit) override {
        const std::size_t count = std::min({pieceSize_, limit, text_.size() - offset_});
        text.append(text_, offset_, count);
        offset_ += count;
    }

private:
    const std::string& text_;
    std::size_t pieceSize_;
    std::size_t offset_ = 0;
};

// The lines of each row: `perLine` values a line, random numbers.
using RowLines = std::vector<std::vector<std::string>>;

RowLines rowLines(int n, bool triangle, int perLine) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> entry(-100.0f, 100.0f);
    const char* formats[] = {"%.9g", "%.3e", "%.6f", "%g"};
    RowLines rows(static_cast<std::size_t>(n));
    char number[48];
    for (int i = 0; i < n; ++i) {
        std::string line;
        const int length = triangle ? n - i : n;
        for (int k = 0; k < length; ++k) {
            std::snprintf(number, sizeof number, formats[(i + k) % 4], static_cast<double>(entry(random)));
            line += (k % perLine == 0 ? "" : (k % 3 == 0 ? "\t" : "  "));
            line += number;
            if ((k + 1) % perLine == 0 || k + 1 == length) {
                rows[static_cast<std::size_t>(i)].push_back(line);
                line.clear();
            }
        }
    }
    return rows;
}

std::string joined(const RowLines& rows, const char* lineEnd) {
    std::string text;
    for (const auto& lines : rows)
        for (const std::string& line : lines) text += line + lineEnd;
    return text;
}

struct Case {
    const char* name;
    int n;
    bool triangle;
    bool packed;
    int perLine;
    const char* lineEnd;
    // Changes the lines (row r: rows[r]) before they are joined.
    void (*edit)(RowLines& rows);
    // Bytes cut from the end of the joined text.
    std::size_t cut = 0;
};

void none(RowLines&) {}
void repeatCount(RowLines& rows) { rows[170][0] = "3*2.5 " + rows[170][0].substr(rows[170][0].find(' ') + 1); }
void nullValues(RowLines& rows) { rows[90][0] = ",, 4.5," + rows[90][0]; }
void slash(RowLines& rows) { rows[201][0] = "1.5 2.5 /"; }
void slashAfterTheRow(RowLines& rows) { rows[60].back() += " 9 / junk"; }
void fortranForms(RowLines& rows) {
    for (int i = 10; i < 300; i += 7) rows[static_cast<std::size_t>(i)][0] = "1.5D+03 +2.5 -.5d-3 1.5-3 7 " + rows[static_cast<std::size_t>(i)][0];
}
void badValue(RowLines& rows) { rows[150][0] = "1.5x " + rows[150][0]; }
void badValueAfterTheRow(RowLines& rows) { rows[150][0] += " 1.5x"; }
void badValueFar(RowLines& rows) { rows[640][0] = "abc " + rows[640][0]; }
void extraValuesAndBlankLines(RowLines& rows) {
    for (int i = 0; i < 300; i += 5) {
        rows[static_cast<std::size_t>(i)].back() += " 11 12 13";
        rows[static_cast<std::size_t>(i)].insert(rows[static_cast<std::size_t>(i)].begin(), "   ");
        rows[static_cast<std::size_t>(i)].insert(rows[static_cast<std::size_t>(i)].begin(), "");
    }
}
void tooLarge(RowLines& rows) { rows[250][0] = "1e39 " + rows[250][0]; }

const Case kCases[] = {
    {"plain", 300, false, false, 300, "\n", none},
    {"short_lines_crlf", 300, false, false, 7, "\r\n", none},
    {"triangle", 300, true, false, 300, "\n", none},
    {"packed_triangle_short_lines", 300, true, true, 11, "\n", none},
    {"repeat_count", 300, false, false, 300, "\n", repeatCount},
    {"null_values", 300, false, false, 13, "\n", nullValues},
    {"slash", 300, true, true, 300, "\n", slash},
    {"slash_after_the_row", 300, false, false, 300, "\n", slashAfterTheRow},
    {"fortran_forms", 300, false, false, 300, "\r\n", fortranForms},
    {"bad_value", 300, false, false, 300, "\n", badValue},
    {"bad_value_after_the_row", 300, false, false, 300, "\n", badValueAfterTheRow},
    {"bad_value_in_a_later_batch", 700, false, false, 700, "\n", badValueFar},
    {"too_large", 300, false, false, 300, "\n", tooLarge},
    {"extra_values_and_blank_lines", 300, false, false, 17, "\n", extraValuesAndBlankLines},
    {"ends_inside_a_row", 300, false, false, 9, "\n", none, 2000},
    {"no_line_end_at_the_end", 300, true, false, 300, "\n", none, 1},
    {"several_batches", 700, false, false, 700, "\n", none},
};

struct Outcome {
    ReadStatus status;
    std::vector<float> values;
    std::size_t position;
    std::string lastLine;
    bool endedInsideLine;
    std::uint64_t digest;  // of the text read
};

// The rows read one read() each, up to the first that is not Ok.
Outcome readInTurn(const Case& c, ListDirectedInput& input) {
    input.keepDigest();
    TestRows rows(c.n, c.triangle, c.packed);
    ReadStatus status = ReadStatus::Ok;
    for (int row = 0; row < c.n && status == ReadStatus::Ok; ++row) {
        std::vector<ReadTarget> targets;
        for (int k = 0; k < rows.length(row); ++k) targets.emplace_back(&rows.values()[rows.index(row, k)]);
        status = input.read(std::span<const ReadTarget>(targets));
    }
    return {status, rows.values(), input.position(), std::string(input.lastLine()), input.endedInsideLine(),
            input.digestOfReadText().value()};
}

Outcome readSideBySide(const Case& c, ListDirectedInput& input, BackwardTasks& tasks) {
    input.keepDigest();
    TestRows rows(c.n, c.triangle, c.packed);
    const ReadStatus status = input.readRows(rows, &tasks);
    return {status, rows.values(), input.position(), std::string(input.lastLine()), input.endedInsideLine(),
            input.digestOfReadText().value()};
}

std::uint64_t digestOf(std::string_view bytes) {
    ContentDigest digest;
    digest.add(bytes);
    return digest.value();
}

void expectSame(const Outcome& expected, const Outcome& got, const std::string& where) {
    EXPECT_EQ(got.status, expected.status) << where;
    EXPECT_EQ(got.position, expected.position) << where;
    EXPECT_EQ(got.lastLine, expected.lastLine) << where;
    EXPECT_EQ(got.endedInsideLine, expected.endedInsideLine) << where;
    ASSERT_EQ(got.values.size(), expected.values.size()) << where;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < got.values.size(); ++i) {
        if (std::memcmp(&got.values[i], &expected.values[i], sizeof(float)) != 0 && differing++ < 3) {
            ADD_FAILURE() << where << ": value " << i << " is " << got.values[i] << ", not " << expected.values[i];
        }
    }
    EXPECT_EQ(differing, 0u) << where;
}

class SideBySideRows : public ::testing::TestWithParam<Case> {};

TEST_P(SideBySideRows, GiveWhatReadsInTurnGive) {
    const Case& c = GetParam();
    RowLines lines = rowLines(c.n, c.triangle, c.perLine);
    c.edit(lines);
    std::string text = joined(lines, c.lineEnd);
    text.resize(text.size() - c.cut);
    // A read after the rows must start where the reads in turn left the text.
    if (c.cut == 0) text += "after the rows\n";

    for (std::size_t pieceSize : {std::size_t{0}, std::size_t{1000}, std::size_t{1} << 18}) {
        const std::string where =
            std::string(c.name) + (pieceSize == 0 ? ", whole text" : ", pieces of " + std::to_string(pieceSize));
        ListDirectedInput reference(text);
        const Outcome expected = readInTurn(c, reference);

        BackwardTasks tasks;
        PieceSource source(text, pieceSize);
        std::unique_ptr<ListDirectedInput> input = pieceSize == 0 ? std::make_unique<ListDirectedInput>(text)
                                                                  : std::make_unique<ListDirectedInput>(source, pieceSize);
        const Outcome got = readSideBySide(c, *input, tasks);
        expectSame(expected, got, where);
        EXPECT_EQ(expected.digest, digestOf(std::string_view(text).substr(0, expected.position))) << where;
        EXPECT_EQ(got.digest, digestOf(std::string_view(text).substr(0, got.position))) << where;
        EXPECT_GT(tasks.calls, 0) << where << ": the rows were all read in turn";
        std::string_view line;
        std::string_view expectedLine;
        ASSERT_EQ(input->readLine(100, line), reference.readLine(100, expectedLine)) << where;
        EXPECT_EQ(line, expectedLine) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SideBySideRows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SideBySideRows, ASmallTextOrOneThreadIsReadInTurn) {
    struct OneThread : BackwardTasks {
        int threads() const override { return 1; }
    };
    const Case small{"small", 20, false, false, 20, "\n", none};
    const std::string text = joined(rowLines(small.n, false, small.perLine), "\n");
    ListDirectedInput reference(text);
    const Outcome expected = readInTurn(small, reference);

    BackwardTasks tasks;
    ListDirectedInput input(text);
    expectSame(expected, readSideBySide(small, input, tasks), "small text");
    EXPECT_EQ(tasks.calls, 0);

    const Case large{"large", 300, false, false, 300, "\n", none};
    const std::string largeText = joined(rowLines(large.n, false, large.perLine), "\n");
    ListDirectedInput largeReference(largeText);
    OneThread one;
    ListDirectedInput largeInput(largeText);
    expectSame(readInTurn(large, largeReference), readSideBySide(large, largeInput, one), "one thread");
    EXPECT_EQ(one.calls, 0);
}

}  // namespace
}  // namespace corvane
