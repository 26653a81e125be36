/*
 * Reads any bytes as an audio file and copies its first frames to a second file, which must give
 * back the same samples and rate. Exercise does so for four sample types in turn, all from one
 * HVAudio.
 */
#include <ZEDozeva/Variables/0D/HVAudio.h>
#include <ZEDozeva/Variables/0D/HVAudioOutput.h>

#include "Target.h"

#include <numeric>

namespace {

constexpr int kFrames = 4;

template <class T>
std::string SeedOf(short channels)
{
    const std::string path = ScratchPath("seed.aiff");
    HVMutableArray<T> samples(channels, kFrames);
    std::iota(samples.begin(), samples.end(), T{1});
    HVAudioOutput output(path, channels, CHAR_BIT * sizeof(T), 44100);
    WriteSamples(output, samples);
    output.Close();
    return FileBytes(path);
}

/// Reads frames at both ends of the file, and writes the first ones into another.
template <class T>
void CopyFrames(const HVAudio &audio, int rows)
{
    HVMutableArray<T> samples(rows, kFrames), copied(rows, kFrames);
    // Asks for four frames from the last one on, and so past the end; without samples the start is
    // -1. The result is not tested.
    ReadInSamples(audio, audio.NumberOfSamples() - 1, copied);
    if (!ReadInSamples(audio, 0, samples))
        return;

    const std::string path = ScratchPath("copy.aiff");
    HVAudioOutput output(path, audio.NumberOfChannels(), audio.SampleSize(), audio.SampleRate());
    if (!WriteSamples(output, samples))
        return;
    output.Close();
    const HVAudio copy(path);
    // A fresh array, so that nothing of the read at the end of the file is left in the comparison.
    copied = HVMutableArray<T>(rows, kFrames);
    Require(ReadInSamples(copy, 0, copied) && copied == samples, "frames survive a copy");
    Require(copy.SampleRate() == audio.SampleRate(), "the rate survives a copy");
}

} // namespace

std::vector<std::string> Seeds()
{
    return {SeedOf<char>(1), SeedOf<short>(2), SeedOf<int>(3)};
}

void Exercise(std::string_view input)
{
    const std::string path = ScratchPath("file.aiff");
    PutFile(path, input);
    const HVAudio audio(path);
    const int channels = audio.NumberOfChannels();
    CopyFrames<int>(audio, channels);
    CopyFrames<short>(audio, channels);
    CopyFrames<char>(audio, channels);
    // Here the rows are bytes and not channels: 2 channels of 16 bits need 2 * 16 / 8 = 4.
    CopyFrames<unsigned char>(audio, channels * audio.SampleSize() / CHAR_BIT);
}
