// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace ladovik {

// A fixed-capacity array indexed 1..N, so code can use the note indexes and
// entry numbers musicians and the file format count with.
template <typename T, std::size_t N> class OneBasedArray {
public:
    static constexpr int Capacity = static_cast<int>(N);

    T& operator[](int index) {
        assert(index >= 1 && index <= Capacity);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    const T& operator[](int index) const {
        assert(index >= 1 && index <= Capacity);
        return items_[static_cast<std::size_t>(index - 1)];
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

private:
    std::array<T, N> items_{};
};

} // namespace ladovik
