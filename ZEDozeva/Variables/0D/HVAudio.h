#pragma once

#include <ZEDozeva/Variables/0D/HVAudioFormat.h>

#include <string>

namespace HVDetail {

/// What the header of an audio file says.
struct AudioLayout {
    short channels = 0;
    int frames = 0;
    short bitsPerSample = 0;
    double rate = 0;
    std::int64_t start = 0;
};

} // namespace HVDetail

/// An AIFF file that is open for reading. A frame holds one sample for each channel.
class HVAudio {
public:
    /// A file that cannot be opened or is no AIFF file is reported. There is then no stream, and
    /// every number is 0.
    explicit HVAudio(const std::string &fileName);
    HVAudio(const HVAudio &) = delete;
    HVAudio &operator=(const HVAudio &) = delete;

    short NumberOfChannels() const { return layout.channels; }
    /// The number of frames.
    int NumberOfSamples() const { return layout.frames; }
    /// In bits.
    short SampleSize() const { return layout.bitsPerSample; }
    /// In frames per second.
    double SampleRate() const { return layout.rate; }
    /// The position of the first frame in the file.
    std::int64_t StartOfSample() const { return layout.start; }
    std::FILE *FilePointer() const { return stream.get(); }

private:
    HVDetail::AudioStream stream;
    HVDetail::AudioLayout layout;
};

/// \name Reading frames
/// Each fills the columns of `samples` with the frames from `sampleNumber` on. The array has a row
/// for each channel and entries as wide as the file's samples, except that an unsigned byte array
/// takes the frames as they are stored, with a row for each byte.
///
/// If fewer frames are left than there are columns, `samples` is replaced by a smaller array. A
/// failure is reported and gives false; what a file that was cut short lacks is left as 0.
/// \{
bool ReadInSamples(const HVAudio &audio, int sampleNumber, HVMutableIntArray &samples);
bool ReadInSamples(const HVAudio &audio, int sampleNumber, HVMutableShortIntArray &samples);
bool ReadInSamples(const HVAudio &audio, int sampleNumber, HVMutableCharArray &samples);
bool ReadInSamples(const HVAudio &audio, int sampleNumber, HVMutableUCharArray &samples);
/// \}
