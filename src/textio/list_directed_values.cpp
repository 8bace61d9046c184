#include "textio/list_directed_values.h"

#include <charconv>
#include <cmath>
#include <string>

#include "textio/decimal_reading.h"

namespace corvane::list_directed {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q'; }

// Converts a number in C form (the syntax checked already), correctly rounded
// to single precision. A value too small for single precision becomes 0; one
// too large is refused.
bool convertCNumber(const char* begin, const char* end, float& value) {
    float result = 0;
    const std::from_chars_result converted = readDecimal(begin, end, result);
    const bool rounded = converted.ec == std::errc{} || converted.ec == std::errc::result_out_of_range;
    if (!rounded || converted.ptr != end || !std::isfinite(result)) return false;
    value = result;
    return true;
}

}  // namespace

bool convertInteger(std::string_view token, int& value) {
    if (token.empty()) return false;
    std::size_t start = token[0] == '+' || token[0] == '-' ? 1 : 0;
    if (start == token.size()) return false;
    for (std::size_t i = start; i < token.size(); ++i) {
        if (!isDigit(token[i])) return false;
    }
    long long result = 0;
    for (std::size_t i = start; i < token.size(); ++i) {
        result = result * 10 + (token[i] - '0');
        if (result > 2147483648LL) return false;
    }
    if (token[0] == '-') result = -result;
    if (result > 2147483647LL) return false;
    value = static_cast<int>(result);
    return true;
}

// Fortran real forms: [sign] digits [. digits] | [sign] . digits, followed by
// an optional exponent: a letter E, D or Q with an optional sign and digits,
// or a sign and digits alone. Rounded once, to single precision. Numbers in C
// form are converted where they stand; the others are rewritten first.
bool convertReal(std::string_view token, float& value) {
    const std::size_t size = token.size();
    // Most numbers are C numbers: converted at once when the conversion takes
    // the whole token, else checked and rewritten below. Of the forms
    // readDecimal reads, only "inf" and "nan" are no Fortran numbers, and
    // they are refused as not finite.
    float result = 0;
    const std::from_chars_result converted = readDecimal(token.data(), token.data() + size, result);
    if (converted.ec == std::errc{} && converted.ptr == token.data() + size) {
        if (!std::isfinite(result)) return false;
        value = result;
        return true;
    }
    std::size_t i = 0;
    if (i < size && (token[i] == '+' || token[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < size && isDigit(token[i])) { ++i; ++digits; }
    if (i < size && token[i] == '.') {
        ++i;
        while (i < size && isDigit(token[i])) { ++i; ++digits; }
    }
    if (digits == 0) return false;
    const std::size_t exponentAt = i;
    if (i < size) {
        if (isExponentLetter(token[i])) ++i;
        else if (token[i] != '+' && token[i] != '-') return false;
        if (i < size && (token[i] == '+' || token[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < size && isDigit(token[i])) { ++i; ++exponentDigits; }
        if (exponentDigits == 0 || i != size) return false;
    }
    const bool cForm = token[0] != '+' && (exponentAt == size || token[exponentAt] == 'e' || token[exponentAt] == 'E');
    if (cForm) return convertCNumber(token.data(), token.data() + size, value);
    std::string number;
    number.reserve(size + 1);
    number.append(token.substr(token[0] == '+' ? 1 : 0, exponentAt - (token[0] == '+' ? 1 : 0)));
    if (exponentAt < size) {
        number += 'e';
        number.append(token.substr(isExponentLetter(token[exponentAt]) ? exponentAt + 1 : exponentAt));
    }
    return convertCNumber(number.data(), number.data() + number.size(), value);
}

const char* takeCNumber(const char* begin, const char* limit, float& value) {
    float result = 0;
    const std::from_chars_result converted = readDecimal(begin, limit, result);
    if (converted.ec != std::errc{} || !std::isfinite(result)) return nullptr;
    value = result;
    return converted.ptr;
}

}  // namespace corvane::list_directed
