/*
 * Writes report records in two ways: by a parenthesised format list, which is parsed once per
 * thread and then walked against a span of items, and list-directed, where fields are packed into
 * records of at most 80 characters. Both build the current record in record_, with column_ as the
 * write position, and endRecord hands it to the sink. A formatted write ending in a backslash
 * leaves the record open. The next formatted write continues it at its column, while list writes,
 * writeRecords and flush end it first.
 */
#include "textio/record_writer.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "textio/number_format.h"

namespace corvane {
namespace {

// The real width is what writeListReals tests before each field: 1 + 5 × 15 = 76 fits, and a sixth
// field would reach 91.
constexpr std::size_t kListRecordLimit = 80;  // list-directed records hold at most 80 characters
constexpr int kListRealWidth = 15;
constexpr int kListIntegerWidth = 12;
// number() fails once the value is above a tenth of this and another digit follows, so it accepts
// at most 1000009.
constexpr int kMaxFormatNumber = 1000000;  // widths, counts and columns of a format list
constexpr int kMaxFormatDigits = 40;       // d of ew.d and gw.d (the number fields' limit)

enum class Kind { Text, Slash, Backslash, Colon, Integer, Skip, Tab, Scale, Exponent, General, Group };

// For a, i, e, g and groups, repeat holds the leading count. For x and p, width holds that count,
// and for t it holds the column. For i, e and g, width holds the field width.
struct Node {
    Node(Kind k, int r = 1, int w = 0) : kind(k), repeat(r), width(w) {}
    Kind kind;
    int repeat;
    int width;
    int digits = 0;
    std::vector<Node> children;  // Group only
};

bool consumesItem(Kind kind) {
    return kind == Kind::Text || kind == Kind::Integer || kind == Kind::Exponent || kind == Kind::General;
}

// Recurses into groups, so "(2(a))" has data. run() uses this to avoid repeating a list that can
// never take an item.
bool hasDataItem(const std::vector<Node>& nodes) {
    for (const Node& node : nodes) {
        if (consumesItem(node.kind) || (node.kind == Kind::Group && hasDataItem(node.children))) return true;
    }
    return false;
}

// A recursive-descent parser over the list text. Every error throws std::logic_error, which quotes
// the whole list.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<Node> parseList() {
        skipBlanks();
        expect('(');
        std::vector<Node> nodes = parseItems();
        expect(')');
        skipBlanks();
        if (pos_ != text_.size()) fail("text after the closing parenthesis");
        return nodes;
    }

private:
    // Commas and blanks are skipped as a run, so empty items as in "(,,i3)" are accepted. The
    // closing parenthesis is left for the caller's expect.
    std::vector<Node> parseItems() {
        std::vector<Node> nodes;
        for (;;) {
            skipSeparators();
            if (pos_ >= text_.size()) fail("missing closing parenthesis");
            if (peek() == ')') return nodes;
            parseItem(nodes);
        }
    }

    // A count is read only before a letter or group. So "2/" fails as an unknown item. For
    // example, "3(i4)" becomes a Group repeated 3 times, "2x" becomes Skip with width 2, and a
    // bare "p" sets the scale to 0.
    void parseItem(std::vector<Node>& nodes) {
        char c = peek();
        if (c == '/') { ++pos_; nodes.emplace_back(Kind::Slash); return; }
        if (c == '\\') { ++pos_; nodes.emplace_back(Kind::Backslash); return; }
        if (c == ':') { ++pos_; nodes.emplace_back(Kind::Colon); return; }
        int count = -1;
        if (std::isdigit(static_cast<unsigned char>(c))) count = number();
        skipBlanks();
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(peek())));
        if (c == '(') {
            ++pos_;
            Node group(Kind::Group, count < 0 ? 1 : count);
            group.children = parseItems();
            expect(')');
            nodes.push_back(std::move(group));
            return;
        }
        // The letter is consumed even at the end of the text, where peek gave '\0', and that case
        // then fails as an unknown item.
        ++pos_;
        switch (c) {
            case 'p': nodes.emplace_back(Kind::Scale, 1, count < 0 ? 0 : count); return;
            case 'x': nodes.emplace_back(Kind::Skip, 1, count < 0 ? 1 : count); return;
            case 'a': nodes.emplace_back(Kind::Text, count < 0 ? 1 : count); return;
            // The column follows the letter, as in "t10"; a count before t is parsed but not used.
            case 't': nodes.emplace_back(Kind::Tab, 1, number()); return;
            // "i0" gives width 0, which writeItem replaces with WIDTH(value).
            case 'i': nodes.emplace_back(Kind::Integer, count < 0 ? 1 : count, number()); return;
            case 'e':
            case 'g': {
                Node node(c == 'e' ? Kind::Exponent : Kind::General, count < 0 ? 1 : count, number());
                expect('.');
                node.digits = number();
                if (node.digits > kMaxFormatDigits) fail("more digits than a number field can show");
                nodes.push_back(node);
                return;
            }
            default: fail("unknown item");
        }
    }

    int number() {
        skipBlanks();
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) fail("number expected");
        int value = 0;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            if (value > kMaxFormatNumber / 10) fail("number too large");
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value;
    }

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void skipBlanks() { while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_; }
    void skipSeparators() { while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ',')) ++pos_; }
    void expect(char c) {
        skipBlanks();
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::logic_error("bad format list \"" + std::string(text_) + "\": " + what);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

struct ParsedFormat {
    std::vector<Node> nodes;
    // The index of the last top-level Group. If there is none, it stays 0 and reversion reruns the
    // whole list.
    std::size_t reversionStart = 0;  // the last top-level group, or 0
    bool hasData = false;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The map owns each entry through unique_ptr and never erases one, so returned references stay
// valid across rehashing. TextHash with equal_to<> lets a string_view be looked up without
// building a string. A list that fails to parse is never inserted, so it throws again on every
// use.
const ParsedFormat& parsed(std::string_view format) {
    static thread_local std::unordered_map<std::string, std::unique_ptr<ParsedFormat>, TextHash, std::equal_to<>> cache;
    // Reports write runs of lines with the same list: the last one is checked first.
    static thread_local std::string lastText;
    static thread_local const ParsedFormat* last = nullptr;
    if (last != nullptr && format == lastText) return *last;
    auto found = cache.find(format);
    if (found != cache.end()) {
        lastText.assign(format);
        last = found->second.get();
        return *last;
    }
    auto entry = std::make_unique<ParsedFormat>();
    entry->nodes = Parser(format).parseList();
    // The last group wins: in "(a, 2(i3), e10.3, (g12.4))", reversionStart is 3.
    for (std::size_t i = 0; i < entry->nodes.size(); ++i) {
        if (entry->nodes[i].kind == Kind::Group) entry->reversionStart = i;
    }
    entry->hasData = hasDataItem(entry->nodes);
    const ParsedFormat& result = *entry;
    cache.emplace(std::string(format), std::move(entry));
    return result;
}

std::string reversionError(std::string_view format) {
    return "format \"" + std::string(format) + "\": items remain but the repeated part takes none";
}

std::string typeError(std::string_view format) {
    return "format \"" + std::string(format) + "\": item of the wrong type";
}

}  // namespace

// Puts the numbers in decimal into the "<>" marks in order. With "(<>i<>)" and {3, 5}, the result
// is "(3i5)". Marks left over after the numbers run out stay as "<>", and extra numbers are
// ignored.
RuntimeFormat formatList(FormatPattern format, std::initializer_list<int> numbers) {
    const std::string_view pattern = format.text();
    std::string out;
    auto next = numbers.begin();
    std::size_t from = 0;
    for (std::size_t at = pattern.find("<>"); at != std::string_view::npos && next != numbers.end();
         at = pattern.find("<>", from)) {
        out.append(pattern, from, at - from);
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, *next++).ptr);
        from = at + 2;
    }
    out.append(pattern, from);
    return {out};
}

// One formatted write: walks the parsed list, consuming items.
class FormatRun {
public:
    FormatRun(RecordWriter& writer, std::string_view format, std::span<const Item> items)
        : writer_(writer), format_(format), items_(items) {}

    // Returns true when the record is to stay open (a trailing backslash).
    bool run() {
        // The first pass runs the whole list. While items remain, each further pass ends the
        // record and reruns from reversionStart. If the items run out mid-pass, keepOpen_ is as
        // the last node run left it.
        const ParsedFormat& list = parsed(format_);
        if (!runNodes(list.nodes.data(), list.nodes.size())) return keepOpen_;
        while (next_ < items_.size() && list.hasData) {
            writer_.endRecord();
            const std::size_t before = next_;
            const Node* start = list.nodes.data() + list.reversionStart;
            if (!runNodes(start, list.nodes.size() - list.reversionStart)) break;
            // A part that takes no item would be repeated for ever.
            if (next_ == before) throw std::logic_error(reversionError(format_));
        }
        return keepOpen_;
    }

private:
    // Returns false when the items ran out at a data item or a colon.
    bool runNodes(const Node* nodes, std::size_t count) {
        // keepOpen_ is cleared at every node, so a backslash keeps the record open only when it is
        // the last node run.
        for (std::size_t k = 0; k < count; ++k) {
            const Node& node = nodes[k];
            keepOpen_ = false;
            switch (node.kind) {
                case Kind::Slash: writer_.endRecord(); break;
                case Kind::Backslash: keepOpen_ = true; break;
                case Kind::Colon:
                    // A colon ends the whole write when no items remain, so what follows it, such
                    // as a slash, is not done.
                    if (next_ >= items_.size()) return false;
                    break;
                // This may move column_ past the end of the record; putAt then pads the gap with
                // blanks.
                case Kind::Skip: writer_.column_ += static_cast<std::size_t>(node.width); break;
                // Columns count from 1: t1 and t0 give 0, and t10 gives 9.
                case Kind::Tab: writer_.column_ = node.width > 0 ? static_cast<std::size_t>(node.width - 1) : 0; break;
                // The scale holds for the rest of this run, through groups and reversions.
                case Kind::Scale: scale_ = node.width; break;
                case Kind::Group:
                    for (int r = 0; r < node.repeat; ++r) {
                        if (!runNodes(node.children.data(), node.children.size())) return false;
                    }
                    break;
                // Text, Integer, Exponent and General: each repetition takes the next item, and
                // the run stops when none is left.
                default:
                    for (int r = 0; r < node.repeat; ++r) {
                        if (next_ >= items_.size()) return false;
                        writeItem(node, items_[next_++]);
                    }
            }
        }
        return true;
    }

    void writeItem(const Node& node, const Item& item) {
        if (node.kind == Kind::Text) {
            if (!std::holds_alternative<std::string_view>(item)) throw std::logic_error(typeError(format_));
            writer_.putAt(std::get<std::string_view>(item));
            return;
        }
        // Fields are built in place when they extend the record (the usual
        // case), else beside it and then put at the position.
        const bool atEnd = writer_.column_ == writer_.record_.size();
        std::string& field = atEnd ? writer_.record_ : field_;
        if (!atEnd) field_.clear();
        switch (node.kind) {
            case Kind::Integer: {
                if (!std::holds_alternative<int>(item)) throw std::logic_error(typeError(format_));
                const int value = std::get<int>(item);
                appendIntegerField(field, value, node.width == 0 ? WIDTH(value) : node.width);
                break;
            }
            case Kind::Exponent: appendExponentField(field, real(item), node.width, node.digits, scale_); break;
            default: appendGeneralField(field, real(item), node.width, node.digits, scale_); break;
        }
        if (atEnd) writer_.column_ = writer_.record_.size();
        else writer_.putAt(field_);
    }

    // A float is widened to double; an int or a text item for e or g throws.
    double real(const Item& item) const {
        if (const float* f = std::get_if<float>(&item)) return *f;
        if (const double* d = std::get_if<double>(&item)) return *d;
        throw std::logic_error(typeError(format_));
    }

    RecordWriter& writer_;
    std::string_view format_;
    std::span<const Item> items_;
    std::size_t next_ = 0;
    int scale_ = 0;
    bool keepOpen_ = false;
    std::string field_;
};

// No open record is closed first: a record left open by a backslash is continued at its column.
void RecordWriter::writeFormatted(std::string_view format, std::span<const Item> items) {
    FormatRun run(*this, format, items);
    open_ = run.run();
    if (!open_) endRecord();
}

// An empty span writes one empty record. Each record starts with a blank. A field that would take
// the record past 80 characters starts a new one, unless the record holds only that blank, so a
// long text item still goes out whole.
void RecordWriter::writeList(std::span<const Item> items) {
    closeOpenRecord();
    if (items.empty()) {
        endRecord();
        return;
    }
    record_ = " ";
    std::string field;
    for (const Item& item : items) {
        field.clear();
        if (const auto* text = std::get_if<std::string_view>(&item)) {
            field.assign(*text);
        } else if (const int* value = std::get_if<int>(&item)) {
            appendIntegerField(field, *value, kListIntegerWidth);
        } else if (const float* f = std::get_if<float>(&item)) {
            appendGeneralField(field, *f, kListRealWidth, 7, 1);
        } else {
            appendGeneralField(field, std::get<double>(item), kListRealWidth, 7, 1);
        }
        if (record_.size() > 1 && record_.size() + field.size() > kListRecordLimit) {
            sink_->writeRecord(record_);
            record_ = " ";
        }
        record_ += field;
    }
    endRecord();
}

// The stride counts floats, and the index k × stride is computed in long.
void RecordWriter::writeListReals(const float* values, int count, long stride) {
    closeOpenRecord();
    if (count <= 0) {
        endRecord();
        return;
    }
    record_ = " ";
    for (int k = 0; k < count; ++k) {
        if (record_.size() + kListRealWidth > kListRecordLimit) {
            sink_->writeRecord(record_);
            record_ = " ";
        }
        appendGeneralField(record_, values[static_cast<long>(k) * stride], kListRealWidth, 7, 1);
    }
    endRecord();
}

// The open record is ended first so that it reaches the sink before these records.
void RecordWriter::writeRecords(std::string_view records) {
    closeOpenRecord();
    sink_->writeRecords(records);
}

void RecordWriter::flush() {
    closeOpenRecord();
    sink_->flush();
}

// Only a record held open by a backslash is pending here; everything else was ended by its write.
void RecordWriter::closeOpenRecord() {
    if (open_) endRecord();
}

// An empty record_ is written too, as an empty line.
void RecordWriter::endRecord() {
    column_ = 0;
    open_ = false;
    sink_->writeRecord(record_);
    record_.clear();
}

// At the end, the text is appended. Past the end, the gap is padded with blanks. Inside the
// record, the text overwrites, and any excess is appended: with "abcdef" at column 2, "XY" gives
// "abXYef", while at column 4, "WXYZ" gives "abcdWXYZ".
void RecordWriter::putAt(std::string_view text) {
    if (column_ == record_.size()) {
        record_.append(text);
        column_ += text.size();
        return;
    }
    if (column_ > record_.size()) record_.append(column_ - record_.size(), ' ');
    std::size_t overlap = std::min(text.size(), record_.size() - column_);
    record_.replace(column_, overlap, text.substr(0, overlap));
    record_.append(text.substr(overlap));
    column_ += text.size();
}

}  // namespace corvane
