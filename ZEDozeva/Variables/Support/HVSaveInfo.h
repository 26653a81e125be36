#pragma once

#include <ZEDozeva/Support/HVError.h>
#include <ZEDozeva/Variables/Support/HVSavedForm.h>

#include <optional>
#include <string>

/// Lets a grid that many variables or time steps share be stored once. Pass the same record to a
/// run of `Write` or `Read` calls on one storage.
///
/// A value whose whole saved form is what was last written becomes a string entry that names the
/// earlier one. A save that reports a failure leaves the record as it was, unless it was meant to
/// replace the entry that the record names: then the record forgets it. The record shares the
/// arrays of the value it remembers and copies none of them: to notice arrays that were changed in
/// place, it keeps a 128-bit digest of what it wrote.
template <class T>
struct HVSaveInfo {
    /// The value last written in full or read, and the name of the entry that holds it.
    T object{};
    std::string name{};
    /// The digest of the saved form of `object` as it was written. Nothing if `object` was read,
    /// since nobody can then change its arrays.
    std::optional<HVDetail::Digest::Value> written{};
};

namespace HVDetail {

/// Whether `form` is that of the value that the record wrote, as it was then, or read.
template <class T>
bool IsRemembered(const SavedForm &form, const HVSaveInfo<T> &info)
{
    return info.written ? DigestOf(form) == *info.written : form == SavedForm::Of(info.object);
}

/// Whether nobody has changed the arrays of the value that the record wrote.
template <class T>
bool IsUnchanged(const HVSaveInfo<T> &info)
{
    return !info.written || DigestOf(SavedForm::Of(info.object)) == *info.written;
}

} // namespace HVDetail

template <class T>
void Write(HVDataStorage &storage, const std::string &name, const std::type_identity_t<T> &value,
           HVSaveInfo<T> &info)
{
    using HVDetail::SavedForm;
    const HVDetail::ReportWatch reports;
    HVDetail::WriteGuarded([&] {
        const SavedForm form = SavedForm::Of(value);
        const bool canRefer =
            !info.name.empty() && info.name != name && storage.Contains(info.name);
        if (canRefer && value == info.object && HVDetail::IsRemembered(form, info))
            return Write(storage, name, info.name);
        form.SaveInto(storage, name);
        if (!reports.HasReported())
            info = {value, name, HVDetail::DigestOf(form)};
    });
    // What the entry holds after a failed save is anybody's guess, so the record forgets it.
    if (reports.HasReported() && info.name == name)
        info.name.clear();
}

template <class T>
void Read(const HVDataStorage &storage, const std::string &name, std::type_identity_t<T> &value,
          HVSaveInfo<T> &info)
{
    const std::string resolved = storage.ResolveName(name);
    const bool isRemembered =
        !info.name.empty() && resolved == info.name && HVDetail::IsUnchanged(info);
    if (!isRemembered)
        info = {HVDetail::ReadAs<T>(storage, resolved), resolved, std::nullopt};
    value = info.object;
}
