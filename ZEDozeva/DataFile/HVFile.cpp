// Opening, positions and writing. The reads are in HVFileReading.cpp.

#include <ZEDozeva/DataFile/HVFile.h>
#include <ZEDozeva/DataFile/HVFileCreation.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <optional>

#include <fcntl.h>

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

void Seek(const HVFile &file, long long offset, int origin, const char *location)
{
    if (file.IsOpen() && !file.RefusesInherited(location))
        fseeko(file.GetFILE(), offset, origin);
}

} // namespace

struct HVFileStorage {
    HVFileStorage() = default;
    HVFileStorage(const HVFileStorage &) = delete;
    HVFileStorage &operator=(const HVFileStorage &) = delete;
    ~HVFileStorage()
    {
        if (writing.Close() != 0)
            HVErrorMessage("~HVFile()", kDataNotWritten);
    }

    std::FILE *Get() const { return reading ? reading.get() : writing.Get(); }

    std::string name;
    /// For a read-only handle.
    Stream reading;
    /// For the others.
    WritingStream writing;
    bool readOnly = true;
    HVFile::Endian endian = HVFile::NativeEndian;
    long long length = -1;
    /// Nothing until the handle first writes.
    std::optional<WriteLock> lock;
};

namespace {

// A name read from a file may be that of a named pipe without a writer, whose opening would wait
// for one, or of a device, such as a terminal, which must not become the controlling terminal of a
// program that has none. Only a regular file is kept, and it is read as it would be otherwise.
// False for anything else; a file that cannot be opened is left to the caller. A stream that can
// write is listed with no fork between its opening and that, and nothing is reported meanwhile.
bool OpenRegular(HVFileStorage &storage)
{
    std::optional<ForkHold> hold;
    if (!storage.readOnly)
        hold.emplace();
    const int access = storage.readOnly ? O_RDONLY : O_RDWR;
    Descriptor opened(open(storage.name.c_str(), access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (opened.Get() < 0)
        return true;
    if (!IsRegular(opened.Get()))
        return false;
    if (!ClearNonBlocking(opened.Get()))
        return true;
    if (std::FILE *stream = StreamOf(opened, storage.readOnly ? "rb" : "r+b")) {
        if (hold)
            storage.writing.Take(stream, *hold);
        else
            storage.reading.reset(stream);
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
    } else {
        const Created created = CreateForWriting(name, "w+be", storage->writing);
        if (created.outcome == Creation::Refused) {
            ReportOtherWriter(location, name);
            return;
        }
        if (created.outcome == Creation::Made)
            storage->lock = created.lock;
    }
    if (!IsOpen())
        HVErrorMessage(location, "Could not open the file " + Quoted(name));
}

bool HVFile::CanOpen(const std::string &name, OpenType)
{
    return Descriptor(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)).Get() >= 0;
}

std::string HVFile::Name() const
{
    return storage->name;
}

std::FILE *HVFile::GetFILE() const
{
    return storage->Get();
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
    if (RefusesInherited("HVFile::Flush()"))
        return false;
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
    Seek(*this, position, SEEK_SET, "HVFile::SetPosition(position)");
}

void HVFile::MovePosition(long long distance) const
{
    if (distance != 0)
        Seek(*this, distance, SEEK_CUR, "HVFile::MovePosition(distance)");
}

void HVFile::MoveToEnd() const
{
    Seek(*this, 0, SEEK_END, "HVFile::MoveToEnd()");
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
