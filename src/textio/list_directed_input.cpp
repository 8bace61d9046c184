#include "textio/list_directed_input.h"

#include <algorithm>
#include <string>

#include "textio/list_directed_values.h"

namespace corvane {
namespace {

using list_directed::endsValue;
using list_directed::isBlank;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool convert(std::string_view token, const ReadTarget& target) {
    if (int* const* i = std::get_if<int*>(&target)) return list_directed::convertInteger(token, **i);
    return list_directed::convertReal(token, *std::get<float*>(target));
}

}  // namespace

bool ListDirectedInput::takeMore(std::size_t pos) {
    while (source_ != nullptr && !sourceEnded_ && pos >= text_.size()) {
        const std::size_t before = window_.size();
        source_->appendNext(window_, pieceSize_);
        if (window_.size() == before) {
            sourceEnded_ = true;
        } else {
            lastByte_ = window_.back();
        }
        text_ = window_;
    }
    return pos < text_.size();
}

void ListDirectedInput::dropReadLines(bool digestFirst) {
    std::size_t drop = next_;
    if (digest_) {
        if (digestFirst) digestUpTo(next_);
        drop = std::min(drop, digested_ - base_);
    }
    if (source_ == nullptr || drop < pieceSize_) return;
    window_.erase(0, drop);
    base_ += drop;
    next_ -= drop;
    text_ = window_;
}

void ListDirectedInput::digestUpTo(std::size_t end) {
    if (!digest_ || base_ + end <= digested_) return;
    const std::size_t from = digested_ - base_;
    digest_->add(text_.substr(from, end - from));
    digested_ = base_ + end;
}

ContentDigest ListDirectedInput::digestOfReadText() {
    digestUpTo(next_);
    return *digest_;
}

std::size_t ListDirectedInput::lineEnd(std::size_t from) {
    for (std::size_t searched = from;;) {
        const std::size_t end = text_.find('\n', searched);
        if (end != std::string_view::npos) return end;
        searched = text_.size();
        if (!takeMore(searched)) return searched;
    }
}

std::size_t ListDirectedInput::afterLine(std::size_t from) {
    std::size_t end = lineEnd(from);
    return end < text_.size() ? end + 1 : text_.size();
}

std::string_view ListDirectedInput::lastLine() const {
    if (lastStop_ == std::string_view::npos) return {};
    const std::size_t start = lastStop_ == 0 ? 0 : text_.rfind('\n', lastStop_ - 1) + 1;
    const std::size_t end = std::min(text_.find('\n', lastStop_), text_.size());
    return text_.substr(start, end - start);
}

bool ListDirectedInput::endedInsideLine() { return !available(next_) && base_ + next_ > 0 && lastByte_ != '\n'; }

bool ListDirectedInput::readLine(std::size_t maxChars, std::string_view& line) {
    lastStop_ = std::string_view::npos;
    dropReadLines();
    if (!available(next_)) return false;
    std::size_t end = lineEnd(next_);
    std::string_view whole = text_.substr(next_, end - next_);
    if (!whole.empty() && whole.back() == '\r') whole.remove_suffix(1);
    line = whole.substr(0, maxChars);
    next_ = afterLine(next_);
    return true;
}

bool ListDirectedInput::takeRealAt(std::size_t& pos, float& value) {
    float result = 0;
    const char* end = list_directed::takeCNumber(text_.data() + pos, text_.data() + text_.size(), result);
    if (end == nullptr) return false;
    const std::size_t after = static_cast<std::size_t>(end - text_.data());
    // The number must be the whole value: followed by what ends a value, or
    // by the end of the whole text (a piece may end inside a number).
    const bool whole = after < text_.size() ? endsValue(text_[after]) : source_ == nullptr;
    if (!whole) return false;
    value = result;
    pos = after;
    return true;
}

ReadStatus ListDirectedInput::read(std::span<const ReadTarget> targets) {
    dropReadLines();
    if (!available(next_)) return ReadStatus::EndOfFile;
    std::size_t pos = next_;
    std::size_t item = 0;
    bool separated = true;  // a comma now would be a null value
    // Just after the last value (or null value) this read took; npos while
    // it has taken none.
    std::size_t afterTaken = std::string_view::npos;
    // No line end lies between the start of the current line and pos, so the
    // line that the read ends on is the one holding pos. A read that meets
    // the end of the text leaves the text at the line after the last one it
    // took a value from (where it started, when it took none), not after the
    // blank lines that end the text.
    auto finish = [&](ReadStatus status) {
        if (status != ReadStatus::EndOfFile) next_ = afterLine(pos);
        else if (afterTaken != std::string_view::npos) next_ = afterLine(afterTaken);
        lastStop_ = status == ReadStatus::EndOfFile ? std::string_view::npos : pos;
        return status;
    };
    while (item < targets.size()) {
        // Skip blanks and line ends up to the next comma, slash or value.
        while (available(pos) && (isBlank(text_[pos]) || text_[pos] == '\n')) ++pos;
        if (!available(pos)) return finish(ReadStatus::EndOfFile);
        char c = text_[pos];
        if (c == '/') return finish(ReadStatus::Ok);
        if (c == ',') {
            ++pos;
            if (separated) {  // null value: the item keeps its value
                ++item;
                afterTaken = pos;
            }
            separated = true;
            continue;
        }
        if (float* const* real = std::get_if<float*>(&targets[item]); real != nullptr && takeRealAt(pos, **real)) {
            ++item;
            afterTaken = pos;
            separated = false;
            continue;
        }
        std::size_t start = pos;
        std::size_t star = std::string_view::npos;
        for (; available(pos) && !endsValue(text_[pos]); ++pos) {
            if (text_[pos] == '*' && star == std::string_view::npos) star = pos - start;
        }
        std::string_view token = text_.substr(start, pos - start);
        separated = false;
        long long repeat = 1;
        if (star != std::string_view::npos) {
            std::string_view count = token.substr(0, star);
            if (count.empty()) return finish(ReadStatus::BadValue);
            repeat = 0;
            for (char d : count) {
                if (!isDigit(d)) return finish(ReadStatus::BadValue);
                repeat = std::min<long long>(repeat * 10 + (d - '0'), 1LL << 40);
            }
            if (repeat == 0) return finish(ReadStatus::BadValue);
            token = token.substr(star + 1);
            if (token.empty()) {  // r*: r null values
                item += static_cast<std::size_t>(std::min<long long>(repeat, static_cast<long long>(targets.size() - item)));
                afterTaken = pos;
                continue;
            }
        }
        while (repeat-- > 0 && item < targets.size()) {
            if (!convert(token, targets[item])) return finish(ReadStatus::BadValue);
            ++item;
        }
        afterTaken = pos;
    }
    return finish(ReadStatus::Ok);
}

namespace {

// One read of a single item; a null value or an early slash leaves the item
// without a value, which counts as a failure here.
template <typename T>
bool parseSingleValue(std::string_view text, T& value) {
    T result{};
    T* target = &result;
    ListDirectedInput input(text);
    if (input.read({target}) != ReadStatus::Ok) return false;
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] == ',' || text[first] == '/') return false;
    value = result;
    return true;
}

}  // namespace

bool parseListDirectedValue(std::string_view text, int& value) { return parseSingleValue(text, value); }
bool parseListDirectedValue(std::string_view text, float& value) { return parseSingleValue(text, value); }

}  // namespace corvane
