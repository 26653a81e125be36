#include <ZEDozeva/Variables/Support/HVSavedForm.h>

namespace HVDetail {

SavedForm SavedForm::Copy() const
{
    SavedForm copy = *this;
    for (Entry &entry : copy.entries)
        if (AnyArray *array = std::get_if<AnyArray>(&entry.value))
            *array = array->Copy();
    return copy;
}

void SavedForm::Save(const std::string &text, const std::string &name)
{
    entries.push_back({name, text});
}

void SavedForm::SaveArray(const AnyArray &array, const std::string &name)
{
    entries.push_back({name, array});
}

HVMutablePointer<HVDataStorage> SavedForm::AsPointer()
{
    return HVMutablePointer<HVDataStorage>(std::make_shared<SavedForm>(*this));
}

} // namespace HVDetail
