// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "suffix_words.h"

#include <cstddef>

namespace ladovik::music {
namespace {

// Reads a chord suffix from left to right: each Take function looks at the front of the caller's
// view and, on a match, shortens that same view, so successive calls walk along the text. On a
// miss the view stays as it was, and another kind of word can be tried at the same place.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsDegree(int degree) {
    switch (degree) {
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 13:
    case 69:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TakeAny(std::string_view& rest, std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words) {
        if (rest.starts_with(word)) {
            rest.remove_prefix(word.size());
            return true;
        }
    }
    return false;
}

bool TakeMajorWord(std::string_view& rest) {
    if (rest.starts_with("madd")) {
        return false;
    }
    // "maj" stands before "ma", which would otherwise match first and leave the "j" behind.
    return TakeAny(rest, {"maj", "Maj", "MAJ", "ma", "M"});
}

std::optional<int> TakeDegree(std::string_view& rest) {
    // Two digits are tried before one, so "13" is taken whole; in "75-" 75 is no degree, so the
    // second pass takes 7 and leaves "5-".
    for (const std::size_t digits : {std::size_t{2}, std::size_t{1}}) {
        if (rest.size() < digits || !IsDigit(rest[0]) || !IsDigit(rest[digits - 1])) {
            continue;
        }
        const int degree = digits == 2 ? (rest[0] - '0') * 10 + (rest[1] - '0') : rest[0] - '0';
        if (IsDegree(degree)) {
            rest.remove_prefix(digits);
            return degree;
        }
    }
    return std::nullopt;
}

int TakeSignAfter(std::string_view& rest) {
    if (rest.empty() || (rest[0] != '+' && rest[0] != '-') || (rest.size() > 1 && IsDigit(rest[1]))) {
        return 0;
    }
    const int sign = rest[0] == '+' ? 1 : -1;
    rest.remove_prefix(1);
    return sign;
}

} // namespace ladovik::music
