// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "key.h"

#include <gtest/gtest.h>

namespace ladovik::music {
namespace {

TEST(MovePitch, WrapsBothWays) {
    EXPECT_EQ(MovePitch(0, -1), 11);
    EXPECT_EQ(MovePitch(11, 1), 0);
    EXPECT_EQ(MovePitch(3, 25), 4);
    EXPECT_EQ(MovePitch(3, -27), 0);
}

TEST(WrittenWithFlats, FollowsTheKeySignatures) {
    // C C# D D# E F F# G G# A A# B
    const bool majorFlats[] = {false, true, false, true, false, true, false, false, true, false, true, false};
    const bool minorFlats[] = {true, false, true, false, false, true, false, true, false, false, true, false};
    for (int tonic = 0; tonic < PitchClassCount; ++tonic) {
        EXPECT_EQ(WrittenWithFlats({tonic, false}), majorFlats[tonic]) << tonic;
        EXPECT_EQ(WrittenWithFlats({tonic, true}), minorFlats[tonic]) << tonic << "m";
    }
}

} // namespace
} // namespace ladovik::music
