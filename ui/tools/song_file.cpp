// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "song_file.h"

#include "file_descriptor.h"
#include "safe_save.h"
#include "windows1251.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace ladovik::song_file {

namespace {

QString Shown(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

QString Decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        return text;
    }
    const std::u32string codePoints =
        Windows1251ToCodePoints(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

bool LooksLikeText(QStringView text) {
    // One in twenty: a binary file read as Windows-1251 has about one in nine, a song a stray few at most.
    constexpr qsizetype Share = 20;
    qsizetype odd = 0;
    for (const QChar c : text) {
        const bool control =
            c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f';
        odd += control || c == QChar::ReplacementCharacter ? 1 : 0;
    }
    return odd * Share <= text.size();
}

bool TooBig(QStringView text) {
    // A UTF-16 unit is one to three bytes in UTF-8 (a pair of them four), so most texts need no count.
    if (text.size() > MaxBytes) {
        return true;
    }
    if (text.size() * 3 <= MaxBytes) {
        return false;
    }
    return text.toUtf8().size() > MaxBytes;
}

std::variant<Song, QString> Read(const QString& path) {
    // Without O_NONBLOCK a FIFO would hold the window until some writer came; and only a regular
    // file is read, since a FIFO or a terminal could keep the read waiting for ever.
    ladovik::FileDescriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.IsOpen()) {
        return QStringLiteral("Не удалось открыть файл «%1»: %2.")
            .arg(Shown(path), QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return QStringLiteral("Файл «%1» не обычный: это канал, устройство или папка. Он не открыт.")
            .arg(Shown(path));
    }
    QFile file;
    if (!file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        return QStringLiteral("Не удалось открыть файл «%1»: %2.").arg(Shown(path), file.errorString());
    }
    fd.Release(); // the QFile closes it now
    // One byte past the bound tells a file that is too big, whatever its size says (a pipe says none).
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return QStringLiteral("Не удалось прочитать файл «%1»: %2.").arg(Shown(path), file.errorString());
    }
    if (bytes.size() > MaxBytes) {
        return QStringLiteral("Файл «%1» больше 1 МиБ: это не текст песни. Он не открыт.").arg(Shown(path));
    }
    if (bytes.contains('\0')) {
        return QStringLiteral("Файл «%1» не текстовый. Он не открыт.").arg(Shown(path));
    }
    Song song;
    song.text = Decode(bytes);
    if (!LooksLikeText(song.text)) {
        return QStringLiteral("Файл «%1» не похож на текст: в нём много служебных или нечитаемых знаков. "
                              "Он не открыт.")
            .arg(Shown(path));
    }
    // Windows-1251 grows in UTF-8.
    if (TooBig(song.text)) {
        return QStringLiteral("Файл «%1» больше 1 МиБ: это не текст песни. Он не открыт.").arg(Shown(path));
    }
    return song;
}

QString Write(const QString& path, const QByteArray& bytes) {
    return ladovik::safe_save::Save(path, bytes).value_or(QString());
}

} // namespace ladovik::song_file
