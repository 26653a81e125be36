#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Series/HVSeries.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <cmath>

using namespace HVDetail;

namespace {

constexpr double kTimeTolerance = 1e-6;

std::string InvalidSeries(const HVSeriesStorage &series)
{
    return "Series is invalid - name = " + Quoted(series.name) + ".";
}

/// Why the series cannot take a step at this time; empty if it can.
std::string FaultOf(const HVSeriesStorage &series, double time)
{
    if (!series.isValid)
        return InvalidSeries(series);
    if (series.singleValue)
        return "Can not add a time value to the variable " + Quoted(series.name) + ".";
    if (!std::isfinite(time))
        return "Invalid time value.  Needs to be finite.";
    if (time < 0)
        return "Invalid time value.  Can't be negative.";
    if (series.timeValues.empty())
        return {};
    if (time <= series.timeValues.back())
        return "Invalid time value.  Needs to be strictly increasing.";
    if (HVSeries::TimeConsideredTheSame(series.timeValues.back(), time))
        return "Time values are too close together.";
    return {};
}

HVMutablePointer<HVSeriesStorage> NewContent(const std::string &type)
{
    HVMutablePointer<HVSeriesStorage> content(std::make_shared<HVSeriesStorage>());
    content->type = type;
    return content;
}

/// What every series holds that could not have memory of its own: it is invalid, so it takes no
/// values and saves nothing. It is made as the program starts, and never destroyed.
const HVMutablePointer<HVSeriesStorage> &ShortOfMemoryContent()
{
    static const auto &content = *new HVMutablePointer<HVSeriesStorage>(NewContent(""));
    return content;
}

[[maybe_unused]] const HVMutablePointer<HVSeriesStorage> &kShortOfMemoryContent =
    ShortOfMemoryContent();

bool IsShortOfMemory(const HVMutablePointer<HVSeriesStorage> &content)
{
    return content.operator->() == ShortOfMemoryContent().operator->();
}

} // namespace

HVSeries::HVSeries(const std::string &type)
    : content(Guarded(
          "HVSeries", [&] { return NewContent(type); }, ShortOfMemoryContent()))
{}

HVSeries::HVSeries(HVDataStorage &storage, const std::string &name, const std::string &type,
                   const std::string &finalSuffix)
    : content(Guarded(
          "HVSeries(file,name)",
          [&] {
              HVMutablePointer<HVSeriesStorage> opened = NewContent(type);
              opened->name = name;
              opened->dataFile = storage.AsPointer();
              opened->saveEachTime = true;
              opened->Open(finalSuffix);
              return opened;
          },
          ShortOfMemoryContent()))
{}

double HVSeries::TimeNumber(int step) const
{
    if (step >= 0 && step < HowManySaved())
        return content->timeValues[step];
    HVErrorOutOfRange("HVSeries::TimeNumber", step, HowManySaved());
    return 0;
}

int HVSeries::IndexForTime(double time) const
{
    if (time < 0) {
        HVErrorMessage("HVSeries::Get", "Time has to be >=0.");
        return -1;
    }
    if (HowManySaved() == 0)
        return -1;

    const std::vector<double> &times = content->timeValues;
    const int before = LastNotAbove(times.data(), HowManySaved(), time);
    const int after = before + 1;
    return after < HowManySaved() && TimeConsideredTheSame(times[after], time) ? after : before;
}

bool HVSeries::ChangesBetween(double t1, double t2) const
{
    return IndexForTime(t1) != IndexForTime(t2);
}

bool HVSeries::TimeConsideredTheSame(double a, double b)
{
    return std::abs(a - b) <= kTimeTolerance * (a + b);
}

void HVSeries::SetSaveEachTime(bool saveEachTime)
{
    if (IsShortOfMemory(content))
        return; // shared by every series that memory was too short to make
    if (HowManySaved() > 0 && saveEachTime != content->saveEachTime)
        return HVErrorMessage("HVSeries::SetSaveEachTime", "Can't switch in the middle.");
    content->saveEachTime = saveEachTime;
}

void HVSeries::SaveTimeValues()
{
    // The name of an invalid series may be that of another, whose times would be lost.
    if (!content->isValid)
        return HVErrorMessage("HVSeries" + Type(), InvalidSeries(*content));
    content->SaveTimeValues();
}

void HVSeries::pinfo() const
{
    if (!content->isValid)
        return PrintLine("Invalid, no entries.  Type = ", Type());
    const int count = HowManySaved();
    PrintLine("Type = ", Type(), ", Name = ", Name(), ", ",
              count == 0   ? "no entries."
              : count == 1 ? "one value."
                           : std::to_string(count) + " time values.");
}

void HVSeries::ForgetStepsFrom(int step)
{
    content->ForgetStepsFrom(step);
}

bool HVSeries::NewStepIsSaved(const char *finalSuffix) const
{
    const HVDataStorage &storage = DataFile();
    const std::string &entry = content->newStep;
    // The storage took saves when the step began, so a write that has failed was one of its own,
    // and lost at least its last entry, which is listed all the same.
    if (storage.HasFailedToWrite())
        return false;
    if (content->saveEachTime && !storage.Contains(content->newTimeEntry))
        return false;
    return *finalSuffix ? storage.Contains(entry + finalSuffix) : storage.Contains(entry);
}

bool HVSeries::SharedSave(double time)
{
    if (const std::string fault = FaultOf(*content, time); !fault.empty())
        return Fail("HVSeries" + Type(), fault);
    // The storage reports a refusal itself, and no entry of the step is tried after it.
    if (!content->dataFile->TakesSaves())
        return false;
    content->AddTime(time);
    return true;
}

void HVSeries::AddToBBox(const HVRegion2D &box)
{
    content->bbox2D = UnionWithoutNaN(content->bbox2D, box);
}

void HVSeries::AddToBBox(const HVRegion3D &box)
{
    content->bbox3D = UnionWithoutNaN(content->bbox3D, box);
}

void HVSeries::AddToValueRange(const HVRegion1D &range)
{
    content->valueRange = UnionWithoutNaN(content->valueRange, range);
}

HVMutablePointer<HVDataStorage> HVSeries::ReferencedDataFile(const HVDataStorage &storage,
                                                             const std::string &name)
{
    return HVDataFile(storage.ReadString(name + "_file"), HVFile::OpenReadOnly).AsPointer();
}
