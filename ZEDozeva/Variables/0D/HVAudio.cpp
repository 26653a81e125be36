#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/Variables/0D/HVAudio.h>

#include <cmath>

using namespace HVDetail;

namespace {

/// Looks at neither the sign nor the integer bit. Beyond the range of a double lie 0 and infinity.
double HVConvert80ToDouble(const unsigned char *bytes)
{
    const int exponent = (LoadNumber<std::uint16_t>(bytes, kSwapAiff) & 0x7fff) - kAiffExponentBias;
    const std::uint64_t fraction = LoadNumber<std::uint64_t>(bytes + 2, kSwapAiff) << 1 >> 12;
    return std::ldexp(1 + static_cast<double>(fraction) * 0x1p-52, exponent);
}

/// Steps through the chunks of a file, and only ever forwards.
class ChunkReader {
public:
    explicit ChunkReader(std::FILE *stream) : stream(stream) {}

    /// Passes over what is left of the current chunk and starts the next; false at the end.
    bool Next()
    {
        if (unread > 0 && fseeko(stream, unread, SEEK_CUR) != 0)
            return false;
        if (isOdd)
            SkipPadding();
        if (!Take(header))
            return false;
        unread = LoadNumber<std::uint32_t>(header + 4, kSwapAiff);
        isOdd = unread % 2 != 0;
        return true;
    }

    /// Makes `Next` find the chunks that the current one contains.
    void Descend()
    {
        unread = 0;
        isOdd = false;
    }

    bool Is(const char *identifier) const { return std::memcmp(header, identifier, 4) == 0; }

    /// Reads on in the current chunk, even if that claims to be shorter.
    template <std::size_t count>
    bool Take(unsigned char (&bytes)[count])
    {
        unread -= std::ssize(bytes);
        return std::fread(bytes, 1, count, stream) == count;
    }

private:
    /// Some writers leave out the byte that should follow a chunk of odd size. It is taken to be
    /// missing if the next one can start an identifier.
    void SkipPadding()
    {
        const int next = std::fgetc(stream);
        if (next > ' ' && next <= '~')
            std::ungetc(next, stream);
    }

    std::FILE *stream;
    unsigned char header[kAiffChunkHeaderBytes] = {};
    std::int64_t unread = 0;
    bool isOdd = false;
};

bool EnterAiffForm(ChunkReader &chunks)
{
    while (chunks.Next()) {
        unsigned char type[4];
        if (chunks.Is("FORM") && chunks.Take(type) && std::memcmp(type, "AIFF", 4) == 0) {
            chunks.Descend();
            return true;
        }
    }
    return false;
}

std::optional<AudioLayout> ReadLayout(std::FILE *stream)
{
    ChunkReader chunks(stream);
    if (!EnterAiffForm(chunks))
        return std::nullopt;

    AudioLayout layout;
    for (bool hasCommon = false, hasSound = false; !hasCommon || !hasSound;) {
        if (!chunks.Next())
            return std::nullopt;
        if (chunks.Is("COMM")) {
            unsigned char common[kAiffCommonBytes];
            if (!chunks.Take(common))
                return std::nullopt;
            layout.channels = LoadNumber<short>(common, kSwapAiff);
            layout.frames = LoadNumber<int>(common + 2, kSwapAiff);
            layout.bitsPerSample = LoadNumber<short>(common + 6, kSwapAiff);
            layout.rate = HVConvert80ToDouble(common + 8);
            hasCommon = true;
        } else if (chunks.Is("SSND")) {
            unsigned char offsetAndBlockSize[8];
            if (!chunks.Take(offsetAndBlockSize))
                return std::nullopt;
            layout.start =
                ftello(stream) + LoadNumber<std::uint32_t>(offsetAndBlockSize, kSwapAiff);
            hasSound = true;
        }
    }
    if (layout.channels < 1 || layout.frames < 0 || layout.bitsPerSample < 1)
        return std::nullopt;
    return layout;
}

/// Why the frames from `first` on cannot be read into the array, or null.
template <class T>
const char *FaultOf(const HVAudio &audio, int first, const HVArray<T> &samples)
{
    if (!HasRowsFor(samples, audio.NumberOfChannels(), audio.SampleSize()))
        return "Number of channels is incompatible.";
    if (!HasWidthFor<T>(audio.SampleSize()))
        return "Sample depth is incompatiable.";
    if (first < 0 || first >= audio.NumberOfSamples())
        return "sampleNumber out of bounds.";
    if (samples.o() > 1)
        return "Passing in a 3D array.";
    return nullptr;
}

/// Fills the array, with zeros if it must, and tells whether the file had all the frames.
template <class T>
bool LoadFrames(const HVAudio &audio, int first, HVMutableArray<T> &samples)
{
    const std::int64_t frameBytes = samples.m() * std::int64_t{sizeof(T)};
    const std::span<T> values(samples.begin(), samples.end());
    std::size_t count = 0;
    if (fseeko(audio.FilePointer(), audio.StartOfSample() + first * frameBytes, SEEK_SET) == 0)
        count = std::fread(values.data(), sizeof(T), values.size(), audio.FilePointer());
    std::ranges::fill(values.subspan(count), T{0});
    if (kSwapAiff)
        ReverseGroups(std::as_writable_bytes(values), sizeof(T));
    return count == values.size();
}

template <class T>
bool ReadFrames(const HVAudio &audio, int first, HVMutableArray<T> &samples, const char *location)
{
    if (const char *fault = FaultOf(audio, first, samples))
        return Fail(location, fault);
    if (const int left = audio.NumberOfSamples() - first; samples.n() > left)
        samples = HVMutableArray<T>(samples.m(), left);
    if (samples.NotEmpty() && LoadFrames(audio, first, samples))
        return true;
    return Fail(location, "Failed when reading from file.");
}

} // namespace

HVAudio::HVAudio(const std::string &fileName) : stream(std::fopen(fileName.c_str(), "rbe"))
{
    if (!stream) {
        HVErrorMessage("HVAudio(file name)", "Could not open file");
    } else if (const std::optional<AudioLayout> found = ReadLayout(stream.get())) {
        layout = *found;
    } else {
        HVErrorMessage("HVAudio(file)", "Invalid format");
        stream.reset();
    }
}

bool ReadInSamples(const HVAudio &audio, int sampleNumber, HVMutableIntArray &samples)
{
    return ReadFrames(audio, sampleNumber, samples, "ReadInSamples(audio,#,IntArray)");
}

bool ReadInSamples(const HVAudio &audio, int sampleNumber, HVMutableShortIntArray &samples)
{
    return ReadFrames(audio, sampleNumber, samples, "ReadInSamples(audio,#,array)");
}

bool ReadInSamples(const HVAudio &audio, int sampleNumber, HVMutableCharArray &samples)
{
    return ReadFrames(audio, sampleNumber, samples, "ReadInSamples(audio,#,CharArray)");
}

bool ReadInSamples(const HVAudio &audio, int sampleNumber, HVMutableUCharArray &samples)
{
    return ReadFrames(audio, sampleNumber, samples, "ReadInSamples(audio,#,UCharArray)");
}
