// Opening, positions and writing. The reads are in HVFileReading.cpp.

#include <ZEDozeva/DataFile/HVFile.h>
#include <ZEDozeva/Support/HVPrint.h>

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

Stream Open(const std::string &name, HVFile::OpenType type)
{
    if (type == HVFile::OpenReadOnly)
        return Stream(std::fopen(name.c_str(), "rb"));
    if (type == HVFile::OpenExisting)
        return Stream(std::fopen(name.c_str(), "r+b"));
    unlink(name.c_str());
    return Stream(std::fopen(name.c_str(), "w+b"));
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

struct HVFileStorage {
    std::string name;
    Stream stream;
    bool readOnly = true;
    HVFile::Endian endian = HVFile::NativeEndian;
    long long length = -1;
};

HVFile::HVFile() : storage(std::make_shared<HVFileStorage>()) {}

HVFile::HVFile(const std::string &name, OpenType type) : HVFile(name, NativeEndian, type) {}

HVFile::HVFile(const std::string &name, Endian endian, OpenType type) : HVFile()
{
    *storage = {name, Open(name, type), type == OpenReadOnly, endian};
    if (!IsOpen())
        HVErrorMessage("HVFile(name,type)", "Could not open the file " + Quoted(name));
}

bool HVFile::CanOpen(const std::string &name, OpenType)
{
    return Open(name, OpenReadOnly) != nullptr;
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
        return false;
    HVErrorMessage(location, IsOpen() ? "Read only" : "No file");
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

long long HVFile::Length() const
{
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
