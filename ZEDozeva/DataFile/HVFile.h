#pragma once

#include <ZEDozeva/Arrays/HVArrayConversion.h>

#include <cstdio>
#include <memory>
#include <string>

struct HVFileStorage;

/// A handle on an open file. Copies share the stream, and the last one closes it. One thread at a
/// time may use it.
///
/// Numbers are read and written in the byte order of this machine. A read or write that fails is
/// reported and gives false, 0, NaN or the empty string; the handle stays usable.
///
/// `OpenReadOnly` and `OpenExisting` open only a regular file: a named pipe, a device or a folder
/// is reported, and is not waited for.
///
/// `CreateNew` puts a new file in the place of the old one, so that the handles opened on the old
/// one go on reading it as it was. In a folder where no new file can be made, it empties the old
/// file in place instead, and those handles then read the new run's bytes.
///
/// One writer at a time: a handle holds an exclusive advisory lock on the file from its first
/// write, or from its opening with `CreateNew`, until its last copy goes; a child that the program
/// has just started, and that still shares the open file, keeps none of it then. Another handle
/// that would write the file meanwhile, in this process or another, is refused with a report and
/// changes nothing; `CreateNew` then removes nothing and leaves the handle without a stream. Of
/// several that create one name at once, one writes and the others are refused. A handle whose
/// file has been removed or replaced before it first locks, as by a `CreateNew` of its name, is
/// refused too; that is checked only then. Readers take no lock and are never held up. Where the
/// file system cannot lock, writes go on without one.
///
/// The lock guards against other handles of this library, and nothing more: other programs do not
/// ask for it, and on some network file systems it holds nobody out. Do not truncate, replace or
/// remove a file while a run writes it: the writer does not notice, and what it saves after that
/// is lost or lands at the wrong offset.
///
/// A child process that fork makes inherits the handles of its parent. It may read through those
/// opened read-only, whose position it shares with its parent. Those that can write stay the
/// parent's alone: the child writes nothing of what its parent had buffered, however it ends,
/// holds none of their locks, and is refused with a report when it writes, reads, flushes or moves
/// through them; the stream that `GetFILE` gives there writes nowhere, without a report. It may let
/// them go, and open the file afresh like any process. A program started with exec keeps none of
/// the files open.
class HVFile {
public:
    enum OpenType : int {
        OpenReadOnly,
        OpenExisting, ///< for reading and writing
        CreateNew     ///< removes any file of that name first
    };
    /// Only a tag for the users of the handle: nothing here swaps bytes.
    enum Endian : int { NativeEndian, LittleEndian, BigEndian };

    /// No stream; counts as read-only.
    HVFile();
    /// A file that cannot be opened is reported and leaves the handle without a stream.
    HVFile(const std::string &name, OpenType type);
    HVFile(const std::string &name, Endian endian, OpenType type);
    HVFile(const HVFile &) = default;
    HVFile &operator=(const HVFile &) = default;

    /// Whether the file can be opened for reading, whatever the type.
    static bool CanOpen(const std::string &name, OpenType type);

    std::string Name() const;
    std::FILE *GetFILE() const;
    bool IsOpen() const { return GetFILE() != nullptr; }
    bool IsReadOnly() const;
    Endian EndianType() const;
    void pinfo() const;

    /// \name Writing
    /// \{

    /// True, with a report, if a write would be refused. Takes the lock if the handle has not.
    bool CheckWriteErrorState(const std::string &location) const;
    /// Whether this handle is the file's one writer, or the file system cannot lock; reports from
    /// `location` if another writer holds the file.
    bool TakeWriteLock(const std::string &location) const;
    /// Whether this handle holds the lock, so that nobody else who locks can have written.
    bool HoldsWriteLock() const;
    /// Whether the handle can write but was opened by a process that this one has been forked
    /// from, so that it neither writes nor reads here.
    bool IsInherited() const;
    /// True, with a report from `location`, if the handle `IsInherited`.
    bool RefusesInherited(const std::string &location) const;
    template <HVDetail::ArrayLike Source>
    bool WriteBinary(const Source &source) const
    {
        using T = typename Source::Element;
        const HVArray<T> &array = source;
        return WriteArray(array.Pointer(), array.Length() * sizeof(T), HVDetail::kFamilyName<T>);
    }
    bool WriteRaw(const char *data, int length) const;
    bool Write1ByteInt(char value) const;
    bool Write2ByteInt(short value) const;
    bool Write4ByteInt(int value) const;
    bool Write8ByteInt(long long value) const;
    bool WriteUnsignedShort(unsigned short value) const;
    bool WriteString(const std::string &text) const;
    bool WriteStringWithZero(const std::string &text) const;
    /// False, with a report, if what was buffered could not be written.
    bool Flush() const;
    /// \}

    /// \name Reading bytes
    /// Arrays are filled at the size they have.
    /// \{
    template <class T>
    bool ReadBinary(HVMutableArray<T> &array) const
    {
        return ReadArray(array.Pointer(), array.Length() * sizeof(T), HVDetail::kFamilyName<T>);
    }
    bool ReadBinary(HVMutableCharArray &array, int count) const;
    bool ReadBinary(HVMutableUCharArray &array, int count) const;
    bool ReadBinary(HVMutableUCharArray &array, int start, int count) const;
    float ReadFloat() const;
    unsigned short ReadUnsignedShort() const;
    /// Exactly `length` bytes, zero bytes included.
    std::string ReadString(int length) const;
    /// Reads nothing and gives the empty array.
    HVMutableDoubleArray ReadFortranBinary() const { return {}; }
    /// \}

    /// \name Reading text
    /// \{

    /// The next number, whatever lies before it; NaN, without a report, at the end of the file.
    double ReadAsciiNumber() const;
    /// Skips one stray byte between two numbers. More of them end the read without a report.
    bool ReadAscii(HVMutableDoubleArray &array) const;
    /// Skips any number of stray bytes.
    bool ReadAscii(HVMutableFloatArray &array) const;
    /// Skips blanks, then takes printable ASCII characters and consumes the byte that ends them.
    std::string NextWord() const;
    /// A line ends at LF, CR, CR LF or a zero byte. What exceeds a `maxLength` of 0 or more is left
    /// for the next read.
    std::string ReadLine(int maxLength = -1) const;
    /// \}

    /// \name Positions
    /// \{
    long long Position() const;
    void SetPosition(long long position) const;
    void MovePosition(long long distance) const;
    void MoveToEnd() const;
    /// Measured when it is first asked for, and never again.
    long long Length() const;
    /// True once a read has run into the end, not by moving there.
    bool AtEndOfFile() const;
    /// Does not move; 0 if there is no such byte.
    char CharacterAtCurrentPosition() const;
    /// Moves forward to the next such byte within `Length()`, or stays and gives false.
    bool Find(char wanted) const;
    /// \}

private:
    bool WriteArray(const void *data, std::size_t bytes, const char *family) const;
    bool ReadArray(void *data, std::size_t bytes, const char *family) const;

    std::shared_ptr<HVFileStorage> storage;
};
