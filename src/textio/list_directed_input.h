#pragma once
// Free-format (list-directed) reading of numbers from a text, record by record.
//
// Each read starts at the beginning of a new line and takes values across as
// many lines as it needs; whatever follows its last value on that line is
// ignored. Values are separated by blanks, commas or line ends; r*v stands for
// r copies of v, r* and an empty field between two commas for null values that
// leave their item unchanged, and a slash ends the read early. Numbers must be
// finite single-precision reals or 32-bit integers.
//
// The text is either given whole or taken piece by piece from a TextSource, so
// that a large data file never needs to be held in memory at once: only the
// lines from the start of the current read onwards are kept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "textio/content_digest.h"
#include "textio/task_runner.h"

namespace corvane {

using ReadTarget = std::variant<int*, float*>;

enum class ReadStatus {
    Ok,          // every item was given a value, or a slash ended the read
    EndOfFile,   // the text ended first; the items read before keep their values
    BadValue,    // a value could not be converted to its item's type
};

// The pieces of a text, in order.
class TextSource {
public:
    virtual ~TextSource() = default;
    // Appends the next piece (at most `limit` bytes) to `text`; appends
    // nothing at the end of the text. Throws TextSourceError when the text
    // cannot be read.
    virtual void appendNext(std::string& text, std::size_t limit) = 0;
};

class TextSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the values of one row go: value k (from 0) at
// first + k·step + growth·k(k-1)/2. A row of a column-major matrix has
// step n; a row of a packed upper triangle, row i, has step i and growth 1.
struct RowPlace {
    float* first;
    std::ptrdiff_t step = 1;
    std::ptrdiff_t growth = 0;
};

// Rows of reals, each taken by a read of its own (the rows of a matrix, the
// right-hand sides): how many, how long and where their values go.
class RealRows {
public:
    virtual ~RealRows() = default;
    virtual int count() const = 0;
    virtual int length(int row) const = 0;
    virtual RowPlace place(int row) const = 0;
};

class ListDirectedInput {
public:
    explicit ListDirectedInput(std::string_view text) : text_(text), lastByte_(text.empty() ? '\n' : text.back()) {}
    // Takes the text from `source`, `pieceSize` bytes at a time; the source
    // must outlive the input.
    explicit ListDirectedInput(TextSource& source, std::size_t pieceSize = kPieceSize)
        : source_(&source), pieceSize_(pieceSize) {}

    // One read of the given items.
    ReadStatus read(std::span<const ReadTarget> targets);
    ReadStatus read(std::initializer_list<ReadTarget> targets) {
        return read(std::span<const ReadTarget>(targets.begin(), targets.size()));
    }

    // Reads the rows in order, each as read() would, up to the first read
    // whose status is not Ok, and returns that status (Ok when every row was
    // read); the rows after it are left alone. With `tasks`, the rows of a
    // large text are parsed side by side a few megabytes at a time, as far as
    // their starts are certain: lines that hold only numbers and blanks. A row
    // on a line with a comma (null values), a slash, a repeat count or a value
    // that cannot be read goes through read(), as do the rows on the last
    // lines of the text.
    ReadStatus readRows(const RealRows& rows, TaskRunner* tasks);

    // Reads the next line as text, at most maxChars characters of it.
    // Returns false at the end of the text.
    bool readLine(std::size_t maxChars, std::string_view& line);

    // The line on which the last read of items ended, without its line end;
    // empty when that read met the end of the text. Valid until the next read.
    std::string_view lastLine() const;

    // Byte offset of the line after the last line a read took anything from.
    std::size_t position() const { return base_ + next_; }

    // Keeps a digest of the text as it is read (the bytes of the rows read
    // side by side go in beside their parsing); call before the first read.
    void keepDigest() { digest_.emplace(); }
    bool keepsDigest() const { return digest_.has_value(); }
    // The digest of the text before position(); keepDigest() called.
    ContentDigest digestOfReadText();
    // The reads took the text to its end, and its last line had no line end.
    bool endedInsideLine();

private:
    static constexpr std::size_t kPieceSize = 1 << 18;

    // Whether text_[pos] exists, taking more text from the source if needed.
    bool available(std::size_t pos) { return pos < text_.size() || takeMore(pos); }
    bool takeMore(std::size_t pos);
    // Drops the lines before next_ that no read will look at again (with a
    // digest kept, adds them to it first; or, without digestFirst, drops
    // only those in the digest already).
    void dropReadLines(bool digestFirst = true);
    // Adds text_[.., end) to the digest, from the first byte not in it yet.
    void digestUpTo(std::size_t end);
    // Takes a number in C form standing alone at pos, the common case; false
    // (pos unchanged) for anything else, which the full syntax then decides.
    bool takeRealAt(std::size_t& pos, float& value);
    // Reads rows first, first + 1, ... from the lines of the next few
    // megabytes side by side; returns how many (0: the next row goes through
    // read()).
    int readRowsSideBySide(const RealRows& rows, int first, TaskRunner& tasks);
    ReadStatus readRow(const RealRows& rows, int row);
    std::size_t lineEnd(std::size_t from);
    std::size_t afterLine(std::size_t from);

    std::string_view text_;  // the text, or the part of it held in window_
    std::size_t next_ = 0;   // start of the next unread line, in text_
    TextSource* source_ = nullptr;
    std::size_t pieceSize_ = kPieceSize;
    std::string window_;     // the text from the source not yet dropped
    std::size_t base_ = 0;   // offset in the whole text of text_[0]
    bool sourceEnded_ = false;
    char lastByte_ = '\n';  // the last byte of the text taken so far
    std::size_t lastStop_ = std::string_view::npos;  // where the last read stopped, in text_
    std::optional<ContentDigest> digest_;  // of the whole text's first digested_ bytes
    std::size_t digested_ = 0;
};

// Converts one number, as a single-value read of the text would.
bool parseListDirectedValue(std::string_view text, int& value);
bool parseListDirectedValue(std::string_view text, float& value);

}  // namespace corvane
