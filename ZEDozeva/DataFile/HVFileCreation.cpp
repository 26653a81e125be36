#include <ZEDozeva/DataFile/HVFileCreation.h>
#include <ZEDozeva/DataFile/HVTableOfContents.h>
#include <ZEDozeva/Support/HVError.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace HVDetail;

namespace {

WriteLock LockOpenFile(int descriptor)
{
    int result = 0;
    do
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return WriteLock::Held;
    return errno == EWOULDBLOCK ? WriteLock::Refused : WriteLock::Unsupported;
}

bool IsSameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// Whether `name` still refers to the open file.
bool IsNamed(const std::string &name, int descriptor)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(name.c_str(), &named) == 0 &&
           IsSameFile(opened, named);
}

/// `lock`, just taken on the descriptor, unless the file is no longer the one of that name, since
/// somebody has removed or replaced it: whatever went into it would be lost, so it is let go.
WriteLock IfNamed(const std::string &name, int descriptor, WriteLock lock)
{
    if (lock != WriteLock::Held || IsNamed(name, descriptor))
        return lock;
    flock(descriptor, LOCK_UN);
    return WriteLock::Replaced;
}

WriteLock LockNamed(const std::string &name, Descriptor &descriptor)
{
    return IfNamed(name, descriptor.Get(), descriptor.Lock());
}

/// How often a creation starts again because another run changed the file of its name meanwhile.
constexpr int kCreationAttempts = 16;

/// The folder is opened only to name files in it, which needs no right to read it where the system
/// has a way to say so.
#ifdef O_PATH
constexpr int kFolderAccess = O_PATH;
#else
constexpr int kFolderAccess = O_RDONLY;
#endif

/// The folder of a name, opened.
int OpenFolderOf(const std::string &name)
{
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : name.substr(0, slash);
    return open(folder.c_str(), kFolderAccess | O_DIRECTORY | O_CLOEXEC);
}

/// The name's folder and its last part: names in the folder are taken relative to it, so that
/// they need not fit into one path together with the folder.
struct Place {
    explicit Place(const std::string &name)
        : folder(OpenFolderOf(name)), folderError(errno), base(name.substr(name.rfind('/') + 1)),
          hidden(HiddenNameOf(base))
    {}

    Descriptor folder;
    /// Why the folder could not be opened.
    int folderError;
    std::string base;
    std::string hidden;
};

/// Whether the hidden name still refers to the open file.
bool IsHidden(const Place &place, int descriptor)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 &&
           fstatat(place.folder.Get(), place.hidden.c_str(), &named, 0) == 0 &&
           IsSameFile(opened, named);
}

/// A hidden file that is there already belongs to a run that is making it, and holds its lock, or
/// was left by one that was killed, and then nobody holds it: it is removed, under its lock, so
/// that no other run can have removed it and made its own meanwhile. Where the file system cannot
/// lock, nobody can tell, and it is removed all the same. One that this run cannot open, as
/// another user's or a symbolic link, is removed only where `holdsName` says that this run holds
/// the lock of the file of the name, or that nobody can lock, since a run makes one only while it
/// holds that lock. Gives 0 where the creation may start again, why the folder would not let it be
/// removed, or `EEXIST` where it has to stay.
int RemoveLeftover(const Place &place, bool holdsName)
{
    Descriptor left(openat(place.folder.Get(), place.hidden.c_str(),
                           O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    if (left.Get() < 0 && errno == ENOENT)
        return 0;
    if (left.Get() < 0 && !holdsName)
        return EEXIST;
    if (left.Get() >= 0 && (left.Lock() == WriteLock::Refused || !IsHidden(place, left.Get())))
        return 0;
    return unlinkat(place.folder.Get(), place.hidden.c_str(), 0) == 0 ? 0 : errno;
}

/// The old file behind `name`, for writing where it may be, else for reading.
int OpenOld(const std::string &name)
{
    const int descriptor = open(name.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor >= 0 || errno == ENOENT)
        return descriptor;
    return open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

/// Whether nothing may be made in the folder, which leaves the old file to be emptied in place.
bool IsUnwritableFolder(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

/// One try at creating the file: its descriptor and lock where it is `Made`.
struct Attempt {
    Attempt(Creation outcome = Creation::Failed) : outcome(outcome) {}
    Attempt(Descriptor &&made, WriteLock lock)
        : outcome(Creation::Made), descriptor(std::move(made)), lock(lock)
    {}

    Creation outcome;
    Descriptor descriptor;
    WriteLock lock = WriteLock::Unsupported;
};

/// The old regular file, emptied, where this run holds its lock or the file system cannot lock:
/// no other writer then has it.
Attempt Emptied(Descriptor &old, WriteLock lock)
{
    if (old.Get() < 0 || lock == WriteLock::Refused)
        return {};
    const int flags = fcntl(old.Get(), F_GETFL);
    if (flags == -1 || (flags & O_ACCMODE) != O_RDWR || !IsRegular(old.Get()) ||
        !ClearNonBlocking(old.Get()) || ftruncate(old.Get(), 0) != 0)
        return {};
    return {std::move(old), lock};
}

/// Where there is no file yet, it is created only if it is still missing, and locked. Otherwise the
/// old file, if there is one behind the name, is locked, and a new one, made beside it under its
/// hidden name and locked too, takes its name only then: no other writer can hold a file that is
/// replaced, and a writer's file is never emptied. Old handles of the name find it replaced when
/// they first lock. Only the run that holds the old file's lock makes the hidden file, so runs
/// that create one name meet there only where nobody can lock it. In a folder where nothing can be
/// made, the locked old file is emptied instead.
Attempt TryCreating(const std::string &name)
{
    Descriptor old(OpenOld(name));
    struct stat link {};
    const bool isMissing = old.Get() < 0 && errno == ENOENT;
    if (isMissing && !(lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode))) {
        Descriptor created(
            open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
        if (created.Get() < 0)
            return errno == EEXIST ? Creation::Again : Creation::Failed;
        const WriteLock lock = LockNamed(name, created);
        if (lock == WriteLock::Replaced)
            return Creation::Again;
        if (lock == WriteLock::Refused)
            return Creation::Refused;
        // What a run killed while it created over an earlier file of the name may have left.
        RemoveLeftover(Place(name), false);
        return {std::move(created), lock};
    }

    WriteLock oldLock = WriteLock::Refused;
    if (old.Get() >= 0) {
        oldLock = LockNamed(name, old);
        if (oldLock == WriteLock::Replaced ||
            (oldLock == WriteLock::Refused && !IsNamed(name, old.Get())))
            return Creation::Again;
        if (oldLock == WriteLock::Refused)
            return Creation::Refused;
    }
    const Place place(name);
    if (place.folder.Get() < 0)
        return IsUnwritableFolder(place.folderError) ? Emptied(old, oldLock) : Creation::Failed;
    Descriptor created(openat(place.folder.Get(), place.hidden.c_str(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (created.Get() < 0) {
        const int error =
            errno == EEXIST ? RemoveLeftover(place, oldLock != WriteLock::Refused) : errno;
        if (error == 0)
            return Creation::Again;
        return IsUnwritableFolder(error) ? Emptied(old, oldLock) : Creation::Failed;
    }
    // Another run may have taken it for a leftover before it was locked.
    const WriteLock lock = created.Lock();
    if (lock == WriteLock::Refused || !IsHidden(place, created.Get()))
        return Creation::Again;
    if (renameat(place.folder.Get(), place.hidden.c_str(), place.folder.Get(),
                 place.base.c_str()) != 0) {
        if (!IsHidden(place, created.Get()))
            return Creation::Again;
        unlinkat(place.folder.Get(), place.hidden.c_str(), 0);
        return Creation::Failed;
    }
    return {std::move(created), lock};
}

} // namespace

namespace HVDetail {

Descriptor::~Descriptor()
{
    if (descriptor < 0)
        return;
    if (isLocked)
        flock(descriptor, LOCK_UN);
    close(descriptor);
}

int Descriptor::Release()
{
    isLocked = false;
    return std::exchange(descriptor, -1);
}

WriteLock Descriptor::Lock()
{
    const WriteLock lock = LockOpenFile(descriptor);
    isLocked = isLocked || lock == WriteLock::Held;
    return lock;
}

std::string HiddenNameOf(const std::string &base)
{
    // Any fixed key will do: it only spreads the names.
    constexpr NameHashKey kKey{0x48564669'6c652d31, 0x6869'6464656e21};
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(KeyedHash(kKey, base)));
    return ".HVFile-" + std::string(digits);
}

bool IsRegular(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

bool ClearNonBlocking(int descriptor)
{
    const int flags = fcntl(descriptor, F_GETFL);
    return flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

std::FILE *StreamOf(Descriptor &descriptor, const char *mode)
{
    std::FILE *stream = fdopen(descriptor.Get(), mode);
    if (stream)
        descriptor.Release();
    return stream;
}

WriteLock LockForWriting(const std::string &name, std::FILE *stream)
{
    const int descriptor = fileno(stream);
    return IfNamed(name, descriptor, LockOpenFile(descriptor));
}

void ReportOtherWriter(const std::string &location, const std::string &name)
{
    HVErrorMessage(location, "Another handle is writing to the file " + Quoted(name) + '.');
}

bool ReportRefusedLock(const std::string &location, const std::string &name, WriteLock lock)
{
    if (lock == WriteLock::Refused)
        ReportOtherWriter(location, name);
    else if (lock == WriteLock::Replaced)
        HVErrorMessage(location, "The file " + Quoted(name) + " has been replaced.");
    else
        return false;
    return true;
}

Created CreateForWriting(const std::string &name, const char *mode, WritingStream &stream)
{
    const ForkHold hold;
    for (int attempt = 0; attempt < kCreationAttempts; ++attempt) {
        Attempt attempted = TryCreating(name);
        if (attempted.outcome == Creation::Again)
            continue;
        if (attempted.outcome != Creation::Made)
            return {attempted.outcome};
        std::FILE *opened = StreamOf(attempted.descriptor, mode);
        if (!opened)
            return {};
        stream.Take(opened, hold);
        return {Creation::Made, attempted.lock};
    }
    return {Creation::Refused};
}

} // namespace HVDetail
