#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>

/// What the series of arrays and of number lists share: each step keeps the element type that it
/// was added with, and `Get` converts it to double.
template <class Self>
class HVArraySeries : public HVTypedSeries<Self, HVDoubleArray> {
public:
    using HVTypedSeries<Self, HVDoubleArray>::HVTypedSeries;

    void Add(const HVDoubleArray &array, double time) { AddArray(array, time); }
    void Add(const HVFloatArray &array, double time) { AddArray(array, time); }
    void Add(const HVIntArray &array, double time) { AddArray(array, time); }

private:
    template <class T>
    void AddArray(const HVArray<T> &array, double time)
    {
        this->AddStep(
            time, [&](const std::string &entry) { Write(this->DataFile(), entry, array); },
            [&] { this->AddToValueRange(ValueRange(array)); });
    }
};
