// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "renderer.h"

#include <algorithm>
#include <utility>

namespace ladovik::sound {

// Feeds note events to a synthesizer at their exact frames while its sound is taken in blocks of
// whatever size. Starting a piece silences what rang before and sets the guitar sound. Render then
// switches between handing over the events now due and rendering up to the next one, keeping its
// place between calls. RenderAll drives the same steps over a whole piece.
Renderer::Renderer(Synth& synth, Performance performance)
    : synth_(synth), performance_(std::move(performance)) {
    synth_.Silence();
    synth_.SetSound(performance_.sound);
}

void Renderer::Render(float* left, float* right, int frames) {
    const auto& events = performance_.events;
    int done = 0;
    while (done < frames) {
        // Takes every event due, so the next one lies ahead of position_ and the chunk below is
        // never empty. This needs the events in time order.
        while (nextEvent_ < events.size() && events[nextEvent_].frame <= position_) {
            const NoteEvent& event = events[nextEvent_++];
            if (event.velocity == 0) {
                synth_.NoteOff(event.key);
            } else {
                synth_.NoteOn(event.key, event.velocity);
            }
        }
        std::int64_t chunk = frames - done;
        // With events at 0, 1103, 2206, 3309 and 4412, a block of 4096 is rendered as 1103, 1103,
        // 1103 and 787 frames.
        if (nextEvent_ < events.size()) {
            chunk = std::min(chunk, events[nextEvent_].frame - position_);
        }
        const int count = static_cast<int>(chunk);
        synth_.Render(left + done, right + done, count);
        done += count;
        position_ += chunk;
    }
}

std::vector<float> RenderAll(Synth& synth, const Performance& performance) {
    Renderer renderer(synth, performance);
    constexpr int Block = 4096;
    std::vector<float> left(Block);
    std::vector<float> right(Block);
    std::vector<float> frames;
    frames.reserve(static_cast<std::size_t>(performance.frames) * 2);
    for (std::int64_t at = 0; at < performance.frames; at += Block) {
        // The last block is cut short, so the result holds exactly two floats per frame: 154350
        // frames end with a block of 2798.
        const int count = static_cast<int>(std::min<std::int64_t>(Block, performance.frames - at));
        renderer.Render(left.data(), right.data(), count);
        for (int i = 0; i < count; ++i) {
            frames.push_back(left[static_cast<std::size_t>(i)]);
            frames.push_back(right[static_cast<std::size_t>(i)]);
        }
    }
    return frames;
}

} // namespace ladovik::sound
