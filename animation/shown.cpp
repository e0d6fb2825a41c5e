// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown.h"

#include <cstdint>

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t ControlPictures = 0x2400; // ␀ for NUL, ␁ for SOH, …
constexpr char32_t DeletePicture = 0x2421;   // ␡

// One code point from UTF-8; a byte that starts none is one U+FFFD.
char32_t next(std::string_view text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return std::uint8_t(text[i]); };
    const std::uint8_t first = byte(at);
    // The length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4. A
    // continuation byte or anything higher gives 0.
    const int length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    // A sequence that runs past the end costs only its lead byte, so the bytes after it are read
    // again as starts of their own.
    if (length == 0 || at + std::size_t(length) > text.size()) {
        ++at;
        return Replacement;
    }
    // The mask keeps the lead byte's payload bits: 0x7F >> 2 is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // A byte that is not 10xxxxxx breaks the sequence. Only the lead byte is consumed, so the
        // offending byte is read again as a new start.
        if ((byte(at + std::size_t(i)) & 0xC0) != 0x80) {
            ++at;
            return Replacement;
        }
        c = (c << 6) | (byte(at + std::size_t(i)) & 0x3F);
    }
    at += std::size_t(length);
    return c;
}

void append(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool direction(char32_t c)
{
    // Arabic letter mark, left-to-right and right-to-left marks, the embeddings and overrides
    // U+202A to U+202E, and the isolates U+2066 to U+2069.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string Shown::quoted(std::string_view text, std::size_t most)
{
    std::string out = "„";
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Code points are counted, not bytes. The ellipsis is added only when text remains past
        // the limit: with most 40, a 40-character text ends without one and a 41-character text
        // shows 40 characters and "…".
        if (count == most) {
            out += "…";
            break;
        }
        const char32_t c = next(text, at);
        ++count;
        // C0 controls map one-to-one onto the Control Pictures block; ESC (0x1B) becomes U+241B.
        if (c < 0x20)
            append(out, ControlPictures + c);
        else if (c == 0x7F)
            append(out, DeletePicture);
        else if ((c >= 0x80 && c < 0xA0) || direction(c)) {
            static constexpr char Hex[] = "0123456789ABCDEF";
            out += "<U+";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += Hex[(c >> shift) & 0xF];
            out += '>';
        } else
            append(out, c);
    }
    return out + "“";
}
