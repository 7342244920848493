// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <variant>

// Song files for the song window: read with a bound, in UTF-8 or Windows-1251,
// and written so that a failed save leaves the earlier file as it was.
namespace ladovik::song_file {

// A song is a few kilobytes; anything much bigger is not one.
inline constexpr qint64 MaxBytes = 1024 * 1024;

// More than MaxBytes in UTF-8, the bound for a file and a paste alike.
bool TooBig(QStringView text);

struct Song {
    QString text; // as in the file, each line with its own ending
};

// Whether a decoded text reads as text: few control characters and few that could not be decoded.
bool LooksLikeText(QStringView text);

// The text is UTF-8 when it is valid UTF-8 (a byte-order mark dropped), else Windows-1251.
QString Decode(const QByteArray& bytes);

// The song, or the message that says why it cannot be opened.
std::variant<Song, QString> Read(const QString& path);

// Saves the song as every window saves (safe_save::Save); an empty string, or the message.
QString Write(const QString& path, const QByteArray& bytes);

} // namespace ladovik::song_file
