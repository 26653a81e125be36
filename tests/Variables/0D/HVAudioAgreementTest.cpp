// Checks the audio files against an independent library, where the build has it.

#include <ZEDozeva/Variables/0D/HVAudio.h>
#include <ZEDozeva/Variables/0D/HVAudioOutput.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"

#include <random>

#include <sndfile.h>

namespace {

// The test framework builds the fixture anew for each test, so the files of one test are not seen
// by the next.
class AudioAgreement : public testing::Test {
    ScratchFolder folder;
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

template <class T>
void ExpectAgreementWithLibsndfile(int subformat)
{
    const short channels = 3, bits = CHAR_BIT * sizeof(T);
    // Three channels of 30001 frames make an odd number of bytes at 8 bits, the case in which a
    // chunk needs padding.
    const int frames = 30001, rate = 44100;
    SCOPED_TRACE(bits);
    HVMutableArray<T> samples(channels, frames);
    std::vector<int> widened;
    std::mt19937 generator;
    for (T &sample : samples) {
        sample = static_cast<T>(generator());
        // libsndfile's int functions align samples to the top of 32 bits, so the 8-bit sample 5 is
        // compared as 5 << 24 = 83886080.
        widened.push_back(HVDetail::NumericValue(sample) << (32 - bits));
    }

    HVAudioOutput output("ours.aiff", channels, bits, rate);
    EXPECT_TRUE(WriteSamples(output, samples));
    // The sizes in the header are complete only after closing, so this comes before the other
    // library opens the file.
    output.Close();
    SF_INFO info{};
    SoundFile theirs(sf_open("ours.aiff", SFM_READ, &info), sf_close);
    ASSERT_TRUE(theirs) << sf_strerror(nullptr);
    ASSERT_EQ(std::tuple(info.frames, info.samplerate, info.channels, info.format),
              std::tuple(frames, rate, channels, SF_FORMAT_AIFF | subformat));
    std::vector<int> read(widened.size());
    sf_readf_int(theirs.get(), read.data(), frames);
    EXPECT_TRUE(read == widened);

    // The info filled in by reading is used again, so this file gets the same rate, channels and
    // format.
    theirs.reset(sf_open("theirs.aiff", SFM_WRITE, &info));
    // Three characters give a chunk of odd length for HVAudio to get past.
    sf_set_string(theirs.get(), SF_STR_TITLE, "odd");
    sf_writef_int(theirs.get(), widened.data(), frames);
    // Closes the file, which completes it before it is read back.
    theirs.reset();
    const HVAudio audio("theirs.aiff");
    EXPECT_EQ(std::tuple(audio.NumberOfSamples(), audio.SampleRate()), std::tuple(frames, rate));
    HVMutableArray<T> back(channels, frames);
    EXPECT_TRUE(ReadInSamples(audio, 0, back) && back == samples);
}

TEST_F(AudioAgreement, AgreesWithAnIndependentLibraryBothWays)
{
    ExpectAgreementWithLibsndfile<char>(SF_FORMAT_PCM_S8);
    ExpectAgreementWithLibsndfile<short>(SF_FORMAT_PCM_16);
    ExpectAgreementWithLibsndfile<int>(SF_FORMAT_PCM_32);
}

} // namespace
