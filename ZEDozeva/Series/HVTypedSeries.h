#pragma once

#include <ZEDozeva/Series/HVSeries.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVError.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <variant>

/// All that a series of one value type does. Each class in the folders 0D to 3D derives from it,
/// names itself as `Self` and its type string as `kType`, and hides those of the protected defaults
/// that do not suit it.
///
/// With a `SaveInfo`, steps on an unchanged grid share one saved copy of it. That record belongs to
/// the handle: a copy takes it along and goes its own way from there.
template <class Self, class T, class SaveInfo = std::monostate>
class HVTypedSeries : public HVSeries {
public:
    using Value = T;

    /// A placeholder, to be assigned or read into.
    HVTypedSeries() : HVSeries(Self::kType) {}
    HVTypedSeries(HVDataStorage &storage, const std::string &name)
        : HVSeries(storage, name, Self::kType, Self::kFinalSuffix)
    {}

    /// Saves the value and flushes the storage. A time that `SharedSave` refuses changes nothing.
    void Add(const Value &value, double time)
    {
        Self &self = static_cast<Self &>(*this);
        AddStep(
            time, [&](const std::string &entry) { self.WriteStep(entry, value); },
            [&] { self.Summarize(value); });
    }

    /// Reads the step that `IndexForTime` finds; the empty value if it finds none.
    Value Get(double time) const
    {
        const auto get = [&] {
            const int step = IndexForTime(time);
            return step < 0 ? Value() : static_cast<const Self &>(*this).ReadStep(step);
        };
        return HVDetail::Guarded("HVSeries::Get", get, HVDetail::EmptyValue<Value>());
    }

    /// \name Registry
    /// Each class has one, so that distant parts of a program can find a series by name. It holds a
    /// handle until the process exits, and a registered series is closed only then.
    /// \{
    void Register() const { Register(Name()); }

    /// A name that is taken is reported and keeps its series.
    void Register(const std::string &name) const
    {
        if (!Registry().try_emplace(name, static_cast<const Self &>(*this)).second)
            HVErrorMessage(Location() + "::Register", "Already a series with this name.");
    }

    static bool HasBeenRegistered(const std::string &name) { return Registry().contains(name); }

    /// An unknown name is reported and gives a placeholder.
    static Self ByName(const std::string &name)
    {
        if (const auto found = Registry().find(name); found != Registry().end())
            return found->second;
        HVErrorMessage(Location() + "::ByName", "No series with this name.");
        return {};
    }

    static void pregistered()
    {
        for (const auto &[name, series] : Registry()) {
            std::cerr << name << " : ";
            series.pinfo();
        }
    }

    static std::map<std::string, Self> &Registry()
    {
        // Emptied at exit but never destroyed: a static object's destructor may still ask for a
        // name.
        static auto &registry = *new std::map<std::string, Self>;
        [[maybe_unused]] static const int closing = std::atexit([] { registry.clear(); });
        return registry;
    }
    /// \}

protected:
    /// \name Defaults
    /// \{

    /// See the constructor of `HVSeries`.
    static constexpr const char *kFinalSuffix = "";
    /// The suffixes of the entries that only some values save.
    static constexpr std::array<const char *, 0> kOptionalSuffixes{};
    /// The location in the registry's reports, if it is not "HVSeries" + `kType`.
    static constexpr const char *kLocation = nullptr;

    /// Adds the value to the box and the range of the series.
    void Summarize(const Value &) {}

    void WriteStep(const std::string &entry, const Value &value)
    {
        if constexpr (kHasSaveInfo)
            Write(DataFile(), entry, value, saveInfo);
        else
            Write(DataFile(), entry, value);
    }

    Value ReadStep(int step) const
    {
        Value value{};
        if constexpr (kHasSaveInfo)
            Read(DataFile(), baseName(step), value, saveInfo);
        else
            Read(DataFile(), baseName(step), value);
        return value;
    }
    /// \}

    /// The body of every `Add`. `save` is given the name of the new step's entry, and `summarize`
    /// is called once the step is counted. A step that runs out of memory, or whose entries the
    /// storage did not take or failed to write or flush, as on a full disk, is reported and not
    /// counted, so that the next one takes its name.
    template <class Save, class Summarize>
    void AddStep(double time, Save save, Summarize summarize)
    {
        const int step = HowManySaved();
        const bool isTaken = HVDetail::TryAllocating([&] {
            // Counted from here, so that a time entry that the storage refused is seen too. The
            // checks of the time report only when they refuse the step.
            const HVDetail::ReportWatch reports;
            if (!SharedSave(time))
                return;
            // What is left of a step that was cut short here must not pass for a part of this one.
            const std::string &entry = NewStepName();
            for (const char *suffix : Self::kOptionalSuffixes)
                HVDetail::Withdraw(DataFile(), entry + suffix);
            save(entry);
            DataFile().Flush();
            // A step that the storage could not take in full, which it has reported, would hide
            // those behind it from the next run. A save that reports nothing is held, so only a
            // step that reported needs to be looked for.
            if (reports.HasReported() && !NewStepIsSaved(Self::kFinalSuffix))
                return ForgetStepsFrom(step);
            summarize();
        });
        if (isTaken)
            return;
        ForgetStepsFrom(step);
        HVDetail::RefuseForMemory("HVSeries::Add");
    }

private:
    static constexpr bool kHasSaveInfo = !std::same_as<SaveInfo, std::monostate>;

    static std::string Location()
    {
        return Self::kLocation ? Self::kLocation : std::string("HVSeries") + Self::kType;
    }

    [[no_unique_address]] mutable SaveInfo saveInfo;
};

/// Opens, read-only, a series that lives in another data file: `name` + "_file" holds the path of
/// the file, and `name` the name that the series has there.
template <std::derived_from<HVSeries> Series>
void Read(const HVDataStorage &storage, const std::string &name, Series &series)
{
    const HVMutablePointer<HVDataStorage> file = HVSeries::ReferencedDataFile(storage, name);
    series = Series(*file, storage.ReadString(name));
}
