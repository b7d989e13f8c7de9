#pragma once
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace bs {

// A number word of a script: decimal digits, a leading '-' at most, within [min, max]. Anything
// else (a '+', a fraction, trailing text, a value past either bound or past 64 bits) is nothing.
inline std::optional<long long> scriptNumber(std::string_view word, long long min, long long max)
{
    long long v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < min || v > max)
        return std::nullopt;
    return v;
}

inline bool isControlByte(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    return byte < 0x20 || byte == 0x7f;
}

// Script text made fit to echo in a message: control bytes (a NUL, a stray carriage return)
// become \xNN and a backslash doubles, so nothing a script holds can cut or garble a line.
inline std::string printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '\\') {
            out += "\\\\";
        } else if (isControlByte(ch)) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(ch));
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace bs
