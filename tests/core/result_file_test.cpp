// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_list.h"
#include "result_file.h"
#include "transpose.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace ladovik {
namespace {

namespace fs = std::filesystem;

// "Результат преобразования аккордов." in Windows-1251.
const std::string Header =
    "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2 \xEF\xF0\xE5\xEE\xE1\xF0\xE0\xE7\xEE\xE2\xE0\xED\xE8\xFF"
    " \xE0\xEA\xEA\xEE\xF0\xE4\xEE\xE2.";

// The whole file expected for the input Am/Dm/E: the header, a line of one space, then twelve
// rows, each a semitone above the one before. Am goes to Bm, Hm and Cm, since B here is the note
// below H. Lines end in CR LF, 159 bytes in all, and Describe calls exactly this content "new".
const std::string AmDmEFile =
    Header + "\r\n \r\nAm/Dm/E\r\nBm/Dm#/F\r\nHm/Em/F#\r\nCm/Fm/G\r\nCm#/Fm#/G#\r\n"
             "Dm/Gm/A\r\nDm#/Gm#/B\r\nEm/Am/H\r\nFm/Bm/C\r\nFm#/Hm/C#\r\nGm/Cm/D\r\nGm#/Cm#/D#\r\n";

// What a file held before a save: one page, so that a longer new content needs more room.
const std::string OldContent(4096, 'o');

// The ordinary users the tests act as when the suite runs as root.
constexpr uid_t Saver = 65534;
// A second ordinary user, for files that are not the saver's own. The setfacl command and an
// expected owner text in the cases repeat the number, so they change with it.
constexpr uid_t Stranger = 65533;

// A file that cannot be opened reads as empty, so Describe settles what is at the path before it
// reads.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The stream is a temporary, closed at the end of the statement, so the content is readable by
// other processes once this returns.
void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Turns the exception into text, because the save mostly runs in a child process that can only
// hand back a string.
std::string SaveOutcome(const ChordState& state) {
    try {
        SaveResults(state);
        return "saved";
    } catch (const InOutError& error) {
        return error.what();
    }
}

// Runs body in a child process, as an ordinary user if asked and the suite
// runs as root, so that permission bits count; returns what body returned,
// or how the child ended if it did not end well.
std::string InChild(bool asOrdinaryUser, const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "fork failed";
    }
    // The child leaves through _exit, which skips the exit handlers and does not flush stdio
    // buffers copied from the parent test program.
    if (child == 0) {
        ::close(channel[0]);
        std::string outcome;
        try {
            // The groups go first and the user last: once setuid has given up root, the process
            // may no longer change its groups.
            if (asOrdinaryUser && ::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(Saver) != 0 || ::setuid(Saver) != 0)) {
                outcome = "could not drop root";
            } else {
                outcome = body();
            }
        } catch (const std::exception& error) {
            outcome = std::string("exception: ") + error.what();
        }
        // A pipe may take only part of a write, so the loop goes on from where the last one
        // stopped.
        for (std::size_t done = 0; done < outcome.size();) {
            const ssize_t written = ::write(channel[1], outcome.data() + done, outcome.size() - done);
            if (written <= 0) {
                ::_exit(1);
            }
            done += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string outcome;
    char buffer[256];
    // Reads to the end before waiting: a child blocked on a full pipe would never exit. A process
    // that body itself forks inherits the write end too, so the end comes only once that process
    // has gone as well.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        outcome.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // This is the raw wait status, not the exit code: a child ended by SIGALRM shows 14, one
        // that exited with 1 shows 256.
        outcome += "[child ended with status " + std::to_string(status) + "]";
    }
    return outcome;
}

// What is at a path, in a word.
std::string Describe(const fs::path& path) {
    std::error_code error;
    // Does not follow a link, so a link is reported as such even when it points to a good file or
    // to nothing.
    switch (fs::symlink_status(path, error).type()) {
    case fs::file_type::not_found:
        return "missing";
    case fs::file_type::symlink:
        return "link";
    case fs::file_type::fifo:
        return "fifo";
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::character:
        return "device";
    case fs::file_type::regular:
        break;
    default:
        return "something else";
    }
    const std::string content = ReadFile(path);
    if (content == AmDmEFile) {
        return "new";
    }
    if (content == OldContent) {
        return "old";
    }
    // An empty file gives "0 other bytes", which one case below expects.
    return std::to_string(content.size()) + " other bytes";
}

// Joins the answers in the order given, as in "Resul.txt: link, made.txt: new".
std::string Describe(std::initializer_list<const char*> paths) {
    std::string description;
    for (const char* path : paths) {
        description += (description.empty() ? "" : ", ") + std::string(path) + ": " + Describe(path);
    }
    return description;
}

// The set sorts the names, since a folder lists them in no fixed order. Hidden files are included,
// so a temporary file left behind by a save shows up.
std::string Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : " ") + name;
    }
    return list.empty() ? "nothing" : list;
}

std::string ModeAndOwner(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return "no stat";
    }
    std::ostringstream text;
    // The mask keeps the setuid, setgid and sticky bits beside the permissions, so 04644 reads
    // "mode 4644" and 0644 reads "mode 644".
    text << "mode " << std::oct << (info.st_mode & 07777) << std::dec << ", owner " << info.st_uid << ":"
         << info.st_gid;
    return text.str();
}

// Files the test sets up belong to the user who saves, as they would in life.
void ForSaver(const fs::path& path) {
    if (::geteuid() == 0) {
        // lchown changes the link itself, so a link to /dev/null does not hand over the device.
        // Without root the files already belong to the user who saves.
        EXPECT_EQ(::lchown(path.c_str(), Saver, Saver), 0) << path << ": " << std::strerror(errno);
    }
}

void Plant(const fs::path& path, const std::string& content = OldContent) {
    WriteFile(path, content);
    ForSaver(path);
}

// The target may be missing; a relative one is resolved from the folder of the link, not from the
// current directory.
void Link(const fs::path& target, const fs::path& name) {
    fs::create_symlink(target, name);
    ForSaver(name);
}

// Mode 0555: the folder can be listed and entered, but no name in it can be made, renamed or
// removed by an ordinary user. Files must be planted before this call. TearDown gives the owner's
// bits back.
void LockedFolder(const fs::path& folder) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

// Like the other helpers for setting a scene, returns an empty string when the case may go on and
// otherwise the reason to skip it.
std::string NeedsRoot() {
    return ::geteuid() == 0 ? "" : "needs root to act as two different users";
}

std::string LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN); // as both programs do
    // Past the limit a write fails with EFBIG, as the ignored SIGXFSZ no longer ends the process.
    // Both settings pass to forked children. With the usual 64 bytes the header and the space line
    // take 39, the first two rows bring it to 58, and the third row crosses the limit.
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "cannot set a file-size limit";
}

bool WriteProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    // The kernel wants an id map given in a single write, so a short write counts as failure
    // instead of being continued.
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) {
        ::close(fd);
    }
    return written;
}

// An ordinary user may mount in a user namespace of its own, keeping its own ids.
std::string EnterOwnUserNamespace() {
    // Read before unshare: in a new namespace with no map yet, both calls would return the
    // overflow id instead.
    const std::string uid = std::to_string(::geteuid());
    const std::string gid = std::to_string(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return std::string("no user namespace to mount a tmpfs in: ") + std::strerror(errno);
    }
    // An unprivileged process must deny setgroups before it may write gid_map. Each map line reads
    // inside id, outside id, count, so "1000 1000 1" keeps user 1000 as itself.
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", uid + " " + uid + " 1") ||
        !WriteProcFile("/proc/self/gid_map", gid + " " + gid + " 1")) {
        return "cannot map the user into its namespace";
    }
    return "";
}

// A tmpfs of 64 KiB in a mount namespace of this child's own, made the
// current directory; it goes when the child ends.
std::string MountSmallDisk() {
    if (::geteuid() != 0) {
        if (std::string why = EnterOwnUserNamespace(); !why.empty()) {
            return why;
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return std::string("no private mount namespace: ") + std::strerror(errno);
    }
    // Without this, on systems that share their mounts, the tmpfs could spread to the namespace
    // the test came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("cannot make the mounts private: ") + std::strerror(errno);
    }
    fs::create_directory("disk");
    // 64 KiB is sixteen pages of 4096 bytes. The open mode lets the saving user create files in
    // it.
    if (::mount("ladovik-test", "disk", "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") != 0) {
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    // The current directory has to move onto the mount, or the cases' relative paths would still
    // lead to the larger disk below.
    fs::current_path("disk");
    return "";
}

std::string FillDisk(const fs::path& filler) {
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    // Goes on until a write fails. The filler stays in place, as removing it would free the room
    // again.
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    // Kept before close can change it. Only ENOSPC proves the disk full; another error, one from
    // open included, makes the case skip.
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    return error == ENOSPC ? "" : "could not fill the disk";
}

// Rows long enough that the new content needs pages the full disk has not got.
void LongRows(ChordState& state) {
    for (std::string& row : state.ResultRows) {
        // Twelve rows of 2000 bytes are 24000, about six pages, against the single page of the old
        // content.
        row.assign(2000, 'C');
    }
}

// Carries what a case saw before the save to its look afterwards; both run in one child.
std::string Remembered;
// The helper process a case forks in arrange, kept so that its look can wait for it or kill it.
pid_t Reader = -1;

// A file system without unnamed files, as far as this process can tell: the
// kernel answers O_TMPFILE with EOPNOTSUPP, as such a file system does.
std::string WithoutUnnamedFiles() {
    // O_TMPFILE contains the O_DIRECTORY bit. Taking that out leaves a bit that marks unnamed
    // files alone, so opening a folder the plain way still works.
    constexpr unsigned TmpfileBit = O_TMPFILE & ~O_DIRECTORY;
    // Loads the system call number and lets all but openat through; for openat it loads the flags
    // and refuses those with the bit set. The last two numbers of a jump say how many instructions
    // to skip when true and when false, so adding a line means counting them again.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, TmpfileBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // The kernel lets a process without privileges install a filter only after it has given up
    // gaining new ones. A filter cannot be taken off and is inherited, so this belongs in a child
    // process.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        return std::string("no seccomp filter to hide O_TMPFILE: ") + std::strerror(errno);
    }
    return "";
}

// How many of pid's descriptors lead to the file at path.
int OpenCount(pid_t pid, const fs::path& path) {
    int count = 0;
    std::error_code error;
    // The links under fd hold absolute, resolved paths, so path must be one too; the callers build
    // it from current_path. If the process has gone, the folder cannot be opened and the count is
    // 0.
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        count += fs::read_symlink(entry.path(), error) == path ? 1 : 0;
    }
    return count;
}

bool WaitUntilOpen(pid_t pid, const fs::path& path, int count) {
    // 2000 tries 5 ms apart wait at least ten seconds, well under the 60-second alarm of the
    // children.
    for (int tries = 0; tries < 2000; ++tries) {
        if (OpenCount(pid, path) >= count) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A process of its own that runs body and hands back what it returned;
// a traced one waits, stopped, for the test to let it run.
struct Child {
    // The default of -1 is what Start returns when it cannot make a pipe.
    pid_t pid = -1;
    // The read end of the child's pipe. Finish closes it, so each Child is finished once.
    int output = -1;
};

// Forks body with the caller's own ids; unlike InChild it does not drop root and does not wait for
// the end. A traced child asks for tracing and stops itself before body runs, so the parent can
// attach its options and then drive it with HoldAt and LetGo. The caller ends with Finish.
Child Start(const std::function<std::string()>& body, bool traced) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        if (traced) {
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            ::raise(SIGSTOP);
        }
        ::alarm(60);
        const std::string outcome = body();
        // Outcomes are short lines that fit a pipe in one write.
        const bool written =
            ::write(channel[1], outcome.data(), outcome.size()) == static_cast<ssize_t>(outcome.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    // The child must be seen stopped before ptrace accepts options for it. TRACESYSGOOD marks
    // stops at system calls so HoldAt can tell them from signals, and EXITKILL ends the child if
    // this process dies first.
    if (traced) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    }
    return {pid, channel[0]};
}

// Reads until the child closes its end, then reaps it. The exit status is not looked at, so a
// child killed by its alarm shows as an empty outcome.
std::string Finish(const Child& child) {
    std::string outcome;
    char buffer[256];
    for (ssize_t got; (got = ::read(child.output, buffer, sizeof buffer)) > 0;) {
        outcome.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(child.output);
    ::waitpid(child.pid, nullptr, 0);
    return outcome;
}

// Runs a traced child until it is about to make the system call `number`, or
// has just made it with success; false if it ended first.
bool HoldAt(pid_t pid, long number, bool afterward) {
    // Remembers the call number from the entry stop, since the exit stop carries only the result.
    long entered = -1;
    int signal = 0;
    // Each turn lets the child run to its next stop: a system call's entry or exit, or a signal.
    // On true the child is left stopped, still traced, until the caller lets it go.
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
        signal = 0;
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
            return false;
        }
        // With TRACESYSGOOD a system call stop reports SIGTRAP with bit 0x80 set; anything else is
        // a signal meant for the child.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status); // the child's own signal, passed on
            continue;
        }
        __ptrace_syscall_info info{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info);
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            entered = static_cast<long>(info.entry.nr);
            if (!afterward && entered == number) {
                return true;
            }
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && afterward && entered == number &&
                   info.exit.rval == 0) {
            return true;
        }
    }
}

// The 0 delivers no signal: the child runs on untraced from where it was held.
void LetGo(pid_t pid) {
    ::ptrace(PTRACE_DETACH, pid, nullptr, 0);
}

// Sends a trivial body through the same start, release and finish as the real tests, so they skip
// with a reason where tracing does not work.
std::string CanTrace() {
    const Child probe = Start([] { return std::string("ran"); }, true);
    LetGo(probe.pid);
    return Finish(probe) == "ran" ? "" : "cannot trace a child process";
}

// Reads what waits in a FIFO without waiting itself.
std::string Drain(int fd) {
    std::string content;
    char buffer[4096];
    // The descriptor must have been opened with O_NONBLOCK: read then fails with EAGAIN on an
    // empty FIFO and ends the loop, where a blocking one would wait.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

// Fills a FIFO opened without blocking until it takes no more; how many bytes.
std::size_t Fill(int fd) {
    std::size_t total = 0;
    const std::string block(4096, 'f');
    // A non-blocking write of up to 4096 bytes to a FIFO goes in whole or not at all, so blocks
    // may leave a gap at the end. The single bytes after them fill it.
    for (ssize_t put; (put = ::write(fd, block.data(), block.size())) > 0;) {
        total += static_cast<std::size_t>(put);
    }
    for (ssize_t put; (put = ::write(fd, "f", 1)) > 0;) {
        total += static_cast<std::size_t>(put);
    }
    return total;
}
// The descriptor a case opens in arrange and keeps open through the save, for its look to drain.
int Held = -1;

// Returns the raw bytes of the attribute, good only for comparing before and after. A file with no
// ACL beyond its mode gives "none".
std::string Acl(const char* path) {
    char buffer[1024];
    const ssize_t size = ::getxattr(path, "system.posix_acl_access", buffer, sizeof buffer);
    return size < 0 ? "none" : std::string(buffer, static_cast<std::size_t>(size));
}

std::string Attribute(const char* path, const char* name) {
    char buffer[256];
    const ssize_t size = ::getxattr(path, name, buffer, sizeof buffer);
    return size < 0 ? "none" : std::string(buffer, static_cast<std::size_t>(size));
}

// One save: the case sets the scene with the test's own rights and says why
// the machine cannot set it up, if it cannot; an ordinary user saves; the
// case then describes what is left.
struct SaveCase {
    const char* name;
    // Runs in the outer child, so it may change the current directory, the umask, limits and
    // mounts without touching other tests. The saving child inherits all of these, along with
    // changes to the state. Returns Ready or the reason to skip.
    std::function<std::string(ChordState&)> arrange;
    std::string outcome;
    // Runs in the same process as arrange, after the save has ended, and sees its directory,
    // mounts and globals.
    std::function<std::string()> look;
    std::string seen;
};

// What arrange returns when the scene is set; the caller tests for an empty string.
const std::string Ready;
// Must stand above SaveCases: globals in one source file are initialized from top to bottom, and
// the table builds its expected texts from this.
const std::string IoError = "I/O error ";

// Together the cases fix what a save keeps: links, hard links, owner, mode, ACL and attributes
// survive, a failed save leaves old content alone, and a save that cannot go on ends with an error
// instead of hanging.
const std::vector<SaveCase> SaveCases{
    {"PlantedLinkInStickyFolder",
     [](ChordState&) {
         if (std::string why = NeedsRoot(); !why.empty()) {
             return why;
         }
         if (ReadFile("/proc/sys/fs/protected_symlinks").substr(0, 1) != "1") {
             return std::string(
                 "fs.protected_symlinks is off: the kernel does not guard links in sticky folders");
         }
         fs::create_directory("victim");
         ForSaver("victim");
         Plant("victim/important");
         fs::create_directory("shared");
         // In a sticky folder open to all, the kernel refuses to follow a link whose owner is
         // neither the one following it nor the folder's owner. Here the three are Stranger, Saver
         // and root, so the save must fail and the victim's file stay as it was.
         fs::permissions("shared", fs::perms::all | fs::perms::sticky_bit);
         fs::create_symlink(fs::current_path() / "victim/important", "shared/Resul.txt");
         EXPECT_EQ(::lchown("shared/Resul.txt", Stranger, Stranger), 0) << std::strerror(errno);
         fs::current_path("shared");
         return Ready;
     },
     "File access denied", [] { return Describe({"../victim/important"}); }, "../victim/important: old"},
    {"OwnLinkChain",
     [](ChordState&) {
         fs::create_directory("kept");
         ForSaver("kept");
         Plant("kept/rows.txt");
         // Two links stand between Resul.txt and the file. Both must still be links afterwards,
         // and the listing of kept shows that no temporary file stayed beside the real one.
         Link("kept/rows.txt", "middle");
         Link("middle", "Resul.txt");
         return Ready;
     },
     "saved",
     [] {
         return Describe({"Resul.txt", "middle", "kept/rows.txt"}) + "; kept: " + Entries("kept");
     },
     "Resul.txt: link, middle: link, kept/rows.txt: new; kept: rows.txt"},
    {"DanglingLink",
     [](ChordState&) {
         // The target does not exist yet: the save has to create it where the link points and
         // leave the link in place.
         Link("made.txt", "Resul.txt");
         return Ready;
     },
     "saved",
     [] {
         return Describe({"Resul.txt", "made.txt"});
     },
     "Resul.txt: link, made.txt: new"},
    {"AclKept",
     [](ChordState&) {
         Plant("Resul.txt");
         if (std::system("setfacl -m u:65533:rw,g::r Resul.txt 2>/dev/null") != 0) {
             return std::string("setfacl (package acl) is missing or the file system keeps no ACLs");
         }
         // With an ACL the group bits of the mode show its mask, here rw, while the owning group
         // itself has only r. Copying the mode alone would widen the group's access, so both are
         // compared.
         Remembered = Acl("Resul.txt") + ModeAndOwner("Resul.txt");
         return Ready;
     },
     "saved",
     [] {
         return Describe({"Resul.txt"}) + (Acl("Resul.txt") + ModeAndOwner("Resul.txt") == Remembered
                                               ? ", ACL and mode as before"
                                               : ", ACL or mode changed");
     },
     "Resul.txt: new, ACL and mode as before"},
    {"ExtendedAttributeKept",
     [](ChordState&) {
         Plant("Resul.txt");
         // A fresh file put in place of the old one without copying its attributes would lose this
         // one.
         if (::setxattr("Resul.txt", "user.ladovik", "kept", 4, 0) != 0) {
             return std::string("the file system keeps no extended attributes");
         }
         return Ready;
     },
     "saved",
     [] { return Describe({"Resul.txt"}) + ", attribute " + Attribute("Resul.txt", "user.ladovik"); },
     "Resul.txt: new, attribute kept"},
    {"OtherUsersGroupWritableFileKeepsItsOwner",
     [](ChordState&) {
         if (std::string why = NeedsRoot(); !why.empty()) {
             return why;
         }
         WriteFile("Resul.txt", OldContent);
         // Saver may write only through the group and cannot give a file to Stranger, so a
         // replacement file would show 65534 as its owner.
         EXPECT_EQ(::chown("Resul.txt", Stranger, Saver), 0) << std::strerror(errno);
         ::chmod("Resul.txt", 0664);
         return Ready;
     },
     "saved", [] { return Describe({"Resul.txt"}) + ", " + ModeAndOwner("Resul.txt"); },
     "Resul.txt: new, mode 664, owner 65533:65534"},
    {"ExistingFileKeepsItsMode",
     [](ChordState&) {
         Plant("Resul.txt");
         ::chmod("Resul.txt", 02640); // setgid without group execution survives a write
         // Records the mode the file really got, since chmod may drop setgid when the caller is
         // not in the file's group.
         Remembered = ModeAndOwner("Resul.txt");
         return Ready;
     },
     "saved",
     [] {
         return Describe({"Resul.txt"}) +
                (ModeAndOwner("Resul.txt") == Remembered ? ", same mode" : ", " + ModeAndOwner("Resul.txt"));
     },
     "Resul.txt: new, same mode"},
    {"WriteDropsSetuid",
     [](ChordState&) {
         // The look compares the first eight characters: "mode 644" fits exactly, while a setuid
         // bit left on would give "mode 464", cut from 4644.
         Plant("Resul.txt");
         ::chmod("Resul.txt", 04644); // the kernel clears it on a write by a process without CAP_FSETID
         return Ready;
     },
     "saved", [] { return Describe({"Resul.txt"}) + ", " + ModeAndOwner("Resul.txt").substr(0, 8); },
     "Resul.txt: new, mode 644"},
    {"NewFileTakesTheUmask",
     [](ChordState&) {
         ::umask(027);
         // The saving child inherits the mask: 0666 without the bits of 027 is 0640.
         return Ready;
     },
     "saved", [] { return Describe({"Resul.txt"}) + ", " + ModeAndOwner("Resul.txt").substr(0, 8); },
     "Resul.txt: new, mode 640"},
    {"HardLinkSeesNewContent",
     [](ChordState&) {
         Plant("Resul.txt");
         // The second name shares the inode, so it shows the new content only if the save keeps
         // that inode; renaming another file over Resul.txt would leave the twin old.
         fs::create_hard_link("Resul.txt", "twin.txt");
         return Ready;
     },
     "saved",
     [] {
         return Describe({"Resul.txt", "twin.txt"});
     },
     "Resul.txt: new, twin.txt: new"},
    {"FullDiskInWritableFolder",
     [](ChordState& state) {
         if (std::string why = MountSmallDisk(); !why.empty()) {
             return why;
         }
         // The old page must be on the disk before the filler takes the rest. The longer rows then
         // find no room, and the save has to notice before it harms what is there.
         Plant("Resul.txt");
         LongRows(state);
         return FillDisk("filler");
     },
     IoError + std::to_string(ENOSPC), [] { return Describe({"Resul.txt"}); }, "Resul.txt: old"},
    {"FullDiskInUnwritableFolder",
     [](ChordState& state) {
         if (std::string why = MountSmallDisk(); !why.empty()) {
             return why;
         }
         fs::create_directory("locked");
         Plant("locked/Resul.txt");
         LockedFolder("locked");
         fs::current_path("locked");
         LongRows(state);
         // The filler goes outside the locked folder, where an ordinary user may still create a
         // file.
         return FillDisk("../filler");
     },
     IoError + std::to_string(ENOSPC), [] { return Describe({"Resul.txt"}); }, "Resul.txt: old"},
    {"FullDiskLeavesNoNewFile",
     [](ChordState& state) {
         if (std::string why = MountSmallDisk(); !why.empty()) {
             return why;
         }
         // There is no earlier file here, so a listing with only the filler shows that neither the
         // name nor a temporary file was left.
         LongRows(state);
         return FillDisk("filler");
     },
     IoError + std::to_string(ENOSPC), [] { return Entries("."); }, "filler"},
    {"FileSizeLimitInWritableFolder",
     [](ChordState&) {
         Plant("Resul.txt");
         return LimitFileSize(64);
     },
     IoError + std::to_string(EFBIG), [] { return Describe({"Resul.txt"}); }, "Resul.txt: old"},
    {"FileSizeLimitInUnwritableFolder",
     [](ChordState&) {
         fs::create_directory("locked");
         Plant("locked/Resul.txt");
         LockedFolder("locked");
         // No file can be added beside this one, so the old content has to survive without the
         // help of a replacement file.
         fs::current_path("locked");
         return LimitFileSize(64);
     },
     IoError + std::to_string(EFBIG), [] { return Describe({"Resul.txt"}); }, "Resul.txt: old"},
    {"FileSizeLimitLeavesNoNewFile", [](ChordState&) { return LimitFileSize(64); },
     IoError + std::to_string(EFBIG), [] { return Entries("."); }, "nothing"},
    {"FifoWithoutReaderFailsAtOnce",
     [](ChordState&) {
         ::mkfifo("Resul.txt", 0666);
         // Opening a FIFO for writing without blocking fails with ENXIO when nobody reads it; a
         // blocking open would wait for a reader.
         ForSaver("Resul.txt");
         return Ready;
     },
     IoError + std::to_string(ENXIO), [] { return Describe({"Resul.txt"}); }, "Resul.txt: fifo"},
    {"FifoWithReaderGetsTheBytes",
     [](ChordState&) {
         ::mkfifo("Resul.txt", 0666);
         ForSaver("Resul.txt");
         // The reader is open before the save, however the two processes are
         // scheduled. A second, blocking open in the child could come after the
         // save has closed and would then wait for a writer that never comes;
         // poll on this one waits for the bytes and then for the writer to go.
         const int early = ::open("Resul.txt", O_RDONLY | O_NONBLOCK);
         Reader = ::fork();
         if (Reader == 0) {
             ::alarm(60); // a save that never writes here must not leave it waiting
             std::string content;
             char buffer[4096];
             for (;;) {
                 pollfd in{early, POLLIN, 0};
                 if (::poll(&in, 1, -1) < 0 && errno != EINTR) {
                     ::_exit(1);
                 }
                 const ssize_t got = ::read(early, buffer, sizeof buffer);
                 if (got > 0) {
                     content.append(buffer, static_cast<std::size_t>(got));
                 } else if (got == 0) {
                     // A read of 0 means no writer has the FIFO open. The poll before it keeps the
                     // reader from seeing that before the save has come.
                     break;
                 } else if (errno != EAGAIN && errno != EINTR) {
                     ::_exit(1);
                 }
             }
             // The bytes go to a file so that Describe can compare them with the expected content;
             // the look waits for this process first, so the file is complete.
             WriteFile("received.txt", content);
             ::_exit(0);
         }
         ::close(early);
         return Ready;
     },
     "saved",
     [] {
         ::waitpid(Reader, nullptr, 0);
         return Describe({"Resul.txt", "received.txt"});
     },
     "Resul.txt: fifo, received.txt: new"},
    {"FifoWhoseReaderNeverReads",
     [](ChordState&) {
         ::mkfifo("Resul.txt", 0666);
         ForSaver("Resul.txt");
         // A reader that holds the FIFO open, full, and never reads.
         Held = ::open("Resul.txt", O_RDWR | O_NONBLOCK);
         // Opened for both reading and writing, Held counts as a reader, so the save's open
         // succeeds and only its write finds no room. Draining must give back exactly these bytes.
         Remembered = std::string(Fill(Held), 'f');
         return Ready;
     },
     IoError + std::to_string(EAGAIN),
     [] {
         return Describe({"Resul.txt"}) +
                (Drain(Held) == Remembered ? ", only what was waiting" : ", the save's bytes got in");
     },
     "Resul.txt: fifo, only what was waiting"},
    {"StoppedTerminalThroughLink",
     [](ChordState&) {
         // A terminal whose output is stopped (as by Ctrl+S) takes no byte.
         Held = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
         // The terminal's other side can be opened only after it has been granted and unlocked.
         if (Held < 0 || ::grantpt(Held) != 0 || ::unlockpt(Held) != 0) {
             return std::string("no pseudo-terminal");
         }
         const std::string terminal = ::ptsname(Held);
         const int stopped = ::open(terminal.c_str(), O_RDWR | O_NOCTTY);
         if (stopped < 0 || ::tcflow(stopped, TCOOFF) != 0) {
             return std::string("cannot stop a terminal's output");
         }
         // Otherwise, under root, the ordinary user would be refused at the open and the stopped
         // output would never be reached.
         ForSaver(terminal);
         Link(terminal, "Resul.txt");
         return Ready;
     },
     IoError + std::to_string(EAGAIN),
     [] {
         return Describe({"Resul.txt"}) +
                (Drain(Held).empty() ? ", nothing came through" : ", bytes came through");
     },
     "Resul.txt: link, nothing came through"},
    {"RecordLockHeldTooLong",
     [](ChordState&) {
         Plant("Resul.txt");
         int ready[2];
         // The helper reports through this pipe once it has the lock; without that wait the save
         // could run first and succeed.
         if (::pipe(ready) != 0) {
             return std::string("pipe failed");
         }
         Reader = ::fork();
         if (Reader == 0) {
             ::alarm(60);
             const int fd = ::open("Resul.txt", O_RDWR);
             struct flock whole {};
             // A write lock conflicts with every other record lock, and a zero start and length
             // cover the whole file. Such a lock belongs to its process and is not inherited, so a
             // separate process has to stay alive to hold it.
             whole.l_type = F_WRLCK;
             whole.l_whence = SEEK_SET;
             (void)!::write(ready[1], fd >= 0 && ::fcntl(fd, F_SETLK, &whole) == 0 ? "y" : "n", 1);
             ::pause();
             ::_exit(0);
         }
         char locked = 'n';
         (void)!::read(ready[0], &locked, 1);
         return locked == 'y' ? Ready : std::string("cannot take a record lock");
     },
     IoError + std::to_string(EAGAIN),
     [] {
         ::kill(Reader, SIGKILL);
         ::waitpid(Reader, nullptr, 0);
         return Describe({"Resul.txt"});
     },
     "Resul.txt: old"},
    {"NewFileWithoutUnnamedFiles", [](ChordState&) { return WithoutUnnamedFiles(); }, "saved",
     [] { return Describe({"Resul.txt"}) + "; " + Entries("."); }, "Resul.txt: new; Resul.txt"},
    {"FileSizeLimitWithoutUnnamedFilesLeavesTheName",
     [](ChordState&) {
         if (std::string why = WithoutUnnamedFiles(); !why.empty()) {
             return why;
         }
         // Without unnamed files the save makes the name first and then hits the limit, so an
         // empty Resul.txt stays, unlike in the case above that leaves nothing.
         return LimitFileSize(64);
     },
     IoError + std::to_string(EFBIG), [] { return Describe({"Resul.txt"}); }, "Resul.txt: 0 other bytes"},
    {"DevNullThroughLink",
     [](ChordState&) {
         // Saving through the link must write to the device itself; replacing either name with a
         // regular file would change the words expected below.
         Link("/dev/null", "Resul.txt");
         return Ready;
     },
     "saved",
     [] {
         return Describe({"Resul.txt", "/dev/null"});
     },
     "Resul.txt: link, /dev/null: device"},
    {"DevFullThroughLink",
     [](ChordState&) {
         // Every write to /dev/full fails with ENOSPC, which tests the error path of a device
         // without a full disk.
         Link("/dev/full", "Resul.txt");
         return Ready;
     },
     IoError + std::to_string(ENOSPC),
     [] {
         return Describe({"Resul.txt", "/dev/full"});
     },
     "Resul.txt: link, /dev/full: device"},
    {"FolderInTheWay",
     [](ChordState&) {
         fs::create_directory("Resul.txt");
         return Ready;
     },
     IoError + std::to_string(EISDIR), [] { return Describe({"Resul.txt"}); }, "Resul.txt: folder"},
    {"ReadOnlyFileRefused",
     [](ChordState&) {
         // The folder is writable, so a replacement by rename would succeed; the save must still
         // respect the file's own mode.
         Plant("Resul.txt");
         ::chmod("Resul.txt", 0444);
         return Ready;
     },
     "File access denied", [] { return Describe({"Resul.txt"}); }, "Resul.txt: old"},
    {"UnwritableFolderRefused",
     [](ChordState&) {
         fs::create_directory("locked");
         LockedFolder("locked");
         fs::current_path("locked");
         return Ready;
     },
     "File access denied", [] { return Entries("."); }, "nothing"},
    {"NewFileInFolderThatCannotBeListed",
     [](ChordState&) {
         fs::create_directory("dropbox");
         ForSaver("dropbox");
         // Mode 0300 lets the user create and reach names but not list them, so the save cannot
         // depend on opening the folder for reading. The look asks for the known name for the same
         // reason.
         fs::permissions("dropbox", fs::perms::owner_write | fs::perms::owner_exec);
         fs::current_path("dropbox");
         return Ready;
     },
     "saved", [] { return Describe({"Resul.txt"}); }, "Resul.txt: new"},
    {"WritableFileInUnwritableFolder",
     [](ChordState&) {
         fs::create_directory("locked");
         // The reverse of the read-only case: the file may be written but no new name made, so
         // only writing in place can work.
         Plant("locked/Resul.txt");
         LockedFolder("locked");
         fs::current_path("locked");
         return Ready;
     },
     "saved", [] { return Describe({"Resul.txt"}); }, "Resul.txt: new"},
};

// Each test works in a fresh folder of its own, made the current directory.
class ResultFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in this string, which must therefore be writable
        // and afterwards holds the real path.
        std::string pattern = (fs::temp_directory_path() / "ladovik-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::permissions(folder_, fs::perms::all); // the ordinary user works here too
        previous_ = fs::current_path();
        fs::current_path(folder_);
        // A fixed mask makes the modes in the cases come out the same whatever mask the suite was
        // started with.
        previousMask_ = ::umask(022);
        // The tables come before splitting and transposing. Afterwards state_ holds the rows that
        // make AmDmEFile.
        FillChordTables(state_);
        SplitChordList(state_, "Am/Dm/E");
        ASSERT_EQ(TransposeAll(state_), TransposeResult::Success);
    }
    void TearDown() override {
        ::umask(previousMask_);
        fs::current_path(previous_);
        // Cases leave folders without write or read permission, which would stop remove_all for an
        // ordinary user. A folder is visited before the iterator goes into it, so its bits are
        // back in time; links are skipped so that nothing outside is changed.
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            if (entry.is_directory() && !entry.is_symlink()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
        }
        fs::remove_all(folder_);
    }

    // Child processes work on their own copy after the fork, so what a case does to the rows does
    // not reach this one.
    ChordState state_;
    fs::path folder_;
    fs::path previous_;
    mode_t previousMask_ = 022;
};

class SaveCaseTest : public ResultFileTest {
public:
    explicit SaveCaseTest(const SaveCase& saveCase) : case_(saveCase) {}

    void TestBody() override {
        // The scene and the look afterwards share one child, which may have its own mounts.
        const std::string report = InChild(false, [this] {
            if (std::string why = case_.arrange(state_); !why.empty()) {
                return "skip: " + why;
            }
            // The inner child gives up root while the outer one keeps it, so the look can inspect
            // what the saving user may not.
            const std::string outcome = InChild(true, [this] {
                ::alarm(60); // a save that hangs ends the child instead of the suite
                return SaveOutcome(state_);
            });
            return outcome + "\n" + case_.look();
        });
        // A skip has to be declared in the test's own process, so the reason travels back as text
        // with this prefix.
        if (report.starts_with("skip: ")) {
            GTEST_SKIP() << report.substr(6);
        }
        EXPECT_EQ(report, case_.outcome + "\n" + case_.seen);
    }

private:
    // Refers to an entry of SaveCases, which is constant and outlives the tests.
    const SaveCase& case_;
};

// Each case is a test of its own, named after it.
const bool SaveCasesRegistered = [] {
    for (const SaveCase& saveCase : SaveCases) {
        // The factory returns the fixture type because googletest takes the suite's fixture class
        // from it, and all tests of one suite must share that class.
        testing::RegisterTest("ResultFileSave", saveCase.name, nullptr, nullptr, __FILE__, __LINE__,
                              [&saveCase]() -> ResultFileTest* { return new SaveCaseTest(saveCase); });
    }
    // The value only gives the lambda a variable to initialize, which runs the registration before
    // main, when googletest still accepts new tests.
    return true;
}();

TEST_F(ResultFileTest, WritesHeaderSpaceAndTwelveRows) {
    SaveResults(state_);
    EXPECT_EQ(ReadFile("Resul.txt"), AmDmEFile);
    // Windows-1251 has one byte for each character, so this also counts the characters.
    EXPECT_EQ(Header.size(), 34u);
    EXPECT_EQ(ResultFileContent(state_), AmDmEFile);
    EXPECT_EQ(Entries("."), "Resul.txt");
}

TEST_F(ResultFileTest, OverwritesWholeFileEveryTime) {
    // 4096 bytes against the 159 of the result: if the save did not cut the file, a tail of x
    // would remain.
    WriteFile("Resul.txt", std::string(4096, 'x'));
    SaveResults(state_);
    SaveResults(state_);
    EXPECT_EQ(ReadFile("Resul.txt"), AmDmEFile);
}

TEST_F(ResultFileTest, SavesLastSuccessfulRowsAfterChordError) {
    SplitChordList(state_, "Am7");
    // The failed transposition leaves the result rows as they were, so the save still writes the
    // rows of Am/Dm/E from SetUp.
    ASSERT_EQ(TransposeAll(state_), TransposeResult::ChordError);
    SaveResults(state_);
    EXPECT_EQ(ReadFile("Resul.txt"), AmDmEFile);
}

// Two saves of different lengths at once, many times over: each must end
// with one content whole, never the head of one and the tail of the other.
TEST_F(ResultFileTest, SavesAtTheSameMomentEndWhole) {
    ChordState shorter = state_;
    SplitChordList(shorter, "C");
    ASSERT_EQ(TransposeAll(shorter), TransposeResult::Success);
    const std::string shorterFile = ResultFileContent(shorter);
    int mixed = 0;
    int failed = 0;
    for (int round = 0; round < 200; ++round) {
        WriteFile("Resul.txt", OldContent);
        // A starting gate: both children block reading it until the last write end is closed. Each
        // child closes its own copy, or it would keep itself waiting, and the parent's close then
        // wakes both together.
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        pid_t savers[2];
        for (int which = 0; which < 2; ++which) {
            savers[which] = ::fork();
            ASSERT_GE(savers[which], 0);
            if (savers[which] == 0) {
                ::close(start[1]);
                char go;
                (void)!::read(start[0], &go, 1); // returns when the parent lets both go
                ::_exit(SaveOutcome(which == 0 ? state_ : shorter) == "saved" ? 0 : 1);
            }
        }
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t saver : savers) {
            int status = 0;
            ::waitpid(saver, &status, 0);
            failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
        }
        const std::string content = ReadFile("Resul.txt");
        // Whichever save came last may win, but the file must equal one of the two contents from
        // end to end.
        mixed += content == AmDmEFile || content == shorterFile ? 0 : 1;
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(failed, 0);
}

TEST_F(ResultFileTest, ErrorTextNamesTheSystemError) {
    EXPECT_STREQ(InOutError(EACCES).what(), "File access denied");
    EXPECT_STREQ(InOutError(EPERM).what(), "File access denied");
    // Three system errors share the access text; any other is given by number, so ENOSPC, 28 on
    // Linux, reads "I/O error 28".
    EXPECT_STREQ(InOutError(EROFS).what(), "File access denied");
    EXPECT_STREQ(InOutError(ENOSPC).what(), ("I/O error " + std::to_string(ENOSPC)).c_str());
}

// A save that fails after it has created the name (here under a file-size
// limit) is held just after it took its lock, while a second save opens the
// same name and waits for that lock: the second save's rows must be there at
// the end. Without unnamed files the failing save leaves the name it made.
class RaceTest : public ResultFileTest, public testing::WithParamInterface<bool> {};

TEST_P(RaceTest, FailedSaveLeavesTheFileOfTheSaveBesideIt) {
    const bool unnamedFiles = GetParam();
    const std::string report = InChild(false, [this, unnamedFiles] {
        if (std::string why = CanTrace(); !why.empty()) {
            return "skip: " + why;
        }
        // Installed before either save starts, so both inherit the filter and run without unnamed
        // files.
        if (std::string why = unnamedFiles ? "" : WithoutUnnamedFiles(); !why.empty()) {
            return "skip: " + why;
        }
        const Child failing = Start(
            [this] {
                // Set inside the failing child alone, so the second save is not limited.
                const std::string why = LimitFileSize(64);
                return why.empty() ? SaveOutcome(state_) : why;
            },
            true);
        // Stops the first save when flock has returned 0, with the lock in its hands. A flock that
        // fails does not count and the child runs on.
        const bool held = HoldAt(failing.pid, SYS_flock, true);
        const Child succeeding = Start([this] { return SaveOutcome(state_); }, false);
        // Releasing the first save before the second has the file open would leave no race to
        // test. If the first was never held, there is nothing to wait for.
        if (held && !WaitUntilOpen(succeeding.pid, fs::current_path() / "Resul.txt", 1)) {
            return std::string("the second save never opened the file");
        }
        LetGo(failing.pid);
        const std::string failed = Finish(failing);
        const std::string succeeded = Finish(succeeding);
        return "failing: " + failed + ", succeeding: " + succeeded + ", " + Describe({"Resul.txt"});
    });
    if (report.starts_with("skip: ")) {
        GTEST_SKIP() << report.substr(6);
    }
    EXPECT_EQ(report, "failing: I/O error " + std::to_string(EFBIG) + ", succeeding: saved, Resul.txt: new");
}

INSTANTIATE_TEST_SUITE_P(Save, RaceTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "UnnamedFile" : "NamedFile";
                         });

// A save held just before it links its new file into place, while another
// save creates the name: the held save then writes into that file, whole.
TEST_F(ResultFileTest, NameThatAppearsMeanwhileIsWrittenInPlace) {
    ChordState other = state_;
    SplitChordList(other, "C");
    ASSERT_EQ(TransposeAll(other), TransposeResult::Success);
    const std::string report = InChild(false, [this, &other] {
        if (std::string why = CanTrace(); !why.empty()) {
            return "skip: " + why;
        }
        const Child late = Start([this] { return SaveOutcome(state_); }, true);
        // Stopped at the entry to linkat, the save has its content ready but no name for it yet.
        const bool held = HoldAt(late.pid, SYS_linkat, false);
        // The other save starts and ends completely while the late one stands still, so the name
        // surely exists when linkat runs.
        const std::string early = Finish(Start([&other] { return SaveOutcome(other); }, false));
        LetGo(late.pid);
        const std::string lateOutcome = Finish(late);
        const std::string left = Describe({"Resul.txt"}) + "; " + Entries(".");
        // The report names whether the hold took place; without that, a save that never called
        // linkat could pass unnoticed. The content must be the late save's, and the listing shows
        // no other file left.
        return std::string(held ? "held" : "never linked") + ", early: " + early + ", late: " + lateOutcome +
               ", " + left;
    });
    if (report.starts_with("skip: ")) {
        GTEST_SKIP() << report.substr(6);
    }
    EXPECT_EQ(report, "held, early: saved, late: saved, Resul.txt: new; Resul.txt");
}

// The reader of a full FIFO goes away while the save waits to write: the save
// fails with EPIPE and the process lives on, its signals as they were.
TEST_F(ResultFileTest, ReaderThatLeavesIsAnError) {
    const std::string report = InChild(false, [this] {
        ::mkfifo("Resul.txt", 0666);
        // The reader comes first, since a non-blocking open for writing fails while nobody reads.
        // The bytes from Fill stay in the FIFO after the writer closes, because the reader still
        // holds it open.
        const int reader = ::open("Resul.txt", O_RDONLY | O_NONBLOCK);
        const int writer = ::open("Resul.txt", O_WRONLY | O_NONBLOCK);
        Fill(writer);
        ::close(writer);
        std::thread leaving([reader] {
            // Two descriptors on the FIFO are the reader and the save's own. Only then is the
            // reader closed, so the save has already opened the FIFO and fails while writing, not
            // while opening.
            WaitUntilOpen(::getpid(), fs::current_path() / "Resul.txt", 2);
            ::close(reader);
        });
        // Runs in this very process, not in a further child, because the signal state checked
        // below is that of the thread that saved.
        const std::string outcome = SaveOutcome(state_);
        leaving.join();
        sigset_t pending;
        sigset_t mask;
        struct sigaction action {};
        ::sigpending(&pending);
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        ::sigaction(SIGPIPE, nullptr, &action);
        // Each trace of SIGPIPE adds words to the outcome, so the bare error text means it is not
        // pending, not blocked and still at its default action.
        return outcome + (sigismember(&pending, SIGPIPE) ? ", SIGPIPE pending" : "") +
               (sigismember(&mask, SIGPIPE) ? ", SIGPIPE blocked" : "") +
               (action.sa_handler == SIG_DFL ? "" : ", SIGPIPE disposition changed");
    });
    EXPECT_EQ(report, "I/O error " + std::to_string(EPIPE));
}

} // namespace
} // namespace ladovik
