#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <concepts>

/// \file
/// What the writable forms of the variable types have in common. Such a form derives from the
/// read-only one, which it calls `ReadOnlyBase`, and holds a `WriteAccess` for each array. Its
/// friend `ClaimArrays` asks for each of them.

namespace HVDetail {

/// A writable handle that follows an array of the read-only base.
///
/// Reading into the base, or assigning to it, puts another array there, and others may rely on that
/// one not changing. So the array is then replaced by a copy before it is written.
template <class T>
class WriteAccess {
public:
    /// For constructors: the base holds these values, which may or may not be written.
    void Grant(const HVMutableArray<T> &values) { handle = values; }
    void Deny(const HVArray<T> &values) { denied = values; }

    /// Empty if the array was denied, or if there is no memory for the copy. It is for writing
    /// entries: assigning another array to it does not give that one to the base.
    HVMutableArray<T> &To(HVArray<T> &array)
    {
        const HVArray<T> &known = denied.IsEmpty() ? handle : denied;
        if (array.Pointer() != known.Pointer()) [[unlikely]] {
            denied = {};
            handle = array.Copy();
            if (handle.NotEmpty())
                array = handle;
        }
        return handle;
    }

private:
    HVMutableArray<T> handle;
    HVArray<T> denied;
};

template <class Value>
concept WritableForm = std::derived_from<Value, typename Value::ReadOnlyBase>;

} // namespace HVDetail

/// Reads as the read-only form does. The value can then be written, also through its copies; what
/// it shared before keeps its former entries.
template <HVDetail::WritableForm Value, class... Info>
void Read(const HVDataStorage &storage, const std::string &name, Value &value, Info &...info)
{
    Read(storage, name, static_cast<typename Value::ReadOnlyBase &>(value), info...);
    ClaimArrays(value);
}
