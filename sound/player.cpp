// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "player.h"

#include "fluid_synth_library.h"
#include "renderer.h"
#include "sound_font.h"
#include "synth.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ladovik::sound {

// Plays one performance at a time through a device, or for a caller that pulls the sound. The
// first Play starts a thread that runs Load, while the performance waits in waiting_; later ones
// get a Renderer at once. The device calls Fill, which calls Pull, and only there does the piece
// move on. State, synthesizer and renderer are shared between threads under mutex_, and changed_
// wakes the Wait calls. A Driver owns the open device, if there is one, and must be gone before
// the renderer and synthesizer it draws on.
struct Player::Driver {
    const FluidSynthLibrary& fluid;
    fluid_audio_driver_t* handle = nullptr;
    ~Driver() {
        if (handle != nullptr) {
            fluid.delete_fluid_audio_driver(handle);
        }
    }
};

Player::Setup Player::DefaultSetup() {
    Setup setup{SoundFontCandidates(), {}};
    // An empty value counts as unset: Load passes the driver on only when it is not empty.
    if (const char* driver = std::getenv("LADOVIK_AUDIO_DRIVER"); driver != nullptr) {
        setup.driver = driver;
    }
    return setup;
}

Player::Player(Setup setup) : setup_(std::move(setup)) {}

Player::~Player() {
    // Load uses this object, so it must finish first. mutex_ is not held here, because Load and
    // the device's thread both need it to finish.
    if (loader_.joinable()) {
        loader_.join();
    }
    // The device first: its thread reads the renderer and the synthesizer.
    driver_.reset();
}

void Player::Play(Performance performance) {
    std::lock_guard lock(mutex_);
    switch (state_) {
    case State::NoSoundFont:
    case State::NoDevice:
    case State::NoSynthesizer:
        return;
    case State::Unloaded:
        state_ = State::Loading;
        // Runs once at most, since no state leads back to Unloaded; a Play during loading only
        // replaces waiting_.
        loader_ = std::thread([this] { Load(); });
        [[fallthrough]];
    case State::Loading:
        waiting_ = std::move(performance);
        return;
    case State::Idle:
    case State::Playing:
    case State::Paused:
        // The old renderer is replaced under the lock, so Pull never meets a half-made change; a
        // paused player starts playing again.
        renderer_ = std::make_unique<Renderer>(*synth_, std::move(performance));
        state_ = State::Playing;
        changed_.notify_all();
        return;
    }
}

// The slow opening is done without the lock, so other calls do not wait for it; setup_ can be read
// freely because only the constructor writes it. The results are then put in place under one lock.
void Player::Load() {
    SynthProblem problem{};
    auto synth = Synth::Load(setup_.soundFonts, problem);
    std::unique_ptr<Driver> driver;
    if (synth) {
        const FluidSynthLibrary& fluid = synth->Library();
        if (!setup_.driver.empty()) {
            fluid.fluid_settings_setstr(synth->Settings(), "audio.driver", setup_.driver.c_str());
        }
        driver = std::make_unique<Driver>(fluid);
        if (!setup_.pulled) {
            driver->handle = fluid.new_fluid_audio_driver2(synth->Settings(), &Player::Fill, this);
        }
    }
    std::lock_guard lock(mutex_);
    if (!synth) {
        state_ = problem == SynthProblem::NoSynthesizer ? State::NoSynthesizer : State::NoSoundFont;
    } else if (driver->handle == nullptr && !setup_.pulled) {
        state_ = State::NoDevice;
    } else {
        synth_ = std::move(synth);
        state_ = State::Idle;
        // Empty when Stop came during loading; the player then stays Idle.
        if (waiting_) {
            renderer_ = std::make_unique<Renderer>(*synth_, std::move(*waiting_));
            state_ = State::Playing;
        }
        // The device may only call in once everything is in place.
        driver_ = std::move(driver);
    }
    // After a failed load the waiting performance is dropped, and waiters are woken whatever the
    // outcome.
    waiting_.reset();
    changed_.notify_all();
}

int Player::Fill(void* player, int frames, int, float*[], int outCount, float* out[]) {
    if (outCount >= 2) {
        static_cast<Player*>(player)->Pull(out[0], out[1], frames);
    }
    return 0; // FLUID_OK
}

void Player::Pull(float* left, float* right, int frames) {
    std::lock_guard lock(mutex_);
    // The device's thread may call before Load has stored synth_, and gets silence. While paused
    // the synthesizer is not run either, so ringing notes go on from where they were.
    if (synth_ == nullptr || state_ == State::Paused) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return;
    }
    if (state_ == State::Playing && renderer_) {
        renderer_->Render(left, right, frames);
        if (renderer_->Done()) {
            renderer_.reset();
            state_ = State::Idle;
            changed_.notify_all();
        }
    } else {
        // The ring of a stopped chord dies away as it would on the guitar.
        synth_->Render(left, right, frames);
    }
}

// Acts only on a piece that is playing or paused; a pause asked for during loading is ignored.
void Player::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    if (paused && state_ == State::Playing) {
        state_ = State::Paused;
    } else if (!paused && state_ == State::Paused) {
        state_ = State::Playing;
    }
}

void Player::Stop() {
    std::lock_guard lock(mutex_);
    // Without this a load still under way would start the stopped performance once it finished.
    waiting_.reset();
    if (synth_) {
        synth_->Silence();
    }
    renderer_.reset();
    if (state_ == State::Playing || state_ == State::Paused) {
        state_ = State::Idle;
    }
    changed_.notify_all();
}

Player::State Player::Now() const {
    std::lock_guard lock(mutex_);
    return state_;
}

int Player::Chord() const {
    std::lock_guard lock(mutex_);
    // A paused piece still has its chord, and the last chord counts until the tail has run out.
    if (renderer_) {
        return ChordAt(renderer_->Piece(), renderer_->Position());
    }
    return -1;
}

Player::State Player::WaitLoaded() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return state_ != State::Loading; });
    return state_;
}

// Load goes from Loading to Playing under one lock, so no false Idle shows in between. A paused
// piece keeps the caller waiting until it is resumed and ends, or is stopped; with a pulled setup
// another thread must take the sound.
void Player::WaitDone() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
        return state_ != State::Loading && state_ != State::Playing && state_ != State::Paused;
    });
}

} // namespace ladovik::sound
