/*
 * Checks reading and writing of AIFF files down to the single byte. The reading tests put files
 * together from chunks, including malformed and truncated ones, and compare the frames or the one
 * report that results. The writing tests compare the finished file, whose header is completed when
 * the output is closed or destroyed. The last ones cover what happens around an output: a second
 * output on the same file, a full disk simulated by a limit on the file size, and forked processes
 * that share the open file.
 */
#include <ZEDozeva/Variables/0D/HVAudio.h>
#include <ZEDozeva/Variables/0D/HVAudioOutput.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Reports.h"

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char *kFile = "sound.aiff";

// Built anew for each test, so the fixed file name never meets a file left by another test.
class Audio : public testing::Test {
    ScratchFolder folder;
};

// The size is passed apart from the content so that a test can state a wrong one. It is written
// with the highest byte first: 54 becomes 00 00 00 36.
std::string Chunk(const std::string &identifier, const std::string &content, std::uint32_t size)
{
    std::string bytes = identifier;
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(size >> shift);
    return bytes + content;
}

std::string Chunk(const std::string &identifier, const std::string &content)
{
    return Chunk(identifier, content, static_cast<std::uint32_t>(content.size()));
}

// The size of the form counts the four letters of its type as well as the chunks.
std::string Form(const std::string &chunks)
{
    return Chunk("FORM", "AIFF" + chunks);
}

/// One channel, three frames, 8 bits and 500 Hz; and the frames 1, 2, 3.
const std::string kFormat = Hex("00 01  00 00 00 03  00 08  40 07 fa 00 00 00 00 00 00 00");
// The first eight bytes are the offset and the block size, both 0; the frames follow. The content
// is 11 bytes long, so a chunk behind it may need a padding byte.
const std::string kFrames = Hex("00 00 00 00  00 00 00 00  01 02 03");
const std::string kCommon = Chunk("COMM", kFormat);
const std::string kSound = Chunk("SSND", kFrames);

/// The one line that a call reports, having checked that it gives false.
std::string Refusal(const std::function<bool()> &call)
{
    const Lines reports = ReportsOf([&] { EXPECT_FALSE(call()); });
    // With any number of reports but one, the whole list is returned as text, so the failing
    // comparison shows what was reported.
    return reports.size() == 1 ? reports[0] : testing::PrintToString(reports);
}

template <class T>
std::string ReadRefusal(const HVAudio &audio, int first, HVMutableArray<T> samples)
{
    return Refusal([&] { return ReadInSamples(audio, first, samples); });
}

template <class T>
std::string WriteRefusal(HVAudioOutput &output, const HVArray<T> &samples)
{
    return Refusal([&] { return WriteSamples(output, samples); });
}

TEST_F(Audio, AnOutputCompletesItsHeaderWhenItIsDestroyed)
{
    {
        // The inner scope destroys the output without a call to Close, and the file is read after
        // that.
        HVAudioOutput output(kFile, 2, 16, 500);
        EXPECT_TRUE(WriteSamples(output, Vector<short>({0x0102, -2})));
        // An empty array is accepted and adds nothing to the file.
        EXPECT_TRUE(WriteSamples(output, HVIntArray()));
        EXPECT_TRUE(WriteSamples(output, Vector<unsigned char>({5, 6, 7, 8})));
    }
    // The form holds 4 + 26 + 24 = 54 bytes, hex 36. The sound chunk holds 8 bytes of fields and
    // two frames of 4 bytes, hex 10. Shorts are written with the high byte first, so -2 becomes ff
    // fe, while unsigned bytes go into the file as they are.
    EXPECT_EQ(BytesOfFile(kFile),
              "FORM" + Hex("00 00 00 36") + "AIFF" + "COMM" +
                  Hex("00 00 00 12  00 02  00 00 00 02  00 10  40 07 fa 00 00 00 00 00 00 00") +
                  "SSND" + Hex("00 00 00 10  00 00 00 00  00 00 00 00  01 02 ff fe 05 06 07 08"));
}

TEST_F(Audio, KeepsEveryBitOfTheMagnitudeOfTheRate)
{
    // The file's 80-bit format has 64 bits for the mantissa, enough for the 53 of a double, and a
    // wider exponent. The sign is lost: -0.1 comes back as 0.1.
    for (const double rate : {1e4 / 3, -0.1, std::numeric_limits<double>::max()}) {
        HVAudioOutput(kFile, 1, 8, rate).Close();
        EXPECT_EQ(HVAudio(kFile).SampleRate(), std::abs(rate));
    }
}

TEST_F(Audio, ReadsFromAnyFrameAsManyAsAreLeft)
{
    HVAudioOutput output(kFile, 2, 16, 500);
    WriteSamples(output, Counting<short>(2, 100));
    output.Close();
    const HVAudio audio(kFile);
    // 12 bytes for the form, 26 for the format, 8 for the head of the sound chunk and 8 for its
    // fields.
    EXPECT_EQ(audio.StartOfSample(), 54);

    // Room for 20 frames, but from frame 98 of 100 only two are left, so the array is cut to two.
    HVMutableShortIntArray samples(2, 20);
    EXPECT_TRUE(ReadInSamples(audio, 98, samples));
    EXPECT_EQ(samples, Matrix<short>({{196, 197}, {198, 199}}));
    HVMutableUCharArray bytes(4);
    // Four unsigned bytes are one frame of two 16-bit channels, given in the file's byte order:
    // frame 3 holds 6 and 7.
    EXPECT_TRUE(ReadInSamples(audio, 3, bytes));
    EXPECT_EQ(bytes, Vector<unsigned char>({0, 6, 0, 7}));
}

TEST_F(Audio, FindsTheFramesInEveryLayout)
{
    const std::string pad(1, '\0');
    // The chunks may come in either order, odd ones with or without their padding byte, and the
    // format chunk may be longer than its 18 bytes. An offset of 2 skips the two bytes 09. The
    // last two files have something else in front of the form or sizes of 0 in the chunks.
    const std::pair<const char *, std::string> files[] = {
        {"padded", Form(Chunk("NAME", "odd") + pad + kSound + pad + kCommon)},
        {"not padded", Form(Chunk("NAME", "odd") + kSound + kCommon)},
        {"longer COMM", Form(Chunk("COMM", kFormat + "NONE1") + pad + kSound)},
        {"offset", Form(kCommon + Chunk("SSND", Hex("00 00 00 02  00 00 00 00  09 09 01 02 03")))},
        {"behind others",
         Chunk("JUNK", "x") + pad + Chunk("FORM", "8SVX" + kCommon) + Form(kCommon + kSound)},
        {"sizes too small",
         Chunk("FORM", "8SVX", 0) + Form(Chunk("COMM", kFormat, 0) + Chunk("SSND", kFrames, 0))},
    };
    for (const auto &[name, bytes] : files) {
        MakeFile(kFile, bytes);
        // Room for five frames, so the result also shows that reading stops after three.
        HVMutableCharArray samples(1, 5);
        EXPECT_TRUE(ReadInSamples(HVAudio(kFile), 0, samples)) << name;
        EXPECT_EQ(samples, Matrix<char>({{1}, {2}, {3}})) << name;
    }
}

TEST_F(Audio, AFileThatIsNoAiffFileIsReported)
{
    const auto expectRefused = [](const std::string &report) {
        EXPECT_EQ(Refusal([] {
                      const HVAudio audio(kFile);
                      // The getters are joined with "or", so the false that Refusal expects means
                      // that each of them gives null or 0.
                      return audio.FilePointer() || audio.NumberOfChannels() ||
                             audio.NumberOfSamples() || audio.StartOfSample();
                  }),
                  report);
    };
    expectRefused("HVAudio(file name): Could not open file");

    // A size of -8u is 2^32 - 8; with the 8 bytes of the chunk's head it wraps to 0 in 32 bits,
    // and a search that added them so would stand still. The last two files have a negative number
    // of channels and of frames.
    Lines files{Form(kSound), Form(Chunk("NAME", "", -8u) + kCommon + kSound),
                Form(Chunk("SSND", std::string(8, '\0'), -8u) + kCommon),
                Form(Chunk("COMM", Hex("ff ff") + kFormat.substr(2)) + kSound),
                Form(Chunk("COMM", Hex("00 01 ff") + kFormat.substr(3)) + kSound)};
    // The whole header takes 54 bytes, so any shorter beginning of the file is incomplete.
    for (int length = 0; length < 54; ++length)
        files.push_back(Form(kCommon + kSound).substr(0, length));
    for (const std::string &bytes : files) {
        MakeFile(kFile, bytes);
        expectRefused("HVAudio(file): Invalid format");
    }
}

TEST_F(Audio, ReadsThatDoNotFitTheFileAreReported)
{
    // Cut after the second of three frames: the header is whole, so the file opens, and only a
    // read that reaches the third frame fails.
    MakeFile(kFile, Form(kCommon + kSound).substr(0, 56));
    const HVAudio audio(kFile);
    const std::string at = "ReadInSamples(audio,#,";
    EXPECT_EQ(ReadRefusal(audio, 0, Counting<int>(2)),
              at + "IntArray): Number of channels is incompatible.");
    EXPECT_EQ(ReadRefusal(audio, 0, Counting<unsigned char>(2)),
              at + "UCharArray): Number of channels is incompatible.");
    EXPECT_EQ(ReadRefusal(audio, 3, Counting<short>(1)),
              at + "array): Sample depth is incompatiable.");
    // The frames are numbered 0 to 2, so 3 is the first number past the end.
    for (const int first : {-1, 3})
        EXPECT_EQ(ReadRefusal(audio, first, Counting<char>(1)),
                  at + "CharArray): sampleNumber out of bounds.");
    EXPECT_EQ(ReadRefusal(audio, 0, Counting<char>(1, 1, 2)),
              at + "CharArray): Passing in a 3D array.");

    const HVMutableCharArray samples = Counting<char>(1, 3);
    EXPECT_EQ(ReadRefusal(audio, 0, samples), at + "CharArray): Failed when reading from file.");
    // The two frames present are delivered despite the failure and the missing one is set to 0.
    // They appear here although the array was passed by value, because its copies share their
    // entries.
    EXPECT_EQ(samples, Matrix<char>({{1}, {2}, {0}}));
}

TEST_F(Audio, WritesThatDoNotFitTheFileAreReported)
{
    HVAudioOutput output(kFile, 2, 16, 500);
    const std::string at = "WriteSamples(Audio,";
    EXPECT_EQ(WriteRefusal(output, Counting<short>(1, 1, 2)),
              at + "ShortIntArr): Passing in a 3D array.");
    EXPECT_EQ(WriteRefusal(output, Counting<char>(3)),
              at + "HVCharArray): Incorrect number of samples.");
    EXPECT_EQ(WriteRefusal(output, Counting<int>(2)),
              at + "HVIntArray): Only works for 32 bits per sample.");
    EXPECT_EQ(WriteRefusal(output, Counting<unsigned char>(3)),
              at + "HVUCharArray): Incorrect number of bytes per sample.");

    // The size in the header has 32 bits and leaves out the first 8 bytes of the file. One more
    // frame would end at 2^32 + 10 and need a size of 2^32 + 2.
    fseeko(output.FilePointer(), (std::int64_t{1} << 32) + 6, SEEK_SET);
    EXPECT_EQ(WriteRefusal(output, Counting<short>(2)),
              at + "ShortIntArr): Too many samples for one file.");
    // Seeking past the end does not lengthen a file, so only the header is there.
    EXPECT_EQ(BytesOfFile(kFile).size(), 54u);
}

TEST_F(Audio, AnOutputWithoutAStreamWritesNothing)
{
    const auto writes = [](const char *name, short channels, short bits, double rate) {
        HVAudioOutput output(name, channels, bits, rate);
        // False only if there is no stream, no channel count, and even writing an empty array is
        // refused.
        return output.FilePointer() || output.NumberOfChannels() ||
               WriteSamples(output, HVIntArray());
    };
    // The parameters must be checked before the file is opened, or the refused outputs below would
    // have emptied it.
    MakeFile(kFile, "kept");
    const std::string at = "HVAudioOutput(file,channels,bits,rate): ";
    EXPECT_FALSE(writes("no/such/folder", 1, 8, 500));
    EXPECT_EQ(Refusal([&] { return writes(kFile, 0, 8, 500); }), at + "Need at least one channel.");
    EXPECT_EQ(Refusal([&] { return writes(kFile, 1, 24, 500); }),
              at + "Only works for 8, 16 or 32 bits per sample.");
    // 1e-310 is positive but below the smallest normal double, and is refused like 0.
    for (const double rate : {0.0, 1e-310, kNaN, kInfinity})
        EXPECT_EQ(Refusal([&] { return writes(kFile, 1, 8, rate); }), at + "Invalid sample rate.");
    EXPECT_EQ(BytesOfFile(kFile), "kept");

    HVAudioOutput closed(kFile, 1, 8, 500);
    closed.Close();
    EXPECT_FALSE(WriteSamples(closed, Counting<char>(1)));
}

TEST_F(Audio, ASecondOutputOfOneFileIsRefusedAndLeavesItAlone)
{
    HVAudioOutput first(kFile, 1, 16, 500);
    EXPECT_TRUE(WriteSamples(first, Matrix<short>({{1}, {2}})));
    EXPECT_EQ(ReportsOf([] {
                  HVAudioOutput second(kFile, 1, 16, 500);
                  EXPECT_FALSE(second.FilePointer() || WriteSamples(second, Matrix<short>({{9}})));
              }),
              Lines{"HVAudioOutput(file,channels,bits,rate): Another handle is writing to the file "
                    "\"sound.aiff\"."});
    // The first output goes on where it was. Frames from before and after the refusal must both be
    // in the file, so the second attempt may neither empty it nor end the first one's hold on it.
    EXPECT_TRUE(WriteSamples(first, Matrix<short>({{3}})));
    first.Close();

    const HVAudio audio(kFile);
    HVMutableShortIntArray frames(1, 3);
    EXPECT_TRUE(ReadInSamples(audio, 0, frames));
    EXPECT_EQ(frames, Matrix<short>({{1}, {2}, {3}}));
}

/// What `action` reports while no file can grow beyond the given length.
Lines ReportsWithRoomFor(std::size_t length, const std::function<void()> &action)
{
    // The limit lasts as long as this object, so it holds for the action but not for what the
    // caller does next.
    const FileSizeLimit full(length);
    return ReportsOf(action);
}

TEST_F(Audio, AFailedWriteIsReportedAndKeepsTheEarlierFrames)
{
    const std::string failed = ": Failed when writing to file.";
    // One byte less than the header needs, so the constructor already fails.
    EXPECT_EQ(ReportsWithRoomFor(53, [] { HVAudioOutput(kFile, 2, 16, 500).Close(); }),
              Lines{"HVAudioOutput(file,channels,bits,rate)" + failed});

    HVAudioOutput unfinished("other.aiff", 2, 16, 500);
    // The header was written without a limit. Closing fills in its sizes, and that of the sound
    // chunk lies in bytes 42 to 45, beyond the 40 allowed.
    EXPECT_EQ(ReportsWithRoomFor(40, [&] { unfinished.Close(); }),
              Lines{"HVAudioOutput::Close" + failed});

    HVAudioOutput output(kFile, 2, 16, 500);
    std::vector<bool> results;
    const auto writeBlocks = [&] {
        for (const int frames : {10, 10, 1})
            results.push_back(WriteSamples(output, Counting<short>(2, frames)));
    };
    // A frame takes 4 bytes. The first ten end at 54 + 40 = 94 and the next ten would end at 134,
    // beyond 101. The single frame would fit, ending at 98, but is refused as well once a write
    // has failed.
    EXPECT_EQ(ReportsWithRoomFor(101, writeBlocks),
              Lines(2, "WriteSamples(Audio,ShortIntArr)" + failed));
    EXPECT_EQ(results, (std::vector{true, false, false}));
    output.Close();
    EXPECT_EQ(HVAudio(kFile).NumberOfSamples(), 10);
    // The part of the second block that still fitted is gone again, so the file ends with the last
    // complete block.
    EXPECT_EQ(BytesOfFile(kFile).size(), 94u);
}

using Meanwhile = std::function<void(std::optional<HVAudioOutput> &)>;

/// The bytes of a file of two blocks of frames, with `meanwhile` run between them.
std::string Written(const char *name, const Meanwhile &meanwhile)
{
    // Held in an optional so that `meanwhile` can destroy the output, as a child process does with
    // its copy.
    std::optional<HVAudioOutput> output(std::in_place, name, 2, 16, 500);
    EXPECT_TRUE(WriteSamples(*output, Counting<short>(2, 3)));
    meanwhile(output);
    EXPECT_TRUE(WriteSamples(*output, Counting<short>(2, 2)));
    // Completes the header before the bytes are read.
    output.reset();
    return BytesOfFile(name);
}

// The child shares its parent's stream and offset: its close would move the offset to the header
// and write fields there, and its frames would land in the parent's file.
TEST_F(Audio, AForkedChildLeavesItsParentsOutputAlone)
{
    // Made without a fork, as the measure for the files written around one.
    const std::string expected = Written("alone.aiff", [](auto &) {});
    const std::tuple<const char *, Meanwhile, Lines> children[] = {
        {"closes", [](auto &output) { output.reset(); }, {}},
        {"writes",
         [](auto &output) {
             WriteSamples(*output, Counting<short>(2, 1));
             output->Close();
         },
         {"WriteSamples(Audio,ShortIntArr): The output was opened by the parent process."}},
    };
    for (const auto &[name, child, reports] : children) {
        SCOPED_TRACE(name);
        const std::string written = Written(kFile, [&](auto &output) {
            const pid_t forked = fork();
            // The verdict travels in the exit status, because an expectation that fails in the
            // child is not counted in the parent. std::exit also flushes the C streams the child
            // inherited, so bytes still buffered at the fork would reach the file twice.
            if (forked == 0)
                std::exit(ReportsOf([&] { child(output); }) == reports ? 0 : 1);
            int status = -1;
            // The parent writes its second block only after the child has ended, so whatever the
            // child did to the shared offset would show in the bytes.
            waitpid(forked, &status, 0);
            EXPECT_EQ(status, 0);
        });
        EXPECT_EQ(written, expected);
    }
}

// A child that runs a program shares the open file until it does: an output closed meanwhile must
// not leave it the lock.
TEST_F(Audio, AChildThatIsStartingHoldsNoLockOfAnOutputClosedMeanwhile)
{
    // Whether the child has started its program when the output closes is a matter of timing, so
    // many rounds are run to meet both cases.
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        std::optional<HVAudioOutput> output(std::in_place, kFile, 1, 8, 500);
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/true", "true", nullptr);
            // Reached only if the program could not be started.
            _exit(1);
        }
        output.reset();
        // The child may still share the closed output's open file here. The next output must get
        // the lock at once, without a report.
        EXPECT_EQ(ReportsOf([] {
                      HVAudioOutput next(kFile, 1, 8, 500);
                      EXPECT_TRUE(WriteSamples(next, Counting<char>(1, 3)));
                  }),
                  Lines{});
        int status = -1;
        // Reaps the child, so that none is left over from one round to the next.
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
}

} // namespace
