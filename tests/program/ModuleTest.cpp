// Runs the built module as the host does: in a folder that holds its input.

#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Series/0D/HVSeriesRealNumber.h>
#include <ZEDozeva/Series/0D/HVSeriesStringList.h>
#include <ZEDozeva/Series/3D/HVSeriesSurface3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Reports.h"

#include <sys/wait.h>

namespace {

// Starts the module as a separate process and judges it by its exit status and the Output.hvbin it
// leaves. A test writes Input.hvbin, or leaves it out, then lets ExpectOutput run the module and
// compare what it saved. Both names are relative, so test and child process must share a current
// folder. Missing or damaged input still means exit status 0, with the messages saved in the
// output; status 1 is expected when the output cannot be written.
const std::string kNoA =
    "dataFile.ReadDoubleArray(name): Did not find the variable \"a\" inside the datafile.";
const std::string kNoInput =
    "dataFile.ReadFloatArray(name): Did not find the variable \"input\" inside the datafile.";

class Module : public testing::Test {
protected:
    static HVDataFile NewInput(HVFile::Endian endian = HVFile::NativeEndian)
    {
        return HVDataFile(HVFile("Input.hvbin", endian, HVFile::CreateNew));
    }

    static int Run()
    {
        const int status = std::system(SURFACE_MODULE_COMMAND " 2>/dev/null");
        // An exit status lies in 0 to 255, so -1 cannot be mistaken for one.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The ASSERT needs a void function, and its failure leaves only this helper: the calling test
    // goes on.
    static void ExpectOutput(const HVSurface3D &surface, const Lines &errors)
    {
        ASSERT_EQ(Run(), 0);
        const HVDataFile output("Output.hvbin", HVFile::OpenReadOnly);

        // Each entry must begin where the one before it ends, and the last must end the file.
        const std::pair<std::string, int> entries[] = {{"Var_bbox3D", 1},
                                                       {"Var_P", 2},
                                                       {"Var", 8},
                                                       {"Seq_Var", 20},
                                                       {"ExecutionTime", 1},
                                                       {"Seq_ExecutionTime", 20},
                                                       {"ExecutionErrors_offs", 8},
                                                       {"ExecutionErrors", 11},
                                                       {"Seq_ExecutionErrors", 20}};
        std::int64_t end = 24;
        for (const auto &[name, type] : entries) {
            const HVDataEntry entry = output.FindVariable(name);
            EXPECT_EQ(entry.type, type) << name;
            // An entry's data follows 28 bytes, the name and one more byte. For "Var_bbox3D", with
            // 10 characters, that is 24 + 28 + 10 + 1 = 63.
            EXPECT_EQ(entry.location, end + 28 + std::ssize(name) + 1) << name;
            end = entry.location + entry.dataBytes;
        }
        EXPECT_EQ(end, std::ssize(BytesOfFile("Output.hvbin")));

        EXPECT_EQ(HVDetail::ReadAs<HVSurface3D>(output, "Var"), surface);
        EXPECT_EQ(HVDetail::ReadAs<HVRegion3D>(output, "Var_bbox3D"), BoundingBox(surface));
        EXPECT_EQ(output.ReadString("Seq_Var"), "Surface3D");
        EXPECT_EQ(output.ReadString("Seq_ExecutionTime"), "Real Number");
        EXPECT_EQ(output.ReadString("Seq_ExecutionErrors"), "StringList");
        EXPECT_GE(output.ReadDoubleArray("ExecutionTime")(0), 0);

        const HVCharArray characters = output.ReadCharArray("ExecutionErrors");
        Lines saved;
        // Each offset marks where a zero-terminated message starts: "ab" and "c" would have
        // offsets 0 and 3.
        for (const int offset : output.ReadIntArray("ExecutionErrors_offs"))
            saved.emplace_back(characters.Pointer() + offset);
        EXPECT_EQ(saved, errors);
    }

    ScratchFolder folder;
    const HVIntArray triangle = Counting<int>(3);
    const HVFloatArray points = Matrix<float>({{1, 2, 3}, {4, 5, 6}, {0, 0, 0}});
    const HVSurface3D input{triangle, points, points};
    // With a = 2, z grows by a times x: 3 + 2 * 1 = 5 and 6 + 2 * 4 = 14.
    const HVSurface3D moved{triangle, Matrix<float>({{1, 2, 5}, {4, 5, 14}, {0, 0, 0}})};
};

TEST_F(Module, MovesTheSurfaceOfAnInputInEitherByteOrder)
{
    for (const HVFile::Endian endian : {HVFile::LittleEndian, HVFile::BigEndian}) {
        HVDataFile file = NewInput(endian);
        Write(file, "input", input);
        WriteOne(file, "a", 2);
        // The input file is still open here, so what was written must already be visible to the
        // other process.
        ExpectOutput(moved, {});
    }
}

TEST_F(Module, EachOutputOpensAsASeriesOfOneValue)
{
    HVDataFile file = NewInput();
    WriteOne(file, "input", input);
    ASSERT_EQ(Run(), 0);

    HVDataFile output("Output.hvbin", HVFile::OpenReadOnly);
    // Without "a" the surface comes through unchanged. Index 3 lies beyond the single time value,
    // yet must give that same surface.
    EXPECT_EQ(HVSeriesSurface3D(output, "Var").Get(3), input);
    EXPECT_EQ(HVSeriesRealNumber(output, "ExecutionTime").TimeValues(), Vector<double>({0}));
    EXPECT_EQ(HVSeriesStringList(output, "ExecutionErrors").Get(0)(0), kNoA);
}

TEST_F(Module, FollowsANameReference)
{
    HVDataFile file = NewInput();
    Write(file, "elsewhere", input);
    Write(file, "input", "elsewhere");
    WriteOne(file, "a", 2);
    ExpectOutput(moved, {});
}

TEST_F(Module, ComputesInDoublePrecision)
{
    HVDataFile file = NewInput();
    Write(file, "input", HVSurface3D(Vector<int>({0, 0, 0}), Vector<float>({1, 0, -1})));
    // A float would round this factor to 1 and give z = -1 + 1 = 0. In double the sum is 0x1p-40,
    // which a float can then hold exactly.
    WriteOne(file, "a", 1 + 0x1p-40);
    ExpectOutput({Vector<int>({0, 0, 0}), Vector<float>({1, 0, 0x1p-40})}, {});
}

TEST_F(Module, ATriangleListGivesTheEmptySurface)
{
    HVDataFile file = NewInput();
    Write(file, "input", HVSurface3D(Counting<float>(9)));
    WriteOne(file, "a", 2);
    ExpectOutput({}, {});
}

TEST_F(Module, PassesOnWhatWasWrongWithTheInput)
{
    ExpectOutput({},
                 {"HVFile(name,type): Could not open the file \"Input.hvbin\"", kNoInput, kNoA});

    HVDataFile file = NewInput();
    WriteOne(file, "input", input);
    // The zeros follow an intact entry, so "input" is still found and only the file format and "a"
    // are reported.
    MakeFile("Input.hvbin", BytesOfFile("Input.hvbin") + std::string(40, '\0'));
    ExpectOutput(input, {"Reading In File Content: Invalid file format.", kNoA});
}

TEST_F(Module, FailsWhenItsOutputIsNotWhole)
{
    ASSERT_EQ(Run(), 0);
    {
        // The first run supplies the full size, and the same run one byte short of it must fail.
        // The block ends the limit before the next case.
        const FileSizeLimit full(BytesOfFile("Output.hvbin").size() - 1);
        EXPECT_EQ(Run(), 1);
    }
    std::filesystem::remove("Output.hvbin");
    // A directory of that name cannot be opened for writing. The file has to go first, as the name
    // must be free.
    std::filesystem::create_directory("Output.hvbin");
    EXPECT_EQ(Run(), 1);
}

} // namespace
