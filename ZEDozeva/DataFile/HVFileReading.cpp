/*
 * Reads bytes, numbers and text from the stream that all copies of a handle share, so each read
 * moves the position for every copy. Binary reads end in `Get`, which takes an exact count or
 * fails, while text reads go through `ScanNumber` or `TakeUntil`, which work byte by byte and put
 * back what they do not use. A missing stream or a handle inherited through fork is checked for
 * before the stream is touched.
 */
#include <ZEDozeva/DataFile/HVFile.h>
#include <ZEDozeva/Support/HVAllocation.h>

#include <cmath>

using namespace HVDetail;

namespace {

constexpr const char *kTooFewValues = "Could not read the required number of values from the file";

// `IsOpen` alone is not enough: in a forked child `GetFILE` still gives a stream, one that leads
// nowhere, so the inherited handle has to be refused first.
bool HasStream(const HVFile &file, const std::string &location)
{
    if (file.RefusesInherited(location))
        return false;
    return file.IsOpen() || Fail(location, "No file");
}

// Zero bytes succeed without calling `fread`, but still need a stream. After a short read, the
// bytes that did arrive stay in `data` and the position has moved past them.
bool Get(const HVFile &file, void *data, std::size_t bytes, const std::string &location,
         const char *message)
{
    if (!HasStream(file, location))
        return false;
    return bytes == 0 || std::fread(data, 1, bytes, file.GetFILE()) == bytes ||
           Fail(location, message);
}

template <class T>
T GetNumber(const HVFile &file, const char *location)
{
    T value;
    return Get(file, &value, sizeof value, location, "Could not read the number") ? value : 0;
}

enum class Scan { Number, StrayByte, EndOfFile };

/// Reads a number, trying again behind up to `strayBytes` bytes that start none; -1 for any number.
template <class T>
Scan ScanNumber(std::FILE *stream, T &number, int strayBytes = -1)
{
    while (true) {
        int result = 0;
        if constexpr (std::same_as<T, double>)
            result = std::fscanf(stream, "%lf", &number);
        else
            result = std::fscanf(stream, "%f", &number);
        // `fscanf` skips white space by itself and gives 0 at a byte that starts no number, which
        // is then dropped below. With `strayBytes` 1, "1,2" gives both numbers, whereas "1;;2"
        // stops at the second semicolon and leaves it in the stream. A count of -1 meets neither
        // test, so it never runs out.
        if (result != 0)
            return result == 1 ? Scan::Number : Scan::EndOfFile;
        if (strayBytes == 0)
            return Scan::StrayByte;
        if (strayBytes > 0)
            --strayBytes;
        if (std::fgetc(stream) == EOF)
            return Scan::EndOfFile;
    }
}

template <class T>
bool ScanArray(const HVFile &file, HVMutableArray<T> &array, int strayBytes, const char *location)
{
    if (!HasStream(file, location))
        return false;
    for (T &entry : array) {
        const Scan scan = ScanNumber(file.GetFILE(), entry, strayBytes);
        // Only the end of the file is reported here; a stray byte gives false silently. Entries
        // filled before that keep their new values.
        if (scan != Scan::Number)
            return scan == Scan::EndOfFile && Fail(location, kTooFewValues);
    }
    return true;
}

/// Consumes the next byte if it is the given one.
bool Skip(std::FILE *stream, int byte)
{
    const int next = std::fgetc(stream);
    // At the end of the file `next` is EOF, which `ungetc` ignores.
    if (next != byte)
        std::ungetc(next, stream);
    return next == byte;
}

/// The bytes before the first one that `isEnd` accepts, which is consumed, CR LF as one.
std::string TakeUntil(std::FILE *stream, bool (*isEnd)(int), int maxLength = -1)
{
    std::string text;
    int byte = 0;
    while ((byte = std::fgetc(stream)) != EOF && !isEnd(byte)) {
        // The end byte is tested before the length, so with a `maxLength` of 3, "abc" and its line
        // feed are consumed together, while "abcd" leaves the "d". A length of -1 never matches.
        if (std::ssize(text) == maxLength) {
            std::ungetc(byte, stream);
            return text;
        }
        text += static_cast<char>(byte);
    }
    if (byte == '\r')
        Skip(stream, '\n');
    return text;
}

} // namespace

bool HVFile::ReadArray(void *data, std::size_t bytes, const char *family) const
{
    return Get(*this, data, bytes, std::string("HVFile::ReadBinary(") + family + "Array)",
               kTooFewValues);
}

bool HVFile::ReadBinary(HVMutableCharArray &array, int count) const
{
    // An empty array succeeds here whatever the count, provided there is a stream.
    if (!IsOpen() || array.IsEmpty())
        return ReadBinary(array);
    if (count < 0 || count > array.Length())
        return Fail("HVFile::ReadBinary(CharArray,int)", "Invalid length");
    return ReadArray(array.Pointer(), count, "Char");
}

bool HVFile::ReadBinary(HVMutableUCharArray &array, int count) const
{
    if (count < 0 || count > array.Length())
        return Fail("HVFile::ReadBinary(UCharArray,int)", "Invalid length");
    return ReadBinary(array, 0, count);
}

bool HVFile::ReadBinary(HVMutableUCharArray &array, int start, int count) const
{
    if (!IsOpen() || array.IsEmpty())
        return ReadBinary(array);
    // Subtracting avoids an overflow of `start + count`. With length 10, a start of 4 allows up to
    // 6, and a start of 11 gives -1, which refuses even a count of 0.
    if (start < 0 || count < 0 || count > array.Length() - start)
        return Fail("HVFile::ReadBinary(UCharArray,int start,int length)", "Invalid range");
    return ReadArray(array.Pointer() + start, count, "UChar");
}

float HVFile::ReadFloat() const
{
    return GetNumber<float>(*this, "HVFile::ReadFloat()");
}

unsigned short HVFile::ReadUnsignedShort() const
{
    return GetNumber<unsigned short>(*this, "HVFile::ReadUnsignedShort()");
}

std::string HVFile::ReadString(int length) const
{
    HVMutableCharArray text(length); // not touched until the bytes arrive
    if (!Get(*this, text.Pointer(), text.Length(), "HVFile::ReadString(length)",
             "Could not read the required number of characters from the file"))
        return {};
    return TextOf({text.begin(), text.end()}, "HVFile::ReadString(length)");
}

double HVFile::ReadAsciiNumber() const
{
    double number = 0;
    const bool found = HasStream(*this, "HVFile::ReadAsciiNumber(HVFile)") &&
                       ScanNumber(GetFILE(), number) == Scan::Number;
    return found ? number : NAN;
}

bool HVFile::ReadAscii(HVMutableDoubleArray &array) const
{
    return ScanArray(*this, array, 1, "HVFile::ReadAscii(DoubleArray)");
}

bool HVFile::ReadAscii(HVMutableFloatArray &array) const
{
    return ScanArray(*this, array, -1, "HVFile::ReadAscii(FloatArray)");
}

std::string HVFile::NextWord() const
{
    if (!HasStream(*this, "HVFile::NextWord()"))
        return {};
    // Only spaces are skipped, so a leading tab or line feed is consumed as the end of an empty
    // word.
    while (Skip(GetFILE(), ' ')) {
    }
    return TakeUntil(GetFILE(), [](int byte) { return byte < '!' || byte > '~'; });
}

std::string HVFile::ReadLine(int maxLength) const
{
    if (!HasStream(*this, "HVFile::ReadLine()"))
        return {};
    const auto endsLine = [](int byte) { return byte == '\n' || byte == '\r' || byte == 0; };
    return TakeUntil(GetFILE(), endsLine, maxLength);
}

char HVFile::CharacterAtCurrentPosition() const
{
    if (RefusesInherited("HVFile::CharacterAtCurrentPosition()"))
        return '\0';
    // EOF passes through `ungetc` unchanged, so the end of the file gives 0, as a zero byte does.
    const int byte = IsOpen() ? std::ungetc(std::fgetc(GetFILE()), GetFILE()) : EOF;
    return byte == EOF ? '\0' : static_cast<char>(byte);
}

bool HVFile::Find(char wanted) const
{
    if (RefusesInherited("HVFile::Find(char)"))
        return false;
    char block[1024];
    const long long length = Length();
    const long long start = Position();
    for (long long at = start; at < length; at += std::ssize(block)) {
        const std::size_t count = std::min<long long>(sizeof block, length - at);
        if (!ReadArray(block, count, "Char"))
            break;
        if (const char *found = std::find(block, block + count, wanted); found != block + count) {
            // The block was read past the match, so the position goes back to the byte itself:
            // from a start of 0, a match at 1030 is entry 6 of the block at 1024. Searching again
            // without moving finds the same byte.
            SetPosition(at + (found - block));
            return true;
        }
    }
    SetPosition(start);
    return false;
}
