#pragma once

#include <ZEDozeva/Arrays/HVCharArray.h>
#include <ZEDozeva/Arrays/HVDoubleArray.h>
#include <ZEDozeva/Arrays/HVFloatArray.h>
#include <ZEDozeva/Arrays/HVIntArray.h>
#include <ZEDozeva/Arrays/HVShortIntArray.h>
#include <ZEDozeva/Arrays/HVUCharArray.h>
#include <ZEDozeva/Arrays/HVUShortIntArray.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVList.h>
#include <ZEDozeva/Support/HVPointer.h>

#include <bit>
#include <string>
#include <utility>

/// Numbers, strings and arrays under names: all that a variable type knows of where it is saved.
///
/// Implementations are handles, and their copies share the content. A name that is saved again
/// refers to the new value. Reading a missing or unsuitable entry is reported and gives an empty
/// array, the empty string or 0.
class HVDataStorage {
public:
    virtual ~HVDataStorage() = default;

    /// A new handle on the same content, for a holder that outlives this one.
    virtual HVMutablePointer<HVDataStorage> AsPointer() = 0;

    virtual HVList<std::string> AllVariableNames() const = 0;
    virtual bool Contains(const std::string &name) const = 0;
    virtual bool IsReadOnly() const = 0;

    virtual void Save(int value, const std::string &name) = 0;
    virtual void Save(double value, const std::string &name) = 0;
    virtual void Save(const HVDoubleArray &array, const std::string &name) = 0;
    virtual void Save(const HVFloatArray &array, const std::string &name) = 0;
    virtual void Save(const HVIntArray &array, const std::string &name) = 0;
    virtual void Save(const HVCharArray &array, const std::string &name) = 0;
    virtual void Save(const HVUCharArray &array, const std::string &name) = 0;
    virtual void Save(const HVShortIntArray &array, const std::string &name) = 0;
    virtual void Save(const HVUShortIntArray &array, const std::string &name) = 0;
    virtual void Save(const std::string &text, const std::string &name) = 0;

    /// False, without a report, for a missing entry.
    virtual bool SavedAsDouble(const std::string &name) const = 0;
    virtual bool SavedAsString(const std::string &name) const = 0;

    /// Hands buffered saves to the operating system, after which they survive a killed process.
    virtual void Flush() const {}

    /// Whether the storage would take a save now. One that would refuse it reports why, once, as
    /// the save would have; a caller that asks before saving several entries that belong together
    /// thus learns of a refusal before any of them.
    virtual bool TakesSaves() { return true; }

    /// Whether a write or a flush has failed, which has been reported. What was saved after the
    /// last flush that succeeded may then be lost, though it is still listed. Nothing is reported
    /// here.
    virtual bool HasFailedToWrite() const { return false; }

    /// An entry of another element type is converted, as HVArrayConversion.h describes.
    virtual HVDoubleArray ReadDoubleArray(const std::string &name) const = 0;
    virtual HVFloatArray ReadFloatArray(const std::string &name) const = 0;
    virtual HVIntArray ReadIntArray(const std::string &name) const = 0;
    virtual HVCharArray ReadCharArray(const std::string &name) const = 0;
    virtual HVUCharArray ReadUCharArray(const std::string &name) const = 0;
    virtual HVShortIntArray ReadShortIntArray(const std::string &name) const = 0;
    virtual HVUShortIntArray ReadUShortIntArray(const std::string &name) const = 0;

    /// The only element of the entry; 0, without a report, if it has more or none.
    virtual double ReadNumber(const std::string &name) const;
    virtual int ReadInt(const std::string &name) const;
    virtual std::string ReadString(const std::string &name) const = 0;

    /// Lists the entries on the standard error stream.
    virtual void printInfo() const {}
    void pinfo() const { printInfo(); }

    HVList<std::string> AllVariableNamesWithPrefix(const std::string &prefix) const;

    /// Follows string entries that name other entries, and gives the name to read from. A circular
    /// chain is reported. It gives `name` back, as does a chain of several steps that ends nowhere.
    std::string ResolveName(const std::string &name) const;

    static bool RunningOnBigEndianMachine() { return std::endian::native == std::endian::big; }

protected:
    HVDataStorage() = default;
    HVDataStorage(const HVDataStorage &) = default;
    HVDataStorage &operator=(const HVDataStorage &) = default;
};

/// \name Saved forms
/// Every type with a saved form overloads these three. `Write` saves the value under the name and
/// under the name with fixed suffixes. `Read` replaces the value; bad entries are reported and give
/// the empty one. `WriteOne` is for the outputs of a module: it also saves the type tag by which
/// the host knows the value, under "Seq_" + name, and flushes.
/// \{
void Write(HVDataStorage &storage, const std::string &name, double number);
void Write(HVDataStorage &storage, const std::string &name, const std::string &text);

template <HVDetail::ArrayLike Source>
void Write(HVDataStorage &storage, const std::string &name, const Source &array)
{
    storage.Save(array, name);
}

void Read(const HVDataStorage &storage, const std::string &name, double &number);
/// Truncates toward zero; NaN and numbers that no int can hold give -2^31.
void Read(const HVDataStorage &storage, const std::string &name, int &number);
void Read(const HVDataStorage &storage, const std::string &name, std::string &text);
void Read(const HVDataStorage &storage, const std::string &name, HVDoubleArray &array);
void Read(const HVDataStorage &storage, const std::string &name, HVFloatArray &array);
void Read(const HVDataStorage &storage, const std::string &name, HVIntArray &array);
void Read(const HVDataStorage &storage, const std::string &name, HVCharArray &array);
void Read(const HVDataStorage &storage, const std::string &name, HVUCharArray &array);
void Read(const HVDataStorage &storage, const std::string &name, HVShortIntArray &array);
void Read(const HVDataStorage &storage, const std::string &name, HVUShortIntArray &array);

void WriteOne(HVDataStorage &storage, const std::string &name, double number);
void WriteOne(HVDataStorage &storage, const std::string &name, const std::string &text);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVDoubleArray &array);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVFloatArray &array);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVIntArray &array);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVCharArray &array);
/// \}

namespace HVDetail {

/// The body of every `WriteOne`. Running out of memory is reported, and what was saved before it
/// stays.
template <class T>
void WriteTagged(HVDataStorage &storage, const std::string &name, const T &value, const char *tag)
{
    Guarded("WriteOne(storage,name,value)", [&] {
        Write(storage, name, value);
        Write(storage, "Seq_" + name, std::string(tag));
        storage.Flush();
    });
}

/// The body of a variable's `Write`, which saves its entries in order. Running out of memory
/// between them is reported, and the entries saved before it stay.
template <class Entries>
void WriteGuarded(Entries &&entries)
{
    Guarded("Write(storage,name,value)", std::forward<Entries>(entries));
}

/// `Read` as an expression.
template <class T>
T ReadAs(const HVDataStorage &storage, const std::string &name)
{
    T value{};
    Read(storage, name, value);
    return value;
}

/// Takes back an optional entry. A storage removes nothing, so the empty string is saved over it.
void Withdraw(HVDataStorage &storage, const std::string &name);

/// Whether an optional entry is there and has not been withdrawn.
bool IsSaved(const HVDataStorage &storage, const std::string &name);

/// An optional entry: the empty value, and no report, if it is not there.
template <class T>
T ReadIfSaved(const HVDataStorage &storage, const std::string &name)
{
    return IsSaved(storage, name) ? ReadAs<T>(storage, name) : T{};
}

} // namespace HVDetail
