#pragma once

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

/// What a type that is saved as one array reads from `saved`, into a value that was `before`.
template <class T, class Element>
T ReadFrom(const HVArray<Element> &saved, T before = {})
{
    Recorder storage;
    Write(storage, "v", saved);
    Read(storage, "v", before);
    return before;
}

/// Expects the value to be saved as the array `saved` alone, and to come back from its numbers in
/// any shape.
template <class T, class Element>
void ExpectSavedAs(const T &value, const HVArray<Element> &saved)
{
    using HVDetail::SavedForm;
    ExpectSameEntries(SavedForm::Of(value), SavedForm::Of(saved));
    ExpectRoundTrip(value);

    HVMutableArray<Element> row(1, saved.Length());
    std::copy(saved.begin(), saved.end(), row.begin());
    ExpectSameEntries(SavedForm::Of(ReadFrom<T>(row)), SavedForm::Of(saved));
}

/// The reports of reading `length` numbers over `value`, having checked that the default is left.
template <class T>
Lines ReportsOfReading(int length, const T &value)
{
    using HVDetail::SavedForm;
    return ReportsOf([&] {
        ExpectSameEntries(SavedForm::Of(ReadFrom(Counting<double>(length), value)),
                          SavedForm::Of(T()));
    });
}

inline Lines WrongLength(const std::string &type)
{
    return {"ReadFromArray(" + type + "): Invalid length of array."};
}
