/*
 * Copies the error list and saves it as two arrays, the packed characters and their offsets.
 */
#include <ZEDozeva/Arrays/HVPackedStrings.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVError.h>
#include <ZEDozeva/Support/HVSaveError.h>

using namespace HVDetail;

namespace {

constexpr const char *kLocation = "HVSaveError";

} // namespace

void HVSaveError(HVDataStorage &storage, const std::string &name)
{
    Guarded(kLocation, [&] {
        // A list that could not be copied would be saved as one without errors.
        const ReportWatch reports;
        const std::vector<std::string> lines = CopyOfErrorList();
        // The watch counts this thread's reports only, so a line that another thread reports
        // during the copy does not stop the save.
        if (reports.HasReported())
            return ReportLine(kLocation, "The error list could not be read, so it is not saved.");
        const auto [characters, offsets] = PackStrings<unsigned char>(lines);
        storage.Save(offsets, name + "_offs");
        storage.Save(characters, name);
    });
}
