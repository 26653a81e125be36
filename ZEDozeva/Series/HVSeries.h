#pragma once

#include <ZEDozeva/Series/HVSeriesStorage.h>

/// Values of one type at increasing times, kept in a storage: what all series have in common. Use
/// one of the typed classes, such as `HVSeriesArray`.
///
/// Copies are handles on one series. When the last of them goes, the series saves its times and the
/// box and range of its values. A series whose program was killed before that opens with every step
/// that was added in full, and can be continued. Nothing is locked.
///
/// Each time must exceed the last by more than a millionth of their sum: steps of one length are
/// refused from about the 500,000th on (see `SharedSave`).
class HVSeries {
public:
    /// A placeholder: it is invalid, so it has no values and takes none.
    explicit HVSeries(const std::string &type);

    /// Opens the series, or creates it if the storage is writable, and keeps the storage open. A
    /// series that is missing or has another type is reported and invalid. A plain variable whose
    /// tag is `type` opens as one value at time 0, and takes no more.
    ///
    /// `finalSuffix` names the entry that the value type saves last. A last step without it was cut
    /// short, and is not counted.
    HVSeries(HVDataStorage &storage, const std::string &name, const std::string &type,
             const std::string &finalSuffix = "");

    HVSeries(const HVSeries &) = default;
    HVSeries &operator=(const HVSeries &) = default;
    virtual ~HVSeries() = default;

    std::string Name() const { return content->name; }
    std::string Type() const { return content->type; }
    /// The storage of a placeholder is empty and read-only.
    HVDataStorage &DataFile() { return *content->dataFile; }
    const HVDataStorage &DataFile() const { return *content->dataFile; }

    int HowManySaved() const { return content->HowManySaved(); }
    /// A step that does not exist is reported and gives 0.
    double TimeNumber(int step) const;
    /// A new column.
    HVDoubleArray TimeValues() const { return content->TimeValues(); }

    /// The last step whose time is at or before `time`, or considered the same. The first step also
    /// stands for the times before its own. -1 if there are no steps or, with a report, if `time`
    /// is negative.
    int IndexForTime(double time) const;
    bool ChangesBetween(double t1, double t2) const;
    /// Whether the difference is at most a millionth of the sum.
    static bool TimeConsideredTheSame(double a, double b);

    /// Turning this off, before the first step, saves one entry per step. The times then reach the
    /// storage only on closing or through `SaveTimeValues`; a kill loses the later ones.
    void SetSaveEachTime(bool saveEachTime);
    void SaveTimeValues();

    void pinfo() const;

    /// \name What a typed series is made of
    /// \{

    /// Starts a step. Reports and returns false unless the series takes values, `time` is finite,
    /// not negative and clearly later than the last, and the storage takes saves; a storage that
    /// refuses them, as a file that another handle writes does, reports that once and the series
    /// stays as it was.
    ///
    /// Clearly later means by more than a millionth of the sum of the two times
    /// (`TimeConsideredTheSame`), so that a long run needs ever longer steps. Of the times 0, h,
    /// 2h, and so on, those from about the 500,000th on are refused, each with "Time values are too
    /// close together.": every other one up to the millionth, two in three up to the 1.5
    /// millionth, and more beyond.
    bool SharedSave(double time);

    /// The name of the entry of a step, or of the last step.
    std::string baseName(int step) const { return content->StepName(step); }
    std::string baseName() const { return baseName(HowManySaved() - 1); }

    /// A box with a bound that is NaN adds nothing.
    void AddToBBox(const HVRegion2D &box);
    /// A box with a bound that is NaN adds nothing.
    void AddToBBox(const HVRegion3D &box);
    /// A range with a bound that is NaN adds nothing.
    void AddToValueRange(const HVRegion1D &range);

    /// The data file whose path is saved under `name` + "_file", opened read-only.
    static HVMutablePointer<HVDataStorage> ReferencedDataFile(const HVDataStorage &storage,
                                                              const std::string &name);
    /// \}

protected:
    /// `baseName()` of the step that `SharedSave` has just begun, which was made for it then.
    const std::string &NewStepName() const { return content->newStep; }
    /// Takes back the steps from `step` on, for a step that could not be saved.
    void ForgetStepsFrom(int step);
    /// Whether the storage holds the time of the step just begun, if it is saved at each step, and
    /// the entry that its value saves last, and has written them without a failure.
    bool NewStepIsSaved(const char *finalSuffix) const;

private:
    HVMutablePointer<HVSeriesStorage> content;
};
