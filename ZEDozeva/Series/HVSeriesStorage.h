#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/2D/HVRegion2D.h>
#include <ZEDozeva/Variables/3D/HVRegion3D.h>

#include <vector>

/// The state that the handles of one series share, and its saved form. A series named N consists of
///
///     Seq_N                 the type string, saved when the series is created
///     N_0_time, N_1_time    the time of each step, unless `saveEachTime` is off
///     N_0, N_1              the value of each step, in the saved form of its type
///     SeqInfo_N_BBox        the box of the values      } saved on closing
///     SeqInfo_N_VRange      their range                }
///     SeqInfo_N_TimeValues  all times as one column    }
///
/// Other writers keep the type string under SeqInfo_N, which takes precedence over Seq_N, or, in
/// the old form, under N_type with "Series" under N.
class HVSeriesStorage {
public:
    HVSeriesStorage();
    HVSeriesStorage(const HVSeriesStorage &) = delete;
    HVSeriesStorage &operator=(const HVSeriesStorage &) = delete;
    /// Closes the series. The box and the range that it saves also cover those saved before.
    ~HVSeriesStorage();

    /// Finds the steps that `dataFile` holds, or creates the series there, and sets `isValid`.
    void Open(const std::string &finalSuffix);

    /// Counts a new step, names it and saves its time entry. The caller has checked the time, and
    /// that the storage takes saves.
    void AddTime(double time);
    /// Takes back the steps from `step` on, which were counted but not saved.
    void ForgetStepsFrom(int step);

    int HowManySaved() const { return static_cast<int>(timeValues.size()); }
    std::string StepName(int step) const;
    HVDoubleArray TimeValues() const;
    void SaveTimeValues();

    std::string name;
    std::string type;
    bool saveEachTime = false;
    bool isValid = false;
    /// A plain variable, standing for one step at time 0.
    bool singleValue = false;
    /// These cover the values added since the series was opened.
    HVRegion1D valueRange;
    HVRegion2D bbox2D;
    HVRegion3D bbox3D;
    HVMutablePointer<HVDataStorage> dataFile;
    std::vector<double> timeValues;
    /// The name of the entry of the step added last, and of its time.
    std::string newStep;
    std::string newTimeEntry;

private:
    void FindSteps(const std::string &finalSuffix);
    std::string SummaryName(const char *summary) const;

    /// A step was found without a time entry, so that those of later steps count for nothing.
    bool hasGuessedTimes = false;
    /// A step was added whose time only the time array can bring back.
    bool needsTimeArray = false;
    /// The series is new, and its storage refused the tag when it was opened.
    bool tagIsPending = false;
};

namespace HVDetail {

/// `Union`, except that a region with a bound that is NaN adds nothing.
template <class Region>
Region UnionWithoutNaN(const Region &summary, const Region &region)
{
    const bool hasNaN = region != region;
    return hasNaN ? summary : Union(summary, region);
}

} // namespace HVDetail
