#pragma once

#include <ZEDozeva/Variables/Support/HVSavedForm.h>

#include <memory>
#include <string>

/// Lets a grid that many variables or time steps share be stored once. Pass the same record to a
/// run of `Write` or `Read` calls on one storage.
///
/// A value whose whole saved form is what was last written becomes a string entry that names the
/// earlier one. To notice arrays that were changed in place, the record keeps its own copy of what
/// it last wrote in full.
template <class T>
struct HVSaveInfo {
    /// The value last written in full or read, and the name of the entry that holds it.
    T object{};
    std::string name{};
    /// Null if `object` was read, since nobody can then change its arrays.
    std::shared_ptr<const HVDetail::SavedForm> written{};
};

template <class T>
void Write(HVDataStorage &storage, const std::string &name, const std::type_identity_t<T> &value,
           HVSaveInfo<T> &info)
{
    using HVDetail::SavedForm;
    const SavedForm form = SavedForm::Of(value);
    const bool canRefer = !info.name.empty() && info.name != name && storage.Contains(info.name);
    if (canRefer && value == info.object &&
        form == (info.written ? *info.written : SavedForm::Of(info.object)))
        return Write(storage, name, info.name);

    Write(storage, name, value);
    info = {value, name, std::make_shared<SavedForm>(form.Copy())};
}

template <class T>
void Read(const HVDataStorage &storage, const std::string &name, std::type_identity_t<T> &value,
          HVSaveInfo<T> &info)
{
    const std::string resolved = storage.ResolveName(name);
    const bool isRemembered =
        !info.name.empty() && resolved == info.name &&
        (!info.written || *info.written == HVDetail::SavedForm::Of(info.object));
    if (!isRemembered)
        info = {HVDetail::ReadAs<T>(storage, resolved), resolved, nullptr};
    value = info.object;
}
