#pragma once
// The values of free-format (list-directed) input: what separates them and
// how one is converted, shared by the reader that takes a text read by read
// and by the one that parses the rows of a large text side by side.

#include <array>
#include <string_view>

namespace corvane::list_directed {

// Blanks between values (a line end is no blank: it ends a line).
inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Characters that end a value: blanks, line ends, commas and slashes.
inline constexpr auto kEndsValue = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {' ', '\t', '\r', '\n', ',', '/'}) table[c] = true;
    return table;
}();
inline bool endsValue(char c) { return kEndsValue[static_cast<unsigned char>(c)]; }

// A 32-bit integer: [sign] digits.
bool convertInteger(std::string_view token, int& value);

// A finite single-precision real in any Fortran form (D and Q exponents, a
// sign alone before the exponent, a leading plus), rounded once.
bool convertReal(std::string_view token, float& value);

// The common case, a number in C form standing at `begin` (text up to
// `limit`), taken where it stands: returns the end of the number, or null
// when there is no finite number in C form there (what follows it is not
// looked at).
const char* takeCNumber(const char* begin, const char* limit, float& value);

}  // namespace corvane::list_directed
