// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "performance.h"
#include "synth.h"

#include <cstdint>
#include <vector>

namespace ladovik::sound {

// Plays a Performance through a Synth block by block: each note event is
// handed to the synthesizer at its frame, and the sound between events is
// FluidSynth's own rendering. The same code fills a WAV file and an audio device.
class Renderer {
public:
    Renderer(Synth& synth, Performance performance);

    // The next `frames` of sound; past the end, silence.
    void Render(float* left, float* right, int frames);

    std::int64_t Position() const { return position_; }
    bool Done() const { return position_ >= performance_.frames; }
    const Performance& Piece() const { return performance_; }

private:
    Synth& synth_;
    Performance performance_;
    std::size_t nextEvent_ = 0;
    std::int64_t position_ = 0;
};

// The whole performance as interleaved stereo frames, left first.
std::vector<float> RenderAll(Synth& synth, const Performance& performance);

} // namespace ladovik::sound
