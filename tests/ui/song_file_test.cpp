// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// A song's save over what may stand under its name: a channel, someone else's
// file, a file with its own mode. Under root the saves that must meet the
// permission bits run as an ordinary user in a child process.

#include "song_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

// The ordinary users the tests act as when they run as root.
constexpr uid_t Saver = 65534;
constexpr uid_t Stranger = 65533;

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

struct stat Status(const QString& path) {
    struct stat status {};
    if (::lstat(Name(path).constData(), &status) != 0) {
        status.st_mode = 0;
    }
    return status;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs body in a child process as user Saver, in Saver's group and in Stranger's
// as a second one; what body returned, or how the child ended if not well.
QString AsOrdinaryUser(const std::function<QString()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "fork failed";
    }
    if (child == 0) {
        ::close(channel[0]);
        const gid_t groups[] = {Stranger};
        const QByteArray outcome = ::setgroups(1, groups) != 0 || ::setgid(Saver) != 0 || ::setuid(Saver) != 0
                                       ? QByteArray("could not drop root")
                                       : body().toUtf8();
        const bool sent = ::write(channel[1], outcome.constData(),
                                  static_cast<std::size_t>(outcome.size())) == outcome.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray outcome;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        outcome.append(buffer, got);
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        outcome += "[child ended with status " + QByteArray::number(status) + "]";
    }
    return QString::fromUtf8(outcome);
}

} // namespace

class SongFileTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // The ordinary user saves here too.
        QVERIFY(QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                          QFileDevice::WriteOther | QFileDevice::ExeOther));
    }

    // A channel is no song file: replaced, it would leave whoever reads it
    // waiting and a regular file in its place. A link to one is refused too.
    void refusesAChannel_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Fifo") << "song.fifo";
        QTest::newRow("LinkToFifo") << "link.txt";
    }
    void refusesAChannel() {
        QFETCH(QString, name);
        if (!QFile::exists(Path("song.fifo"))) {
            QCOMPARE(::mkfifo(Name(Path("song.fifo")).constData(), 0600), 0);
            QVERIFY(QFile::link(Path("song.fifo"), Path("link.txt")));
        }
        const mode_t before = Status(Path(name)).st_mode;
        QCOMPARE(ladovik::song_file::Write(Path(name), "Am\n"),
                 QStringLiteral("Файл «%1» не обычный: это канал, устройство или папка. Он не перезаписан.")
                     .arg(name));
        QCOMPARE(Status(Path(name)).st_mode, before);
        QVERIFY(S_ISFIFO(Status(Path("song.fifo")).st_mode));
    }

    // The new file takes the old one's mode, as the user who saves.
    void keepsTheMode_data() {
        QTest::addColumn<uint>("mode");
        QTest::newRow("OwnerOnly") << 0600u;
        QTest::newRow("GroupReads") << 0640u;
        QTest::newRow("OthersRead") << 0604u;
        QTest::newRow("AllWrite") << 0666u;
    }
    void keepsTheMode() {
        QFETCH(uint, mode);
        const QString path = Path(QStringLiteral("mode-%1.txt").arg(mode, 0, 8));
        const auto body = [path, mode]() -> QString {
            if (!Write(path, "old\n") || ::chmod(Name(path).constData(), mode) != 0) {
                return "no file to save over";
            }
            const QString message = ladovik::song_file::Write(path, "Am\n");
            return message.isEmpty() ? QString::number(Status(path).st_mode & 07777, 8) : message;
        };
        QCOMPARE(::geteuid() == 0 ? AsOrdinaryUser(body) : body(), QString::number(mode, 8));
        QCOMPARE(Read(path), QByteArray("Am\n"));
    }

    // Root saving over a user's file leaves it that user's.
    void rootKeepsTheOwner() {
        if (::geteuid() != 0) {
            QSKIP("only root may give a file to another user");
        }
        const QString path = Path("theirs.txt");
        QVERIFY(Write(path, "old\n"));
        QCOMPARE(::chown(Name(path).constData(), Stranger, Stranger), 0);
        QCOMPARE(::chmod(Name(path).constData(), 0640), 0);
        QCOMPARE(ladovik::song_file::Write(path, "Am\n"), QString());
        const struct stat saved = Status(path);
        QCOMPARE(saved.st_uid, Stranger);
        QCOMPARE(saved.st_gid, Stranger);
        QCOMPARE(saved.st_mode & 07777, mode_t{0640});
        QCOMPARE(Read(path), QByteArray("Am\n"));
    }

    // An ordinary user keeps the file's group when it is one of the user's own.
    void anOrdinaryUserKeepsTheGroup() {
        if (::geteuid() != 0) {
            QSKIP("the user and the groups are set up as root");
        }
        const QString path = Path("shared.txt");
        QVERIFY(Write(path, "old\n"));
        QCOMPARE(::chown(Name(path).constData(), Saver, Stranger), 0);
        QCOMPARE(::chmod(Name(path).constData(), 0660), 0);
        QCOMPARE(AsOrdinaryUser([path] { return ladovik::song_file::Write(path, "Am\n"); }), QString());
        const struct stat saved = Status(path);
        QCOMPARE(saved.st_uid, Saver);
        QCOMPARE(saved.st_gid, Stranger);
        QCOMPARE(saved.st_mode & 07777, mode_t{0660});
        QCOMPARE(Read(path), QByteArray("Am\n"));
    }
};

QTEST_GUILESS_MAIN(SongFileTest)

#include "song_file_test.moc"
