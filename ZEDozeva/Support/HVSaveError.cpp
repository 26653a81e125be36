#include <ZEDozeva/Support/HVSaveError.h>

void HVSaveError(HVDataStorage &storage, const std::string &name)
{
    const std::vector<std::string> lines = HVDetail::CopyOfErrorList();
    std::int64_t total = 0;
    for (const std::string &line : lines)
        total += std::ssize(line) + 1;

    HVMutableUCharArray characters(total);
    HVMutableIntArray offsets(characters.IsEmpty() ? 0 : std::ssize(lines));
    unsigned char *next = characters.begin();
    for (int i = 0; i < offsets.Length(); ++i) {
        offsets(i) = static_cast<int>(next - characters.begin());
        next = std::copy_n(lines[i].c_str(), lines[i].size() + 1, next);
    }
    storage.Save(offsets, name + "_offs");
    storage.Save(characters, name);
}
