// The first byte of an input picks a class, and the others are entries (see Entries.h) in which the
// series "s" is opened, read, continued and opened again.

#include "Entries.h"
#include "Series/SeriesSamples.h"
#include "Target.h"

using namespace SeriesSamples;

namespace {

const auto classes = AllClasses();

/// The first steps and the last, since a time array may list a thousand.
void ReadSteps(const SeriesClass &seriesClass, const HVSeries &series)
{
    series.pinfo();
    const HVDoubleArray times = series.TimeValues();
    const auto *fields = dynamic_cast<const HVSeriesVectorField3D *>(&series);
    for (const int step : {0, 1, 2, times.Length() - 1}) {
        const double time = series.TimeNumber(step);
        seriesClass.Get(series, time);
        if (fields)
            fields->GetInterpolated(time + 0.25).pinfo();
    }
}

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    char number = 0;
    for (const auto &seriesClass : classes) {
        HVDataContainer storage;
        std::unique_ptr<HVSeries> series = seriesClass->Open(storage, "s");
        seriesClass->AddSample(*series, 0, 0);
        seriesClass->AddSample(*series, 0, 0.5);
        seeds.push_back(number + Encoded(storage)); // as a killed run leaves it
        seriesClass->AddSample(*series, 1, 2);
        series.reset();
        seeds.push_back(number++ + Encoded(storage));
    }

    // The first class once more: as a plain variable, and in the forms of other writers.
    HVDataContainer plain, oldForm, withInfo;
    WriteOne(plain, "s", Values<double>(0, 2));
    Write(oldForm, "s", std::string("Series"));
    Write(oldForm, "s_type", classes[0]->type);
    Write(oldForm, "s_0", Values<double>(0, 2));
    Write(withInfo, "SeqInfo_s", classes[0]->type);
    for (const HVDataContainer &storage : {plain, oldForm, withInfo})
        seeds.push_back('\0' + Encoded(storage));
    return seeds;
}

void Exercise(std::string_view input)
{
    if (input.empty())
        return;
    const SeriesClass &seriesClass =
        *classes[static_cast<unsigned char>(input[0]) % classes.size()];
    HVDataContainer storage = Decoded(input.substr(1));

    std::unique_ptr<HVSeries> series = seriesClass.Open(storage, "s");
    ReadSteps(seriesClass, *series);
    const int found = series->HowManySaved();
    const double time = 2 * series->TimeNumber(found - 1) + 1;
    seriesClass.AddSample(*series, 0, time);
    const bool wasAdded = series->HowManySaved() > found;
    series.reset();

    series = seriesClass.Open(storage, "s");
    seriesClass.Get(*series, time);
    if (found == 0)
        return; // perhaps created just now, among the remains of another series
    Require(series->HowManySaved() >= found + wasAdded, "the next run finds every step");
    Require(!wasAdded || series->TimeNumber(found) == time, "a new step keeps its time");
}
