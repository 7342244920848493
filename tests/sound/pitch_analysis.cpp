// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "pitch_analysis.h"

#include "performance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace ladovik::sound_test {

namespace {

// Measures how strongly notes sound in rendered samples, so that tests can name the pitch classes
// they hear. LoudestPitchClasses runs PowerAt over the keys from 40 to 88, adds up the powers by
// pitch class and returns the strongest. PowerAt reads a single channel, so interleaved stereo
// goes through LeftChannel first.
constexpr int LowestKey = 40;  // E2, the guitar's lowest string
constexpr int HighestKey = 88; // E6

double Frequency(int key) {
    // Key 69 gives 440 Hz and key 57 gives 220. Dividing by 12.0 keeps the fraction that an
    // integer division would drop.
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

} // namespace

std::vector<float> LeftChannel(std::span<const float> stereoFrames) {
    std::vector<float> left;
    left.reserve(stereoFrames.size() / 2);
    for (std::size_t i = 0; i < stereoFrames.size(); i += 2) {
        left.push_back(stereoFrames[i]);
    }
    return left;
}

double PowerAt(std::span<const float> samples, std::int64_t start, std::int64_t length, int key) {
    const double omega = 2.0 * std::numbers::pi * Frequency(key) / sound::SampleRate;
    const double coefficient = 2.0 * std::cos(omega);
    double previous = 0;
    double beforePrevious = 0;
    for (std::int64_t i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(start + i);
        // Past the end the samples count as silence, so a stretch may reach beyond them.
        const double sample = at < samples.size() ? samples[at] : 0.0;
        // The window falls to 0 at both ends, which keeps the cut edges from leaking into other
        // pitches. It divides by length - 1, so length must be at least 2.
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                                   static_cast<double>(length - 1));
        const double next = sample * window + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = next;
    }
    // This is a squared magnitude, not divided by the length, so compare only stretches of equal
    // length.
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

std::set<int> LoudestPitchClasses(std::span<const float> samples, std::int64_t start, std::int64_t length,
                                  std::size_t count) {
    std::array<double, 12> power{};
    for (int key = LowestKey; key <= HighestKey; ++key) {
        power[static_cast<std::size_t>(key % 12)] += PowerAt(samples, start, length, key);
    }
    std::array<int, 12> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return power[static_cast<std::size_t>(a)] > power[static_cast<std::size_t>(b)];
    });
    // The count must not exceed 12. The set orders the classes by number, so which was loudest is
    // not kept.
    return {order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count)};
}

} // namespace ladovik::sound_test
