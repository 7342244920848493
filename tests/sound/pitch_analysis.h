// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// A small Fourier analysis of rendered sound, for the tests to hear it with.

#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace ladovik::sound_test {

// The left channel of interleaved stereo frames.
std::vector<float> LeftChannel(std::span<const float> stereoFrames);

// The power at the pitch of MIDI `key` in `samples[start, start + length)`,
// Hann-windowed (Goertzel's single bin of the DFT).
double PowerAt(std::span<const float> samples, std::int64_t start, std::int64_t length, int key);

// The `count` pitch classes (0 = C) with the most power at their notes from
// E2 to E6 in that stretch.
std::set<int> LoudestPitchClasses(std::span<const float> samples, std::int64_t start, std::int64_t length,
                                  std::size_t count);

} // namespace ladovik::sound_test
