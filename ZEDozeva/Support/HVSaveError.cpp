#include <ZEDozeva/Arrays/HVPackedStrings.h>
#include <ZEDozeva/Support/HVSaveError.h>

using namespace HVDetail;

void HVSaveError(HVDataStorage &storage, const std::string &name)
{
    const auto [characters, offsets] = PackStrings<unsigned char>(CopyOfErrorList());
    storage.Save(offsets, name + "_offs");
    storage.Save(characters, name);
}
