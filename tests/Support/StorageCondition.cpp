/*
 * Runs a piece of a test while a folder refuses writes, by one of two routes. By mounts, a fresh
 * thread takes its own mount namespace, covers the folder with a read-only bind or a filled tmpfs
 * and then calls the body. By injection, a wrapping VFS becomes SQLite's default, and its
 * callbacks ask one shared record, g_injection, whether to refuse a call or pass it to the real
 * VFS. Impose and Lift switch either route while the body runs. Since the record is global, two
 * injected runs must not overlap.
 */
#include "Support/StorageCondition.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

namespace TestSupport {

namespace {

using Kind = StorageCondition::Kind;

// --- Injection: a VFS in front of SQLite's own that fails the calls on files under a folder ---

struct Injection {
    sqlite3_vfs* real = nullptr;
    std::string folder;
    Kind kind = Kind::ReadOnly;
    bool armed = false;
    // The errno value of the last refusal, kept until GetLastError hands it out once; 0 means that
    // no refusal is waiting.
    int lastError = 0;
};
Injection g_injection;

// SQLite's own file comes right after ours.
struct InjectedFile {
    // Must stay the first member: SQLite knows the file only by this address, and Injected casts
    // it back.
    sqlite3_file base;
    bool watched;
    // The bytes behind this struct belong to the real VFS's file; InjectedVfs asks for that room
    // through szOsFile.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

InjectedFile* Injected(sqlite3_file* file) {
    return reinterpret_cast<InjectedFile*>(file);
}

bool Watched(const char* name) {
    // SQLite opens temporary files with a null name; those are not watched. The prefix is compared
    // as text: with the folder "/t/a/", "/t/a/s.db-wal" matches and "/t/ab/s.db" does not.
    return name && std::string_view(name).starts_with(g_injection.folder);
}

// What the condition answers to a call that would write; SQLITE_OK when it lets it through.
int Refusal(bool watched, int readOnlyResult, int fullResult) {
    if (!watched || !g_injection.armed)
        return SQLITE_OK;
    const bool readOnly = g_injection.kind == Kind::ReadOnly;
    const int result = readOnly ? readOnlyResult : fullResult;
    // SQLITE_OK for this kind means the call may go on, so a full disk still truncates, and no
    // error is recorded.
    if (result != SQLITE_OK)
        errno = g_injection.lastError = readOnly ? EROFS : ENOSPC;
    return result;
}

// A call on a file passed to SQLite's own file, or first refused where it would write.
template <class Method> struct FileCall;
template <class Result, class... Args> struct FileCall<Result (*)(sqlite3_file*, Args...)> {
    template <Result (*sqlite3_io_methods::*method)(sqlite3_file*, Args...)>
    static Result Through(sqlite3_file* file, Args... args) {
        sqlite3_file* real = Injected(file)->Real();
        return (real->pMethods->*method)(real, args...);
    }
    template <Result (*sqlite3_io_methods::*method)(sqlite3_file*, Args...), int readOnlyResult,
              int fullResult>
    static Result Refused(sqlite3_file* file, Args... args) {
        if (int refused = Refusal(Injected(file)->watched, readOnlyResult, fullResult))
            return refused;
        return Through<method>(file, args...);
    }
};

// A call on the VFS passed to SQLite's own.
template <class Method> struct VfsCall;
template <class Result, class... Args> struct VfsCall<Result (*)(sqlite3_vfs*, Args...)> {
    template <Result (*sqlite3_vfs::*method)(sqlite3_vfs*, Args...)>
    static Result Through(sqlite3_vfs*, Args... args) {
        // The real VFS must get its own pointer, not the wrapper's, because it may keep its own
        // data behind it.
        return (g_injection.real->*method)(g_injection.real, args...);
    }
};

using Io = sqlite3_io_methods;
using Vfs = sqlite3_vfs;

// The index of the write-ahead log (-shm) is made in xShmMap, not through xOpen: in a read-only
// folder it cannot be made, and on a full disk it cannot grow.
const sqlite3_io_methods g_methods = {
    2,
    FileCall<decltype(Io::xClose)>::Through<&Io::xClose>,
    FileCall<decltype(Io::xRead)>::Through<&Io::xRead>,
    FileCall<decltype(Io::xWrite)>::Refused<&Io::xWrite, SQLITE_IOERR_WRITE, SQLITE_FULL>,
    FileCall<decltype(Io::xTruncate)>::Refused<&Io::xTruncate, SQLITE_IOERR_TRUNCATE, SQLITE_OK>,
    FileCall<decltype(Io::xSync)>::Through<&Io::xSync>,
    FileCall<decltype(Io::xFileSize)>::Through<&Io::xFileSize>,
    FileCall<decltype(Io::xLock)>::Through<&Io::xLock>,
    FileCall<decltype(Io::xUnlock)>::Through<&Io::xUnlock>,
    FileCall<decltype(Io::xCheckReservedLock)>::Through<&Io::xCheckReservedLock>,
    FileCall<decltype(Io::xFileControl)>::Through<&Io::xFileControl>,
    FileCall<decltype(Io::xSectorSize)>::Through<&Io::xSectorSize>,
    FileCall<decltype(Io::xDeviceCharacteristics)>::Through<&Io::xDeviceCharacteristics>,
    FileCall<decltype(Io::xShmMap)>::Refused<&Io::xShmMap, SQLITE_CANTOPEN, SQLITE_IOERR_SHMSIZE>,
    FileCall<decltype(Io::xShmLock)>::Through<&Io::xShmLock>,
    FileCall<decltype(Io::xShmBarrier)>::Through<&Io::xShmBarrier>,
    FileCall<decltype(Io::xShmUnmap)>::Through<&Io::xShmUnmap>,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* injected = Injected(file);
    // Null tells SQLite not to call xClose, so the early return and a failed open leave it so.
    injected->base.pMethods = nullptr;
    injected->watched = Watched(name);
    if (injected->watched && g_injection.armed && g_injection.kind == Kind::ReadOnly &&
        (flags & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))) {
        // A file that is there opens read-only, as SQLite opens it in a read-only folder; a
        // new one cannot be made.
        std::error_code error;
        // Only an existing main database goes on; a journal, a log or a new database gets
        // SQLITE_CANTOPEN. The error_code overload keeps exists from throwing through SQLite's C
        // frames.
        if (!(flags & SQLITE_OPEN_MAIN_DB) || !std::filesystem::exists(name, error))
            return Refusal(true, SQLITE_CANTOPEN, SQLITE_CANTOPEN);
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int result =
        g_injection.real->xOpen(g_injection.real, name, injected->Real(), flags, outFlags);
    if (result == SQLITE_OK && injected->Real()->pMethods)
        injected->base.pMethods = &g_methods;
    return result;
}
int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    if (int refused = Refusal(Watched(name), SQLITE_IOERR_DELETE, SQLITE_OK))
        return refused;
    return g_injection.real->xDelete(g_injection.real, name, syncFolder);
}
// The error behind the last failure: the injected one where the condition refused the call.
int GetLastError(sqlite3_vfs*, int size, char* message) {
    // Cleared on reading, so that a later failure of the real VFS is not reported as the injected
    // one.
    if (g_injection.lastError != 0)
        return std::exchange(g_injection.lastError, 0);
    return g_injection.real->xGetLastError(g_injection.real, size, message);
}
// Makes the injecting VFS SQLite's default while alive.
class InjectedVfs {
public:
    InjectedVfs(Kind kind, const std::filesystem::path& folder) {
        // Must come before the registration below, or the wrapper would find itself and call
        // itself without end.
        g_injection.real = sqlite3_vfs_find(nullptr);
        // Joining with an empty name adds the closing separator that Watched relies on: "/t/a"
        // becomes "/t/a/".
        g_injection.folder = (folder / "").string();
        g_injection.kind = kind;
        g_injection.armed = true;
        g_injection.lastError = 0;
        // szOsFile is the sum of both files, so SQLite's one allocation holds ours and the real
        // one behind it.
        m_vfs = {2,
                 int(sizeof(InjectedFile)) + g_injection.real->szOsFile,
                 g_injection.real->mxPathname,
                 nullptr,
                 "quillory-injected-errors",
                 nullptr,
                 Open,
                 Delete,
                 VfsCall<decltype(Vfs::xAccess)>::Through<&Vfs::xAccess>,
                 VfsCall<decltype(Vfs::xFullPathname)>::Through<&Vfs::xFullPathname>,
                 VfsCall<decltype(Vfs::xDlOpen)>::Through<&Vfs::xDlOpen>,
                 VfsCall<decltype(Vfs::xDlError)>::Through<&Vfs::xDlError>,
                 VfsCall<decltype(Vfs::xDlSym)>::Through<&Vfs::xDlSym>,
                 VfsCall<decltype(Vfs::xDlClose)>::Through<&Vfs::xDlClose>,
                 VfsCall<decltype(Vfs::xRandomness)>::Through<&Vfs::xRandomness>,
                 VfsCall<decltype(Vfs::xSleep)>::Through<&Vfs::xSleep>,
                 VfsCall<decltype(Vfs::xCurrentTime)>::Through<&Vfs::xCurrentTime>,
                 GetLastError,
                 VfsCall<decltype(Vfs::xCurrentTimeInt64)>::Through<&Vfs::xCurrentTimeInt64>,
                 nullptr,
                 nullptr,
                 nullptr};
        sqlite3_vfs_register(&m_vfs, 1);
    }
    // A connection keeps a pointer to the VFS it was opened with, so the body has to close its
    // databases before this runs.
    ~InjectedVfs() {
        sqlite3_vfs_unregister(&m_vfs);
        g_injection.armed = false;
    }
    InjectedVfs(const InjectedVfs&) = delete;
    InjectedVfs& operator=(const InjectedVfs&) = delete;

private:
    sqlite3_vfs m_vfs{};
};

// --- Mounts ---

bool OwnMountNamespace() {
    // Mounts made from here on stay in this thread's namespace, and go with it.
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

std::string ErrorText() {
    return std::strerror(errno);
}

std::map<std::filesystem::path, std::string> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[std::filesystem::relative(entry.path(), folder)] = bytes.str();
    }
    return files;
}

// The tested folder must hold no file of this name: Impose appends to it and Lift deletes it.
constexpr const char* k_filler = "filler";

} // namespace

StorageCondition::StorageCondition(Kind kind, Means means, std::filesystem::path folder)
    : m_kind(kind), m_means(means), m_folder(std::move(folder)) {}

bool StorageCondition::MountsAvailable() {
    static const bool available = [] {
        bool own = false;
        // unshare changes the calling thread only, so the trial runs on a thread that ends at once
        // and the caller keeps its namespace.
        std::thread([&] { own = OwnMountNamespace(); }).join();
        return own;
    }();
    return available;
}

void StorageCondition::Run(Kind kind, Means means, const std::filesystem::path& folder,
                           const std::function<void(StorageCondition&)>& body) {
    std::filesystem::create_directories(folder);
    StorageCondition condition(kind, means, folder);
    if (means == Means::Injection) {
        InjectedVfs injected(kind, folder);
        body(condition);
        return;
    }
    std::thread([&] {
        if (!OwnMountNamespace()) {
            ADD_FAILURE() << "no mount namespace: " << ErrorText();
            return;
        }
        condition.Mount();
        // A failed ASSERT in Mount returns from Mount only, so the body must be held back here.
        if (!::testing::Test::HasFatalFailure())
            body(condition);
    }).join();
}

void StorageCondition::Mount() {
    const char* folder = m_folder.c_str();
    if (m_kind == Kind::ReadOnly) {
        // Gives the folder a mount of its own, so the read-only flag set in Impose does not touch
        // the file system around it.
        ASSERT_EQ(mount(folder, folder, nullptr, MS_BIND, nullptr), 0) << ErrorText();
    } else {
        // Read before the tmpfs is mounted, because from then on it hides the folder's own files.
        // What the body writes to the copies is lost with the namespace.
        const auto files = FilesUnder(m_folder);
        ASSERT_EQ(mount("tmpfs", folder, "tmpfs", 0, "size=1m,mode=0755"), 0) << ErrorText();
        for (const auto& [name, bytes] : files) {
            std::filesystem::create_directories((m_folder / name).parent_path());
            std::ofstream(m_folder / name, std::ios::binary) << bytes;
        }
    }
    Impose();
}

void StorageCondition::Impose() {
    if (m_means == Means::Injection) {
        g_injection.armed = true;
        return;
    }
    if (m_kind == Kind::ReadOnly) {
        // The kernel refuses this step while a file under the mount is open for writing, so bring
        // the condition back only after such files are closed.
        ASSERT_EQ(
            mount(nullptr, m_folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << ErrorText();
        return;
    }
    const int filler = open((m_folder / k_filler).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(filler, 0) << ErrorText();
    const std::string block(4096, '\0');
    // Each write takes 4096 bytes, so the 1 MB tmpfs accepts 256 at most, fewer with files in it,
    // until write fails with ENOSPC.
    while (write(filler, block.data(), block.size()) == ssize_t(block.size())) {
    }
    // Saved before close, which may change errno; the check follows close so that a failure leaks
    // no descriptor.
    const int error = errno;
    close(filler);
    ASSERT_EQ(error, ENOSPC) << "the disk should be full";
}

// A database opened read-only during the condition stays so until it is opened again; lifting only
// affects later calls and opens.
void StorageCondition::Lift() {
    if (m_means == Means::Injection) {
        g_injection.armed = false;
        return;
    }
    if (m_kind == Kind::ReadOnly)
        ASSERT_EQ(mount(nullptr, m_folder.c_str(), nullptr, MS_BIND | MS_REMOUNT, nullptr), 0)
            << ErrorText();
    else
        std::filesystem::remove(m_folder / k_filler);
}

const char* StorageCondition::Name(Kind kind) {
    return kind == Kind::ReadOnly ? "ReadOnlyFolder" : "FullDisk";
}

const char* StorageCondition::Name(Means means) {
    return means == Means::Mount ? "Mounted" : "Injected";
}

} // namespace TestSupport
