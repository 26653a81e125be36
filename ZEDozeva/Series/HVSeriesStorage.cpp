#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Series/HVSeries.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

using namespace HVDetail;

namespace {

/// Continues the last interval; a series without any times counts 0, 1, 2, ...
double GuessNextTime(const std::vector<double> &times)
{
    if (times.empty())
        return 0;
    const double last = times.back();
    return last + (times.size() == 1 ? 1 : last - times[times.size() - 2]);
}

/// Whether a step at this time may follow the others, as `HVSeries::SharedSave` demands.
bool Follows(const std::vector<double> &times, double time)
{
    if (!std::isfinite(time) || time < 0)
        return false;
    return times.empty() ||
           (time > times.back() && !HVSeries::TimeConsideredTheSame(times.back(), time));
}

template <class Region>
void ExtendSummary(HVDataStorage &storage, const std::string &name, const Region &region)
{
    Write(storage, name, UnionWithoutNaN(region, ReadIfSaved<Region>(storage, name)));
}

} // namespace

HVSeriesStorage::HVSeriesStorage() : dataFile(HVDataFile().AsPointer()) {}

HVSeriesStorage::~HVSeriesStorage()
{
    if (!isValid)
        return;
    Guarded("HVSeries::~HVSeries", [&] {
        if (bbox2D.isSet)
            ExtendSummary(*dataFile, SummaryName("BBox"), bbox2D);
        else if (bbox3D.isSet)
            ExtendSummary(*dataFile, SummaryName("BBox"), bbox3D);
        if (valueRange.isSet)
            ExtendSummary(*dataFile, SummaryName("VRange"), valueRange);
        if ((HowManySaved() > 2 || needsTimeArray) && !dataFile->IsReadOnly())
            SaveTimeValues();
    });
}

void HVSeriesStorage::Open(const std::string &finalSuffix)
{
    HVDataStorage &storage = *dataFile;
    const std::string location = "HVSeries" + type + "(file,name)";
    const std::string tag = (storage.Contains("SeqInfo_" + name) ? "SeqInfo_" : "Seq_") + name;
    const bool isTagged = storage.Contains(tag);
    const bool isOldForm = !isTagged && ReadIfSaved<std::string>(storage, name) == "Series";

    if (!isTagged && !isOldForm) {
        if (storage.IsReadOnly())
            return HVErrorMessage(location, "The file doesn't contain a series with the name " +
                                                Quoted(name));
        // A file that another handle writes refuses the tag for now; it goes with the first step.
        tagIsPending = !storage.TakesSaves();
        if (!tagIsPending)
            storage.Save(type, tag);
    } else if (storage.ReadString(isOldForm ? name + "_type" : tag) != type) {
        return HVErrorMessage(
            location,
            "The file already contains a variable with the same name but a different type.");
    } else if (isTagged && storage.Contains(name) && !storage.Contains(StepName(0))) {
        singleValue = true;
        timeValues = {0};
    } else if (!Allocating(location.c_str(), [&] { FindSteps(finalSuffix); })) {
        return;
    }
    isValid = true;
}

void HVSeriesStorage::FindSteps(const std::string &finalSuffix)
{
    const HVDataStorage &storage = *dataFile;
    const auto saved = ReadIfSaved<HVDoubleArray>(storage, SummaryName("TimeValues"));
    timeValues.assign(saved.begin(), saved.end());

    // A run that was killed has left steps that the time array does not list, and perhaps the
    // beginning of one more.
    for (int step = saved.Length(); storage.Contains(StepName(step)); ++step) {
        const std::string entry = StepName(step);
        if (!storage.Contains(entry + finalSuffix) && !storage.Contains(StepName(step + 1)))
            break;
        hasGuessedTimes = hasGuessedTimes || !storage.Contains(entry + "_time");
        const double time =
            hasGuessedTimes ? GuessNextTime(timeValues) : storage.ReadNumber(entry + "_time");
        // Steps are counted up to the first that is missing, and the next run fills the gap. In a
        // damaged file the steps of an earlier run may lie beyond the ones that it filled.
        if (!Follows(timeValues, time))
            break;
        timeValues.push_back(time);
    }
}

// The step is named and counted before anything is saved, so that running out of memory for either
// leaves the series as it was.
void HVSeriesStorage::AddTime(double time)
{
    newStep = StepName(HowManySaved());
    if (std::exchange(tagIsPending, false))
        dataFile->Save(type, "Seq_" + name);
    if (saveEachTime)
        newTimeEntry = newStep + "_time";
    timeValues.push_back(time);
    if (saveEachTime)
        dataFile->Save(time, newTimeEntry);
    if (!saveEachTime || hasGuessedTimes)
        needsTimeArray = true;
}

void HVSeriesStorage::ForgetStepsFrom(int step)
{
    if (step < HowManySaved())
        timeValues.resize(step);
}

// Made at every step and at every read, so in one piece.
std::string HVSeriesStorage::StepName(int step) const
{
    if (singleValue && step == 0)
        return name;
    char digits[std::numeric_limits<int>::digits10 + 2];
    const auto count = static_cast<std::size_t>(
        std::to_chars(std::begin(digits), std::end(digits), step).ptr - digits);
    // The underscore between the two is the one that the rest is filled with.
    std::string entry(name.size() + 1 + count, '_');
    std::memcpy(entry.data(), name.data(), name.size());
    std::memcpy(entry.data() + name.size() + 1, digits, count);
    return entry;
}

std::string HVSeriesStorage::SummaryName(const char *summary) const
{
    return "SeqInfo_" + name + "_" + summary;
}

HVDoubleArray HVSeriesStorage::TimeValues() const
{
    return ArrayFrom<double>(timeValues.data(), HowManySaved());
}

// An array for which there is no memory has been reported, and would hide the times saved before.
void HVSeriesStorage::SaveTimeValues()
{
    const HVDoubleArray times = TimeValues();
    if (times.Length() == HowManySaved())
        dataFile->Save(times, SummaryName("TimeValues"));
}
