// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "safe_save.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ladovik::safe_save {

namespace {

QString Failed(const QString& path, const QString& reason) {
    return QStringLiteral("Не удалось сохранить файл «%1»: %2. Прежний файл, если он был, не изменён.")
        .arg(QFileInfo(path).fileName(), reason);
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file the name leads to, links followed, as the save will replace it.
std::optional<struct stat> Existing(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

// The new file takes the old one's owner and group where the user may give
// them (root; a group of the user's own), else it stays the saver's; then the
// old mode, which a change of owner may have cut.
int KeepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither is the user's to give.
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

} // namespace

std::optional<QString> Save(const QString& path, const QByteArray& bytes) {
    const std::optional<struct stat> old = Existing(path);
    if (old && !S_ISREG(old->st_mode)) {
        return QStringLiteral("Файл «%1» не обычный: это канал, устройство или папка. Он не перезаписан.")
            .arg(QFileInfo(path).fileName());
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a file-size limit) shows here: the flush that
    // commit() does would hide it, and the cut file would take the name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Failed(path, file.errorString());
    }
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            // A write that took nothing sets no error of its own; the system's reason is then in errno.
            const QString reason =
                file.error() != QFileDevice::NoError ? file.errorString() : SystemReason(errno);
            file.cancelWriting();
            return Failed(path, reason);
        }
        done += written;
    }
    if (old) {
        if (const int error = KeepOwnerAndMode(file.handle(), *old); error != 0) {
            file.cancelWriting();
            return Failed(path, SystemReason(error));
        }
    }
    if (!file.commit()) {
        return Failed(path, file.errorString());
    }
    return std::nullopt;
}

} // namespace ladovik::safe_save
