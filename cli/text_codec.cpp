// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "text_codec.h"

#include <array>
#include <cerrno>
#include <stdexcept>

namespace ladovik::cli {

namespace {

// glibc's own wide characters, UTF-32 in the machine's byte order, which it
// converts without loading a module (its UTF-32LE is one, dlopen()ed on
// every run).
static_assert(sizeof(wchar_t) == sizeof(char32_t), "wchar_t holds a code point");
constexpr const char* CodePoints = "WCHAR_T";
// iconv_open() reports failure as this value, not as a null pointer; encoder_ also holds it until
// its own converter is open.
const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t Failed = static_cast<std::size_t>(-1);

iconv_t Open(const std::string& to, const std::string& from) {
    const iconv_t handle = iconv_open(to.c_str(), from.c_str());
    if (handle == NoConverter) {
        throw std::runtime_error("iconv cannot convert " + from + " to " + to);
    }
    return handle;
}

} // namespace

TextCodec::TextCodec(const std::string& charset, Unmappable unmappable)
    : decoder_(Open(CodePoints, charset)), encoder_(NoConverter) {
    // The destructor does not run for an object whose constructor throws, so if the second
    // converter fails to open, the first has to be closed by hand.
    try {
        encoder_ =
            Open(unmappable == Unmappable::Transliterate ? charset + "//TRANSLIT" : charset, CodePoints);
    } catch (...) {
        iconv_close(decoder_);
        throw;
    }
}

TextCodec::~TextCodec() {
    iconv_close(encoder_);
    iconv_close(decoder_);
}

template <typename OnBadByte>
bool TextCodec::DecodeInto(std::string_view text, std::u32string& out, OnBadByte onBadByte) {
    // Back to the initial shift state: the converter is kept between calls, and an earlier text
    // may have stopped halfway through.
    iconv(decoder_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::array<char32_t, 256> buffer;
    while (inLeft > 0) {
        char* outPtr = reinterpret_cast<char*>(buffer.data());
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(decoder_, &in, &inLeft, &outPtr, &outLeft);
        // Taken over before rc is looked at, because iconv stores what it converted even when it
        // then fails. 300 ASCII bytes fill the 256 places and fail with E2BIG; the next round
        // converts the other 44.
        out.append(buffer.data(), (sizeof buffer - outLeft) / sizeof(char32_t));
        if (rc != Failed || errno == E2BIG) {
            continue;
        }
        // A bad sequence (EILSEQ) or one cut off at the end (EINVAL).
        if (!onBadByte(out, static_cast<unsigned char>(*in))) {
            return false;
        }
        // Only one byte is skipped, and decoding resumes at the next. In UTF-8, "a", 0xFF, "b"
        // gives "a", what onBadByte added for 0xFF, then "b".
        ++in;
        --inLeft;
    }
    return true;
}

std::optional<std::u32string> TextCodec::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    if (!DecodeInto(text, out, [](std::u32string&, unsigned char) { return false; })) {
        return std::nullopt;
    }
    return out;
}

std::u32string TextCodec::DecodeEscaping(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    // Returning true keeps DecodeInto going to the end, so its result needs no check. Byte 0xFF
    // becomes 0xDCFF.
    DecodeInto(text, out, [](std::u32string& decoded, unsigned char byte) {
        decoded += static_cast<char32_t>(EscapedByteBase + byte);
        return true;
    });
    return out;
}

std::string TextCodec::Encode(std::u32string_view text, std::string_view standIn) {
    iconv(encoder_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(text.size());
    std::array<char, 64> buffer;
    for (char32_t codePoint : text) {
        // glibc's wide characters take any 31-bit value; no charset has these.
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            out += standIn;
            continue;
        }
        char* in = reinterpret_cast<char*>(&codePoint);
        std::size_t inLeft = sizeof codePoint;
        // Marks where this code point's bytes begin, so that a failed conversion can be undone
        // without touching those before it.
        const std::size_t before = out.size();
        bool converted = true;
        while (inLeft > 0 && converted) {
            char* outPtr = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t rc = iconv(encoder_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), buffer.size() - outLeft);
            // E2BIG only means that the buffer is full: its bytes are already in out, and the loop
            // goes on with an empty one.
            converted = rc != Failed || errno == E2BIG;
        }
        if (!converted || out.size() == before) {
            out.resize(before);
            out += standIn;
        }
    }
    // A stateful charset may owe a final shift sequence.
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    iconv(encoder_, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer.data(), buffer.size() - outLeft);
    return out;
}

} // namespace ladovik::cli
