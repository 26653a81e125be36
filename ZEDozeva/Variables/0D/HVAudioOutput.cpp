/*
 * Writes an AIFF file in three stages. The constructor checks the format and puts down a header
 * whose sizes and frame count are 0, each `WriteSamples` overload passes its array through
 * `WriteFrames` to `Append`, and `Close` goes back to fill in the numbers. Between calls the
 * stream stands at the end of the last complete frame, and its position serves as the file's
 * length: `Append` measures from it, and `Close` derives the header's numbers from it.
 */
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/DataFile/HVFileCreation.h>
#include <ZEDozeva/Variables/0D/HVAudioOutput.h>

#include <cmath>
#include <tuple>
#include <vector>

#include <unistd.h>

using namespace HVDetail;

namespace {

/// Positions in the header of the numbers that depend on the length of the file.
constexpr int kFormSizeAt = 4;
// These offsets follow from the order in which `Header` appends its fields, so a change there has
// to be made here too.
constexpr int kFramesAt = 22;
constexpr int kSoundSizeAt = 42;
// 12 bytes for the form and its type, 26 for "COMM" and 16 for "SSND" up to its first frame.
constexpr int kHeaderBytes = 54;

// A multiple of the widths 1, 2 and 4, so that no number is split between two blocks when its
// bytes are reversed.
constexpr std::size_t kBlockBytes = 1 << 16;
constexpr const char *kWriteFailed = "Failed when writing to file.";

/// The ten bytes for the magnitude of a normal number.
std::string HVConvertDoubleTo80(double number)
{
    int exponent = 0;
    // The fraction lies in [0.5, 1), which is why the exponent is lowered by 1 below and why the
    // significand always has its top bit set. For 44100 the exponent is 16, so 15 + 16383 = 16398
    // is stored, followed by 0xAC44 and six zero bytes.
    const double fraction = std::frexp(std::abs(number), &exponent);
    std::string bytes;
    AppendNumber(bytes, static_cast<std::uint16_t>(exponent - 1 + kAiffExponentBias), kSwapAiff);
    AppendNumber(bytes, static_cast<std::uint64_t>(std::ldexp(fraction, 64)), kSwapAiff);
    return bytes;
}

// Keeps the low 32 bits. The numbers that `Close` passes fit because `Append` refuses data that
// would make them too large.
std::string Field(std::int64_t number)
{
    std::string bytes;
    AppendNumber(bytes, static_cast<std::uint32_t>(number), kSwapAiff);
    return bytes;
}

std::string Header(short channels, short bitsPerSample, double rate)
{
    std::string bytes = "FORM" + Field(0) + "AIFF" + "COMM" + Field(kAiffCommonBytes);
    AppendNumber(bytes, channels, kSwapAiff);
    bytes += Field(0);
    AppendNumber(bytes, bitsPerSample, kSwapAiff);
    return bytes + HVConvertDoubleTo80(rate) + "SSND" + Field(0) + Field(0) + Field(0);
}

bool Put(std::FILE *stream, std::span<const char> bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

/// The size field at `position` of a chunk that runs to the end of the file.
std::int64_t ChunkSize(int position, std::int64_t fileLength)
{
    // The 4 is the size field itself, which a chunk does not count. With 400 bytes of frames the
    // file has 454 bytes: the form's size is 454 - 4 - 4 = 446, and that of "SSND" is 454 - 42 - 4
    // = 408, its 8 bytes of offset and block size included.
    return fileLength - position - 4;
}

std::int64_t FramesIn(const HVAudioOutput &output, std::int64_t fileLength)
{
    // The divisor is 0 until the constructor has stored the format, so this is for an output with
    // a stream. Two channels of 16 bits make 4 bytes a frame, and 400 bytes make 100 frames.
    return (fileLength - kHeaderBytes) /
           (output.NumberOfChannels() * output.SampleSize() / CHAR_BIT);
}

/// What is wrong with the format of a new file, or null.
const char *FaultOf(short channels, short bitsPerSample, double rate)
{
    if (channels < 1)
        return "Need at least one channel.";
    if (bitsPerSample != 8 && bitsPerSample != 16 && bitsPerSample != 32)
        return "Only works for 8, 16 or 32 bits per sample.";
    if (!std::isnormal(rate))
        return "Invalid sample rate.";
    return nullptr;
}

/// Why the array cannot be appended, or nothing.
template <class T>
std::string FaultOf(const HVAudioOutput &output, const HVArray<T> &samples)
{
    if (samples.o() > 1)
        return "Passing in a 3D array.";
    // For two channels of 16 bits this asks for 2 rows of short integers, or 4 rows of unsigned
    // bytes.
    if (!HasRowsFor(samples, output.NumberOfChannels(), output.SampleSize()))
        return kIsRawAudio<T> ? "Incorrect number of bytes per sample."
                              : "Incorrect number of samples.";
    if (!HasWidthFor<T>(output.SampleSize()))
        return "Only works for " + std::to_string(CHAR_BIT * sizeof(T)) + " bits per sample.";
    return {};
}

/// Appends numbers of the given width, all or none, and gives what went wrong or nothing.
std::string Append(const HVAudioOutput &output, std::span<const std::byte> numbers, int width)
{
    std::FILE *stream = output.FilePointer();
    const std::int64_t oldLength = ftello(stream);
    const std::int64_t newLength = oldLength + std::ssize(numbers);
    // The stream's error flag is never cleared, which is what makes every call after a failed
    // write fail as well.
    if (oldLength < 0 || std::ferror(stream))
        return kWriteFailed;
    // The form is the largest chunk, so its size is the only one to check against 32 bits. The
    // frame count has a limit of its own because the reader loads it into an int.
    if (ChunkSize(kFormSizeAt, newLength) > UINT32_MAX || FramesIn(output, newLength) > INT_MAX)
        return "Too many samples for one file.";

    std::vector<char> block;
    // Each step drops the block just written: 150000 bytes go out as 65536, 65536 and 18928.
    for (; !numbers.empty(); numbers = numbers.subspan(block.size())) {
        block.resize(std::min(numbers.size(), kBlockBytes));
        // The bytes are reversed in a copy, since the caller's array is const and must keep its
        // values.
        std::memcpy(block.data(), numbers.data(), block.size());
        if (kSwapAiff)
            ReverseGroups(std::as_writable_bytes(std::span(block)), width);
        if (!Put(stream, block)) {
            // Should the rest stay in the file, it lies behind what the header will describe.
            std::ignore = ftruncate(fileno(stream), oldLength);
            // Needed even if the file was cut, as `Close` takes the length from the position and
            // not from the file.
            fseeko(stream, oldLength, SEEK_SET);
            return kWriteFailed;
        }
    }
    return {};
}

template <class T>
bool WriteFrames(HVAudioOutput &output, const HVArray<T> &samples, const char *location)
{
    // Comes first because a missing stream is the one failure that goes unreported.
    if (!output.FilePointer())
        return false;
    if (output.IsInherited())
        return Fail(location, "The output was opened by the parent process.");
    // An empty array succeeds whatever its shape, as the checks on rows and width come later.
    if (samples.IsEmpty())
        return true;
    std::string fault = FaultOf(output, samples);
    if (fault.empty())
        fault = Append(output, std::as_bytes(std::span(samples.begin(), samples.end())), sizeof(T));
    return fault.empty() || Fail(location, fault);
}

} // namespace

HVAudioOutput::HVAudioOutput(const std::string &fileName, short channels, short bitsPerSample,
                             double rate)
{
    const char *location = "HVAudioOutput(file,channels,bits,rate)";
    // Checked before the file is created, so that bad arguments cannot replace an existing file.
    if (const char *fault = FaultOf(channels, bitsPerSample, rate)) {
        HVErrorMessage(location, fault);
        return;
    }
    const Created created = CreateForWriting(fileName, "wbe", stream);
    if (created.outcome == Creation::Refused)
        ReportOtherWriter(location, fileName);
    if (created.outcome != Creation::Made)
        return;
    // Without a buffer, a write fails in the call that asked for it.
    std::setvbuf(stream.Get(), nullptr, _IONBF, 0);
    // Closes the stream directly on failure, since there is no whole header for `Close` to
    // complete.
    if (!Put(stream.Get(), Header(channels, bitsPerSample, rate))) {
        stream.Close();
        HVErrorMessage(location, kWriteFailed);
        return;
    }
    // Stored last, so after any failure both numbers are still 0.
    this->channels = channels;
    this->bitsPerSample = bitsPerSample;
}

void HVAudioOutput::Close()
{
    if (!stream.Get())
        return;
    // A child's copy writes nowhere, and the header is its parent's to complete.
    if (stream.IsInherited()) {
        stream.Close();
        return;
    }
    // Overwrites four bytes in place and leaves the position behind them.
    const auto set = [&](int position, std::int64_t number) {
        return fseeko(stream.Get(), position, SEEK_SET) == 0 && Put(stream.Get(), Field(number));
    };
    // Has to be read before the first `set`, which moves the position.
    const std::int64_t length = ftello(stream.Get());
    // The comparison also catches the -1 that `ftello` gives on failure. The first step to fail
    // skips the rest.
    const bool isComplete = length >= kHeaderBytes &&
                            set(kFormSizeAt, ChunkSize(kFormSizeAt, length)) &&
                            set(kFramesAt, FramesIn(*this, length)) &&
                            set(kSoundSizeAt, ChunkSize(kSoundSizeAt, length));
    // `stream.Close()` stands on the left so that it runs even if the header is incomplete.
    if (stream.Close() != 0 || !isComplete)
        HVErrorMessage("HVAudioOutput::Close", kWriteFailed);
}

bool WriteSamples(HVAudioOutput &output, const HVIntArray &samples)
{
    return WriteFrames(output, samples, "WriteSamples(Audio,HVIntArray)");
}

bool WriteSamples(HVAudioOutput &output, const HVShortIntArray &samples)
{
    return WriteFrames(output, samples, "WriteSamples(Audio,ShortIntArr)");
}

bool WriteSamples(HVAudioOutput &output, const HVCharArray &samples)
{
    return WriteFrames(output, samples, "WriteSamples(Audio,HVCharArray)");
}

bool WriteSamples(HVAudioOutput &output, const HVUCharArray &samples)
{
    return WriteFrames(output, samples, "WriteSamples(Audio,HVUCharArray)");
}
