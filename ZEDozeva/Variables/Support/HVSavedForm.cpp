/*
 * Keeps what a `Write` saves as a list of names with texts or arrays. The list can be replayed
 * into another storage under a new prefix, or reduced to a digest that stands for it in
 * comparisons.
 */
#include <ZEDozeva/Variables/Support/HVSavedForm.h>

namespace HVDetail {

namespace {

template <class T>
void SaveAs(HVDataStorage &storage, const AnyArray &array, const std::string &name)
{
    storage.Save(array.As<T>(), name);
}

} // namespace

void SavedForm::SaveInto(HVDataStorage &storage, const std::string &name) const
{
    // Indexed by the array's element type, so the order here must be that of the `ElementType`
    // values.
    constexpr PerElementType<decltype(&SaveAs<double>)> kSave{
        SaveAs<double>,         SaveAs<float>, SaveAs<int>,          SaveAs<short>,
        SaveAs<unsigned short>, SaveAs<char>,  SaveAs<unsigned char>};
    for (const Entry &entry : entries) {
        // An entry noted as "_loc" and replayed under "grid" is saved as "grid_loc".
        const std::string fullName = name + entry.name;
        if (const auto *text = std::get_if<std::string>(&entry.value))
            storage.Save(*text, fullName);
        else if (const auto *array = std::get_if<AnyArray>(&entry.value))
            kSave[array->Type()](storage, *array, fullName);
    }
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
    // The pointer owns a copy, so what is saved through it does not reach this form.
    return HVMutablePointer<HVDataStorage>(std::make_shared<SavedForm>(*this));
}

Digest::Value DigestOf(const SavedForm &form)
{
    constexpr int kText = -1; // beside the element types, which count from 0
    Digest digest;
    for (const SavedForm::Entry &entry : form.Entries()) {
        // The length goes first so that neighbouring fields cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        digest.Add(entry.name.size()).Add(std::as_bytes(std::span(entry.name)));
        if (const auto *text = std::get_if<std::string>(&entry.value)) {
            digest.Add(kText).Add(text->size()).Add(std::as_bytes(std::span(*text)));
            continue;
        }
        const AnyArray &array = std::get<AnyArray>(entry.value);
        digest.Add(static_cast<int>(array.Type()));
        // Without the sizes, 2 x 3 and 3 x 2 arrays of the same bytes would give the same digest.
        for (const int size : array.Shape())
            digest.Add(size);
        digest.Add(array.Bytes());
    }
    return digest.Result();
}

} // namespace HVDetail
