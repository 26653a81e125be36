// Opening, positions and writing. The reads are in HVFileReading.cpp.

#include <ZEDozeva/DataFile/HVFile.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace HVDetail;

namespace {

constexpr const char *kDataNotWritten = "Could not write the data to the file.";

struct CloseStream {
    void operator()(std::FILE *stream) const
    {
        if (std::fclose(stream) != 0)
            HVErrorMessage("~HVFile()", kDataNotWritten);
    }
};
using Stream = std::unique_ptr<std::FILE, CloseStream>;

/// A descriptor that is closed with the object.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    int Get() const { return descriptor; }
    int Release() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};

WriteLock Lock(int descriptor)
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

/// As `Lock`, but a file that is no longer the one of that name, since somebody has removed or
/// replaced it, is not taken: whatever went into it would be lost.
WriteLock LockNamed(const std::string &name, int descriptor)
{
    const WriteLock lock = Lock(descriptor);
    if (lock != WriteLock::Held || IsNamed(name, descriptor))
        return lock;
    flock(descriptor, LOCK_UN);
    return WriteLock::Replaced;
}

bool IsRegular(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// A file is opened without waiting, as a named pipe would have it wait for a writer; once it is
/// known to be a regular file, it is read and written as any other.
bool ClearNonBlocking(int descriptor)
{
    const int flags = fcntl(descriptor, F_GETFL);
    return flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

/// How often a creation starts again because another run changed the file of its name meanwhile.
constexpr int kCreationAttempts = 16;

/// A new, empty file in the folder of `name`, under a name of its own, which is set to `made`.
int CreateBeside(const std::string &name, std::string &made)
{
    static std::atomic<unsigned> count = 0;
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    for (int attempt = 0; attempt < kCreationAttempts; ++attempt) {
        made = folder + ".HVFile-" + std::to_string(getpid()) + '-' + std::to_string(count++);
        const int descriptor = open(made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

/// The stream of the descriptor, which it then owns; null if there can be none.
std::FILE *StreamOf(Descriptor &descriptor, const char *mode)
{
    std::FILE *stream = fdopen(descriptor.Get(), mode);
    if (stream)
        descriptor.Release();
    return stream;
}

LockedStream StreamOf(Descriptor &descriptor, const char *mode, WriteLock lock)
{
    std::FILE *stream = StreamOf(descriptor, mode);
    return stream ? LockedStream{stream, lock} : LockedStream{};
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

/// The old regular file, emptied, where this run holds its lock or the file system cannot lock:
/// no other writer then has it.
LockedStream Emptied(Descriptor &old, WriteLock lock, const char *mode)
{
    if (old.Get() < 0 || lock == WriteLock::Refused)
        return {};
    const int flags = fcntl(old.Get(), F_GETFL);
    if (flags == -1 || (flags & O_ACCMODE) != O_RDWR || !IsRegular(old.Get()) ||
        !ClearNonBlocking(old.Get()) || ftruncate(old.Get(), 0) != 0)
        return {};
    return StreamOf(old, mode, lock);
}

/// One try at creating the file; nothing if another run has changed the file of that name
/// meanwhile, so that the try has to start again.
///
/// Where there is no file yet, it is created only if it is still missing, and locked. Otherwise the
/// old file, if there is one behind the name, is locked, and a new one, made beside it and locked
/// too, takes its name only then: no other writer can hold a file that is replaced, and a writer's
/// file is never emptied. Old handles of the name find it replaced when they first lock. In a
/// folder where nothing can be made, the locked old file is emptied instead.
std::optional<LockedStream> TryCreating(const std::string &name, const char *mode)
{
    Descriptor old(OpenOld(name));
    struct stat link {};
    const bool isMissing = old.Get() < 0 && errno == ENOENT;
    if (isMissing && !(lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode))) {
        Descriptor created(open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (created.Get() < 0)
            return errno == EEXIST ? std::nullopt : std::optional(LockedStream{});
        const WriteLock lock = LockNamed(name, created.Get());
        if (lock == WriteLock::Replaced)
            return std::nullopt;
        if (lock == WriteLock::Refused)
            return LockedStream{nullptr, lock};
        return StreamOf(created, mode, lock);
    }

    WriteLock oldLock = WriteLock::Refused;
    if (old.Get() >= 0) {
        oldLock = LockNamed(name, old.Get());
        if (oldLock == WriteLock::Replaced ||
            (oldLock == WriteLock::Refused && !IsNamed(name, old.Get())))
            return std::nullopt;
        if (oldLock == WriteLock::Refused)
            return LockedStream{nullptr, oldLock};
    }
    std::string made;
    Descriptor created(CreateBeside(name, made));
    if (created.Get() < 0)
        return IsUnwritableFolder(errno) ? Emptied(old, oldLock, mode) : LockedStream{};
    const WriteLock lock = Lock(created.Get());
    if (std::rename(made.c_str(), name.c_str()) != 0) {
        unlink(made.c_str());
        return LockedStream{};
    }
    return StreamOf(created, mode, lock);
}

bool Put(const HVFile &file, const void *data, std::size_t bytes, const std::string &location,
         const char *message)
{
    if (file.CheckWriteErrorState(location))
        return false;
    if (bytes == 0 || std::fwrite(data, 1, bytes, file.GetFILE()) == bytes)
        return true;
    return Fail(location, message);
}

template <class T>
bool PutNumber(const HVFile &file, T value, const char *location = "HVFile::Write8ByteInt(value)")
{
    return Put(file, &value, sizeof value, location, "Could not write the number to the file.");
}

bool PutText(const HVFile &file, const char *text, std::size_t bytes, const char *location)
{
    return Put(file, text, bytes, location, "Could not write the string to the file.");
}

void Seek(const HVFile &file, long long offset, int origin)
{
    if (file.IsOpen())
        fseeko(file.GetFILE(), offset, origin);
}

} // namespace

namespace HVDetail {

WriteLock LockForWriting(const std::string &name, std::FILE *stream)
{
    return LockNamed(name, fileno(stream));
}

bool ReportRefusedLock(const std::string &location, const std::string &name, WriteLock lock)
{
    if (lock == WriteLock::Refused)
        HVErrorMessage(location, "Another handle is writing to the file " + Quoted(name) + '.');
    else if (lock == WriteLock::Replaced)
        HVErrorMessage(location, "The file " + Quoted(name) + " has been replaced.");
    else
        return false;
    return true;
}

LockedStream CreateForWriting(const std::string &name, const char *mode, WritingStream &writing)
{
    const ForkHold hold;
    for (int attempt = 0; attempt < kCreationAttempts; ++attempt)
        if (const std::optional<LockedStream> created = TryCreating(name, mode)) {
            writing.List(created->stream, hold);
            return *created;
        }
    return {nullptr, WriteLock::Refused};
}

} // namespace HVDetail

namespace {

/// How many forks lie between the process that the program started in and this one.
std::atomic<unsigned> forks = 0;

} // namespace

namespace HVDetail {

/// The streams of this process that the library writes, for a child that fork makes to give up.
///
/// The list is guarded by a spin lock, since the child has to let it go, and may then make only
/// calls that are safe in a signal handler. It is held from the prepare handler of fork to the
/// handlers of parent and child.
struct WritingStreams {
    std::atomic_flag busy;
    WritingStream *first = nullptr;

    // Never destroyed: streams may still close while the program exits.
    static WritingStreams &Get()
    {
        static auto &streams = *new WritingStreams;
        return streams;
    }

    // Never from within a hold: fork may be waiting for the hold with the handlers' lock taken.
    static void Register()
    {
        [[maybe_unused]] static const int registered = pthread_atfork(Hold, Release, GiveUp);
    }

    static void Hold()
    {
        while (Get().busy.test_and_set(std::memory_order_acquire))
            sched_yield();
    }
    static void Release() { Get().busy.clear(std::memory_order_release); }

    // Runs in the child.
    static void GiveUp()
    {
        forks.fetch_add(1, std::memory_order_relaxed);
        int sink = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (sink < 0)
            sink = open("/", O_RDONLY | O_CLOEXEC); // refuses every write
        for (const WritingStream *stream = Get().first; stream && sink >= 0; stream = stream->next)
            if (dup2(sink, stream->descriptor) >= 0)
                fcntl(stream->descriptor, F_SETFD, FD_CLOEXEC);
        if (sink >= 0)
            close(sink);
        Release();
    }
};

ForkHold::ForkHold()
{
    WritingStreams::Register();
    WritingStreams::Hold();
}

ForkHold::~ForkHold()
{
    WritingStreams::Release();
}

void WritingStream::List(std::FILE *stream, const ForkHold &)
{
    if (descriptor >= 0 || !stream)
        return;
    WritingStreams &streams = WritingStreams::Get();
    descriptor = fileno(stream);
    generation = forks.load(std::memory_order_relaxed);
    next = std::exchange(streams.first, this);
    if (next)
        next->previous = this;
}

int WritingStream::Close(std::FILE *stream)
{
    if (descriptor < 0)
        return std::fclose(stream);
    const ForkHold hold;
    Unlist(hold);
    return std::fclose(stream);
}

void WritingStream::Unlist(const ForkHold &)
{
    if (descriptor < 0)
        return;
    (previous ? previous->next : WritingStreams::Get().first) = next;
    if (next)
        next->previous = previous;
    descriptor = -1;
    previous = next = nullptr;
}

void WritingStream::Unlist()
{
    if (descriptor < 0)
        return;
    const ForkHold hold;
    Unlist(hold);
}

bool WritingStream::IsInherited() const
{
    return descriptor >= 0 && generation != forks.load(std::memory_order_relaxed);
}

} // namespace HVDetail

struct HVFileStorage {
    HVFileStorage() = default;
    HVFileStorage(const HVFileStorage &) = delete;
    HVFileStorage &operator=(const HVFileStorage &) = delete;
    ~HVFileStorage()
    {
        if (stream && writing.Close(stream.release()) != 0)
            HVErrorMessage("~HVFile()", kDataNotWritten);
    }

    std::string name;
    Stream stream;
    /// Closes the stream while it is listed.
    WritingStream writing;
    bool readOnly = true;
    HVFile::Endian endian = HVFile::NativeEndian;
    long long length = -1;
    /// Nothing until the handle first writes.
    std::optional<WriteLock> lock;
};

namespace {

// A name read from a file may be that of a named pipe without a writer, whose opening would wait
// for one, or of a device. Only a regular file is kept, and it is read as it would be otherwise.
// False for anything else; a file that cannot be opened is left to the caller. A stream that can
// write is listed with no fork between its opening and that, and nothing is reported meanwhile.
bool OpenRegular(HVFileStorage &storage)
{
    std::optional<ForkHold> hold;
    if (!storage.readOnly)
        hold.emplace();
    const int access = storage.readOnly ? O_RDONLY : O_RDWR;
    Descriptor opened(open(storage.name.c_str(), access | O_CLOEXEC | O_NONBLOCK));
    if (opened.Get() < 0)
        return true;
    if (!IsRegular(opened.Get()))
        return false;
    if (!ClearNonBlocking(opened.Get()))
        return true;
    if (std::FILE *stream = StreamOf(opened, storage.readOnly ? "rb" : "r+b")) {
        storage.stream.reset(stream);
        if (hold)
            storage.writing.List(stream, *hold);
    }
    return true;
}

} // namespace

HVFile::HVFile() : storage(std::make_shared<HVFileStorage>()) {}

HVFile::HVFile(const std::string &name, OpenType type) : HVFile(name, NativeEndian, type) {}

// Every stream is opened close-on-exec ("e"): a program that the caller starts must not keep the
// file open, and with it the lock of a writer that has gone.
HVFile::HVFile(const std::string &name, Endian endian, OpenType type) : HVFile()
{
    const char *location = "HVFile(name,type)";
    storage->name = name;
    storage->readOnly = type == OpenReadOnly;
    storage->endian = endian;
    if (type == OpenReadOnly || type == OpenExisting) {
        if (!OpenRegular(*storage)) {
            HVErrorMessage(location, "The file " + Quoted(name) + " is not a regular file.");
            return;
        }
    } else if (const LockedStream created = CreateForWriting(name, "w+be", storage->writing);
               ReportRefusedLock(location, name, created.lock)) {
        return;
    } else {
        storage->stream.reset(created.stream);
        storage->lock = created.lock;
    }
    if (!IsOpen())
        HVErrorMessage(location, "Could not open the file " + Quoted(name));
}

bool HVFile::CanOpen(const std::string &name, OpenType)
{
    return Descriptor(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)).Get() >= 0;
}

std::string HVFile::Name() const
{
    return storage->name;
}

std::FILE *HVFile::GetFILE() const
{
    return storage->stream.get();
}

bool HVFile::IsReadOnly() const
{
    return storage->readOnly;
}

HVFile::Endian HVFile::EndianType() const
{
    return storage->endian;
}

void HVFile::pinfo() const
{
    PrintLine("File = ", Name(), IsReadOnly() ? " [read only]" : "");
}

bool HVFile::CheckWriteErrorState(const std::string &location) const
{
    if (IsOpen() && !IsReadOnly())
        return !TakeWriteLock(location);
    HVErrorMessage(location, IsOpen() ? "Read only" : "No file");
    return true;
}

bool HVFile::TakeWriteLock(const std::string &location) const
{
    if (RefusesInherited(location))
        return false;
    if (!IsOpen() || storage->lock)
        return true;
    const WriteLock lock = LockForWriting(Name(), GetFILE());
    if (ReportRefusedLock(location, Name(), lock))
        return false;
    storage->lock = lock;
    return true;
}

bool HVFile::HoldsWriteLock() const
{
    return storage->lock == WriteLock::Held && !IsInherited();
}

bool HVFile::IsInherited() const
{
    return storage->writing.IsInherited();
}

bool HVFile::RefusesInherited(const std::string &location) const
{
    if (!IsInherited())
        return false;
    HVErrorMessage(location, "The handle on the file " + Quoted(Name()) +
                                 " was opened by the parent process.");
    return true;
}

bool HVFile::WriteArray(const void *data, std::size_t bytes, const char *family) const
{
    return Put(*this, data, bytes, std::string("HVFile::WriteBinary(HV") + family + "Array)",
               "Could not write the array to the file.");
}

bool HVFile::WriteRaw(const char *data, int length) const
{
    const char *location = "HVFile::WriteRaw(ptr,length)";
    if (CheckWriteErrorState("HVFile::WriteRaw(value)"))
        return false;
    if (length >= 0)
        return Put(*this, data, length, location, kDataNotWritten);
    return Fail(location, kDataNotWritten);
}

bool HVFile::Write1ByteInt(char value) const
{
    return PutNumber(*this, value);
}

bool HVFile::Write2ByteInt(short value) const
{
    return PutNumber(*this, value);
}

bool HVFile::Write4ByteInt(int value) const
{
    return PutNumber(*this, value);
}

bool HVFile::Write8ByteInt(long long value) const
{
    return PutNumber<std::int64_t>(*this, value);
}

bool HVFile::WriteUnsignedShort(unsigned short value) const
{
    return PutNumber(*this, value, "HVFile::WriteUnsignedShort(value)");
}

bool HVFile::WriteString(const std::string &text) const
{
    return PutText(*this, text.data(), text.size(), "HVFile::WriteString(string)");
}

bool HVFile::WriteStringWithZero(const std::string &text) const
{
    return PutText(*this, text.c_str(), text.size() + 1, "HVFile::WriteStringWithZero(string)");
}

bool HVFile::Flush() const
{
    if (!IsOpen() || IsReadOnly() || std::fflush(GetFILE()) == 0)
        return true;
    return Fail("HVFile::Flush()", kDataNotWritten);
}

long long HVFile::Position() const
{
    if (RefusesInherited("HVFile::Position()"))
        return 0;
    return IsOpen() ? ftello(GetFILE()) : 0;
}

void HVFile::SetPosition(long long position) const
{
    Seek(*this, position, SEEK_SET);
}

void HVFile::MovePosition(long long distance) const
{
    if (distance != 0)
        Seek(*this, distance, SEEK_CUR);
}

void HVFile::MoveToEnd() const
{
    Seek(*this, 0, SEEK_END);
}

// A child's descriptor is not the file, so nothing measured there is kept.
long long HVFile::Length() const
{
    if (RefusesInherited("HVFile::Length()"))
        return 0;
    if (storage->length < 0) {
        const long long position = Position();
        MoveToEnd();
        storage->length = Position();
        SetPosition(position);
    }
    return storage->length;
}

bool HVFile::AtEndOfFile() const
{
    return !IsOpen() || std::feof(GetFILE()) != 0;
}
