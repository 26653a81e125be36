#pragma once

#include <ZEDozeva/DataFile/HVWritingStreams.h>
#include <ZEDozeva/Variables/0D/HVAudioFormat.h>

#include <string>

/// An AIFF file that is being written. It claims to hold no frames until it is closed.
///
/// It is the file's one writer until it is closed, as an `HVFile` is: while another handle is
/// writing the file, the output is refused with a report and leaves that file as it is.
///
/// The output stays its parent's alone in a child process that fork makes: the child's writes are
/// refused with a report, and it may close the output, or let it go, without touching the file.
/// A program started with exec keeps none of the file open.
class HVAudioOutput {
public:
    /// Replaces a file of that name. It takes at least one channel, 8, 16 or 32 bits and a rate
    /// that is a normal number; anything else is reported and touches no file. After a failure
    /// there is no stream. That the file could not be created is not reported.
    HVAudioOutput(const std::string &fileName, short channels, short bitsPerSample, double rate);
    HVAudioOutput(const HVAudioOutput &) = delete;
    HVAudioOutput &operator=(const HVAudioOutput &) = delete;
    ~HVAudioOutput() { Close(); }

    short NumberOfChannels() const { return channels; }
    /// In bits.
    short SampleSize() const { return bitsPerSample; }
    /// Null once the output is closed. In a child that fork makes, it writes nowhere.
    std::FILE *FilePointer() const { return stream.Get(); }
    /// Whether the output was created by a process that this one has been forked from, so that
    /// it writes nothing here.
    bool IsInherited() const { return stream.IsInherited(); }

    /// Completes the header. Does nothing without a stream.
    void Close();

private:
    HVDetail::WritingStream stream;
    short channels = 0;
    short bitsPerSample = 0;
};

/// \name Writing frames
/// Each appends the columns of `samples` as frames. The array has a row for each channel and
/// entries as wide as the file's samples, except that an unsigned byte array holds the frames as
/// they are stored, with a row for each byte.
///
/// A failure gives false, and is reported unless there is no stream. Once a write to the file has
/// failed, so does every later one; the file keeps the frames of the calls that succeeded. Nothing
/// is buffered between calls, so write blocks and not single frames.
/// \{
bool WriteSamples(HVAudioOutput &output, const HVIntArray &samples);
bool WriteSamples(HVAudioOutput &output, const HVShortIntArray &samples);
bool WriteSamples(HVAudioOutput &output, const HVCharArray &samples);
bool WriteSamples(HVAudioOutput &output, const HVUCharArray &samples);
/// \}
