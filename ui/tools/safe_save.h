// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one way the windows save a file (a song, a PDF, a page printed to a
// file): whole or not at all. The bytes go to a temporary file in the same
// folder, which takes the name only once it is complete, with the mode and,
// where the user may set it, the owner of the file it replaces; a channel,
// device or folder under the name is refused rather than replaced.
namespace ladovik::safe_save {

// Nothing when saved, else the message in Russian that says why not and that
// the earlier file is as it was.
std::optional<QString> Save(const QString& path, const QByteArray& bytes);

} // namespace ladovik::safe_save
