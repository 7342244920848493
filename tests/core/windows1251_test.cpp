#include "core/chord_list.h"
#include "core/transpose.h"
#include "core/windows1251.h"

#include <gtest/gtest.h>

#include <clocale>

namespace ladovik {
namespace {

TEST(Windows1251, OneBytePerCharacter) {
    EXPECT_EQ(Utf8ToWindows1251("Am/Dm"), "Am/Dm");
    EXPECT_EQ(Utf8ToWindows1251("Аккорды: ё№"), "\xC0\xEA\xEA\xEE\xF0\xE4\xFB: \xB8\xB9");
    EXPECT_EQ(Utf8ToWindows1251(""), "");
    EXPECT_EQ(Utf8ToWindows1251(std::string_view("\0", 1)), std::string(1, '\0'));
}

TEST(Windows1251, CharacterOutsideTheCodePageBecomesOneNonChordByte) {
    // Not dropped and not transliterated, even under a locale that would
    // turn "Ā" into "A" for //TRANSLIT.
    std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(Utf8ToWindows1251("Ā"), "?");
    EXPECT_EQ(Utf8ToWindows1251("Ām/D🎵"), "?m/D?");
    EXPECT_EQ(Utf8ToWindows1251("ÀÁ"), "??");

    ChordState state;
    FillChordTables(state);
    SplitChordList(state, *Utf8ToWindows1251("Ā"));
    EXPECT_EQ(TransposeAll(state), TransposeResult::ChordError);
    std::setlocale(LC_ALL, "C");
}

TEST(Windows1251, RefusesInvalidUtf8) {
    for (const char* bad : {"\xFF", "A\xC3", "\xC0\xAF", "\xED\xA0\x80", "\x80", "Am/\xE2\x82"}) {
        EXPECT_FALSE(Utf8ToWindows1251(bad).has_value()) << bad;
    }
}

TEST(Windows1251, BackToUtf8) {
    EXPECT_EQ(Windows1251ToUtf8("\xC0\xEA\xEA\xEE\xF0\xE4\xFB: Cm#"), "Аккорды: Cm#");
    EXPECT_EQ(Windows1251ToUtf8("A\x98"
                                "B"),
              "A\xEF\xBF\xBD"
              "B"); // 0x98 has no character
}

} // namespace
} // namespace ladovik
