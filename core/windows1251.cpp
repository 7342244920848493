#include "windows1251.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace ladovik {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `in`. When iconv meets a sequence it rejects, `onReject`
    // decides: it appends a stand-in to `out` and returns how many input bytes
    // to skip, or returns 0 to give up.
    template <typename OnReject> bool Convert(std::string_view in, std::string& out, OnReject onReject) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[256];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc != static_cast<std::size_t>(-1) || errno == E2BIG) {
                continue;
            }
            const std::size_t skip = errno == EILSEQ ? onReject(out) : 0;
            if (skip == 0 || skip > inLeft) {
                return false;
            }
            inPtr += skip;
            inLeft -= skip;
        }
        return true;
    }

private:
    iconv_t handle_;
};

constexpr std::size_t Utf32Unit = 4;

} // namespace

std::optional<std::string> Utf8ToWindows1251(std::string_view utf8) {
    // Two steps so that bad UTF-8 (refused) and a character the code page
    // lacks (replaced) stay apart: iconv reports both as EILSEQ.
    std::string utf32;
    Converter decode("UTF-32LE", "UTF-8");
    if (!decode.Convert(utf8, utf32, [](std::string&) { return std::size_t{0}; })) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(utf32.size() / Utf32Unit);
    Converter encode("WINDOWS-1251", "UTF-32LE");
    encode.Convert(utf32, bytes, [](std::string& out) {
        out += UnmappableByte;
        return Utf32Unit;
    });
    return bytes;
}

std::string Windows1251ToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    Converter decode("UTF-8", "WINDOWS-1251");
    decode.Convert(bytes, utf8, [](std::string& out) {
        out += "\xEF\xBF\xBD";
        return std::size_t{1};
    });
    return utf8;
}

} // namespace ladovik
