// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// From activating a chord diagram to the first sample of its strum rendered,
// the synthesizer loaded: the diagram's own path (ChordActivation, the shared
// kind of ChordPlayer) with the sound pulled as the device pulls it, a block
// at a time. The floor is the device's block with nothing to play. Nothing is heard.

#include "ratio_reporter.h"

#include "chord_activation.h"
#include "chord_player.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using ladovik::sound::Player;

// FluidSynth's audio drivers take the sound in periods of this many frames (synth.cpp).
constexpr int Block = 256;

Player::Setup Pulled() {
    return {{LADOVIK_BENCH_SOUNDFONT}, {}, true};
}

struct Device {
    std::vector<float> left = std::vector<float>(Block);
    std::vector<float> right = std::vector<float>(Block);

    void Take(ChordPlayer& player) { player.Engine()->Pull(left.data(), right.data(), Block); }
    // Above what is left of a stopped strum's reverb (some 30 dB down), below any string struck.
    bool Sounding() const {
        return std::any_of(left.begin(), left.end(), [](float sample) { return std::abs(sample) > 0.01f; });
    }
    // From the block just taken on, within the strum's first 50 ms.
    bool Audible(ChordPlayer& player) {
        for (int i = 0; i < 9 && !Sounding(); ++i) {
            Take(player);
        }
        return Sounding();
    }
    void Quieten(ChordPlayer& player) {
        player.Stop();
        for (int i = 0; i < 40; ++i) {
            Take(player);
        }
    }
};

// A player loaded, and silent again.
std::unique_ptr<ChordPlayer> LoadedPlayer(Device& device) {
    auto player = std::make_unique<ChordPlayer>(Pulled());
    player->Strum({45});
    if (player->Engine()->WaitLoaded() != Player::State::Playing) {
        return nullptr;
    }
    device.Quieten(*player);
    return player;
}

void StrumToFirstSample(benchmark::State& bench) {
    Device device;
    auto player = LoadedPlayer(device);
    if (!player) {
        return bench.SkipWithError("no synthesizer: " LADOVIK_BENCH_SOUNDFONT);
    }
    QWidget diagram;
    auto* activation = ChordActivation::Install(
        &diagram,
        [] {
            return ladovik::sound::Shape{45, 52, 57, 60, 64};
        },
        player.get());
    bool heard = true;
    for (auto _ : bench) {
        // The strum's first sample is in the first block the device takes after the request.
        const auto start = std::chrono::steady_clock::now();
        activation->Activate();
        device.Take(*player);
        bench.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        heard = heard && device.Audible(*player);
        device.Quieten(*player);
    }
    if (!heard) {
        bench.SkipWithError("a strum was not heard within its first 50 ms");
    }
}

void IdleBlock(benchmark::State& bench) {
    Device device;
    auto player = LoadedPlayer(device);
    if (!player) {
        return bench.SkipWithError("no synthesizer: " LADOVIK_BENCH_SOUNDFONT);
    }
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        device.Take(*player);
        bench.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(device.left.data());
    }
    if (device.Sounding()) {
        bench.SkipWithError("the idle block was not quiet");
    }
}

// For the record: the first strum of a run, the SoundFont loaded with it (and put away after).
void FirstStrumWithLoad(benchmark::State& bench) {
    Device device;
    for (auto _ : bench) {
        ChordPlayer player(Pulled());
        player.Strum({45, 52, 57, 60, 64});
        if (player.Engine()->WaitLoaded() != Player::State::Playing) {
            return bench.SkipWithError("no synthesizer");
        }
        device.Take(player);
        if (!device.Audible(player)) {
            return bench.SkipWithError("the strum was not heard within its first 50 ms");
        }
    }
}

// Each strum is followed by some 60 ms of sound to let it die away: a fixed count keeps the run short.
BENCHMARK(IdleBlock)
    ->Name("IdleBlock/strum")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(2000);
BENCHMARK(StrumToFirstSample)
    ->Name("StrumToFirstSample/strum")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(2000);
BENCHMARK(FirstStrumWithLoad)->Name("FirstStrumWithLoad")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return ladovik::bench::RunWithRatios(argc, argv, {{"StrumToFirstSample", "IdleBlock"}});
}
