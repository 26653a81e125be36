#include <ZEDozeva/DataFile/HVMatlabDataFile.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Listings.h"
#include "Helpers/Reports.h"
#include "Helpers/Storages.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>

using namespace std::string_literals;

namespace {

/// A big-endian matrix header, and whatever follows it.
std::string Entry(std::initializer_list<int> fields, const std::string &rest)
{
    std::string bytes;
    for (const int field : fields)
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(field >> shift);
    return bytes + rest;
}

const std::string kSeven = Entry({1050, 1, 1, 0, 2}, "a\0\7"s);

class MatlabFile : public testing::Test {
protected:
    static HVMatlabDataFile Create() { return {"m.mat", HVFile::CreateNew}; }
    static HVMatlabDataFile Holding(const std::string &bytes)
    {
        MakeFile("m.mat", bytes);
        return {"m.mat", HVFile::OpenExisting};
    }

    ScratchFolder folder;
};

TEST_F(MatlabFile, ABigEndianFileIsReadAndExtendedInItsOwnOrder)
{
    const std::string complex =
        Hex("00 00 03 f2  00 00 00 01  00 00 00 01  00 00 00 01  00 00 00 02  7a 00 "
            "3f c0 00 00  40 00 00 00");
    HVMatlabDataFile file = Holding(complex + kSeven);
    EXPECT_EQ(file.ReadNumber("z"), 1.5);
    EXPECT_EQ(file.ReadInt("a"), 7);

    file.Save(Counting<short>(2, 1, 2), "B");
    file.Save("hi", "s");
    file.Flush();
    EXPECT_EQ(BytesOfFile("m.mat"),
              complex + kSeven +
                  Entry({1000, 1, 1, 0, 5}, "B_3D\0"s + Hex("40 00 00 00 00 00 00 00")) +
                  Entry({1030, 2, 2, 0, 2}, "B\0"s + Hex("00 00 00 01 00 02 00 03")) +
                  Entry({1051, 2, 1, 0, 2}, "s\0hi"s));
}

TEST_F(MatlabFile, ACompanionShapesOnlyTheArrayItWasSavedFor)
{
    HVMatlabDataFile file = Create();
    file.Save(Counting<int>(4, 2, 2), "X");
    file.Save(Counting<int>(6, 2), "X");
    EXPECT_EQ(file.ReadIntArray("X"), Counting<int>(6, 2));
    file.Save(4, "X_3D");
    EXPECT_EQ(file.ReadIntArray("X"), Counting<int>(4, 1, 2));
}

TEST_F(MatlabFile, BadReadsAreReported)
{
    const HVMatlabDataFile file =
        Holding(kSeven + Entry({1051, 2, 1, 0, 2}, "s\0hi"s) + Entry({1052, 1, 1, 0, 2}, "u\0?"s) +
                Entry({1000, 0, 0, 0, 2}, "e\0"s) + Entry({1051, -1, -1, 0, 2}, "n\0?"s) +
                Entry({1000, INT_MAX, INT_MAX, 1, 2}, "h\0?"s));
    EXPECT_EQ(file.ReadString("e"), "");
    const std::pair<std::function<bool()>, const char *> cases[] = {
        {[&] { return file.ReadShortIntArray("x").IsEmpty(); },
         "ReadShortIntArray(name): Did not find the variable \"x\" inside the datafile."},
        {[&] { return file.ReadString("x").empty(); },
         "ReadString(name): Did not find the variable \"x\" inside the datafile."},
        {[&] { return file.ReadString("a").empty(); },
         "ReadString(name): The variable \"a\" is not save as a string."},
        {[&] {
             return file.ReadShortIntArray("s") == Vector<short>({0, 0});
         },
         "ReadShortArray(name): Illegal type."},
        {[&] { return file.ReadUShortIntArray("u") == Vector<unsigned short>({0}); },
         "ReadUShortArray(name): Illegal type."},
        {[&] {
             return file.ReadUCharArray("s") == Vector<unsigned char>({0, 0});
         },
         "ReadUCharArray(name): Illegal type."},
        {[&] { return file.ReadCharArray("u") == Vector<char>({0}); },
         "ReadCharArray(name): Haven't taken care of this case."},
        {[&] { return file.ReadString("n").empty(); },
         "ReadString(name): The variable \"n\" has an invalid size."},
        {[&] { return file.ReadFloatArray("h").IsEmpty(); },
         "ReadFloatArray(name): Did not find the variable \"h\" inside the datafile."}};
    for (const auto &row : cases)
        EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(row.first()); }), Lines{"dataFile."s + row.second});
}

TEST_F(MatlabFile, ADamagedFileKeepsItsEntriesAndRefusesSaves)
{
    const std::string invalid =
        "Reading In File Content: Invalid file format, make sure you used the -v4 in matlab.";
    const std::string type =
        "dataFile.ReadDoubleArray(name): Unexpected variable type in the file.";
    const std::string refused = "HVMatlabDataFile::Save: The end of the file is unreadable.";
    const std::pair<std::string, Lines> tails[] = {
        {Entry({1053, 1, 1, 0, 2}, "b\0?"s), {invalid, refused}},
        {Entry({1050, 1, 1, 0, 256}, "b\0?"s), {invalid, refused}},
        {Entry({60, 1, 1, 0, 2}, "b\0?"s), {type, refused}},
        {Entry({1050, -1, 1, 0, 2}, "b\0?"s), {type, refused}},
        {Entry({1050, 2, 1, 0, 2}, "b\0?"s), {refused}},
        {"short", {refused}}};
    for (const auto &row : tails) {
        EXPECT_EQ(ReportsOf([&] {
                      HVMatlabDataFile file = Holding(kSeven + row.first);
                      file.Save(1, "new");
                      EXPECT_EQ(file.ReadInt("a"), 7);
                  }),
                  row.second);
        EXPECT_EQ(BytesOfFile("m.mat"), kSeven + row.first);
    }
    const std::string tooLong(300, 'n');
    EXPECT_EQ(ReportsOf([&] { Holding(kSeven + "short").Save(1, tooLong); }),
              Lines{"HVMatlabDataFile::Save: The name \"" + tooLong + "\" is too long."});
    EXPECT_EQ(BytesOfFile("m.mat"), kSeven + "short");
}

// A viewer may open the file while a run is saving into it. What it lists must be all there, and a
// name that is not all there yet must not pass for another, shorter one.
TEST_F(MatlabFile, AReaderListsOnlyTheEntriesThatAreAllThere)
{
    {
        HVMatlabDataFile file = Create();
        file.Save(6.25, "num_12");
        file.Save(Counting<float>(2, 3, 2), "v");
        file.Save(61.75, "num_123");
    }
    const std::string whole = BytesOfFile("m.mat");
    constexpr std::size_t kFirstEnd = 35, kCompanionEnd = 68, kArrayEnd = 138;
    ASSERT_EQ(whole.size(), 174U);

    for (std::size_t length = kFirstEnd; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        MakeFile("m.mat", whole.substr(0, length));
        const HVMatlabDataFile reader("m.mat", HVFile::OpenReadOnly);
        Lines names{"num_12"};
        if (length >= kCompanionEnd)
            names.push_back("v_3D");
        if (length >= kArrayEnd)
            names.insert(names.begin() + 1, "v");
        if (length == whole.size())
            names.insert(names.begin() + 1, "num_123");
        EXPECT_EQ(NamesIn(reader), names);

        std::ofstream("m.mat", std::ios::binary | std::ios::app) << whole.substr(length);
        EXPECT_EQ(NamesIn(reader), names);
        EXPECT_EQ(reader.ReadNumber("num_12"), 6.25);
        if (length >= kArrayEnd) {
            EXPECT_EQ(reader.ReadFloatArray("v"), Counting<float>(2, 3, 2));
        }
        const HVMatlabDataFile again("m.mat", HVFile::OpenReadOnly);
        EXPECT_EQ(NamesIn(again), (Lines{"num_12", "num_123", "v", "v_3D"}));
        EXPECT_EQ(again.ReadNumber("num_123"), 61.75);
    }
}

TEST_F(MatlabFile, RefusedAndFailedSavesAreReported)
{
    const std::string name(252, 'n');
    EXPECT_TRUE(HVMatlabDataFile().IsReadOnly() && !HVMatlabDataFile().IsOpen());
    {
        const HVMatlabDataFile created = Create();
        EXPECT_TRUE(!created.IsReadOnly() && created.IsOpen());
    }
    EXPECT_EQ(ReportsOf([&] {
                  HVMatlabDataFile().Save(1, "a");
                  HVMatlabDataFile("none", HVFile::OpenExisting).Save(1, "a");
                  HVMatlabDataFile file = Create();
                  file.Save(Counting<int>(1, 1, 2), name);
                  EXPECT_TRUE(file.AllVariableNames().IsEmpty());
                  const FileSizeLimit full(10);
                  file.Save(1, "a");
                  file = {};
              }),
              (Lines{"HVMatlabDataFile::Save: File is read only.",
                     "HVFile(name,type): Could not open the file \"none\"",
                     "HVMatlabDataFile::Save: File is not open.",
                     "HVMatlabDataFile::Save: The name \"" + name + "_3D\" is too long.",
                     "HVMatlabDataFile::Flush: Could not write to the file \"m.mat\"."}));
}

TEST_F(MatlabFile, ASecondWriterIsRefusedAndLosesNothingElse)
{
    HVMatlabDataFile first = Create();
    first.Save(1, "z");
    HVMatlabDataFile second("m.mat", HVFile::OpenExisting);
    EXPECT_EQ(ReportsOf([&] { second.Save(2, "x"); }),
              Lines{"HVMatlabDataFile::Save: Another handle is writing to the file \"m.mat\"."});
    first.Save(3, "y");
    first = {};
    second = {};
    const HVMatlabDataFile reader("m.mat", HVFile::OpenReadOnly);
    EXPECT_EQ(NamesIn(reader), (Lines{"y", "z"}));
    EXPECT_EQ(reader.ReadNumber("z") + reader.ReadNumber("y"), 4);
}

TEST_F(MatlabFile, AWriterThatTakesTheFileOverLearnsWhatTheOtherLeft)
{
    HVMatlabDataFile first = Create();
    HVMatlabDataFile second("m.mat", HVFile::OpenExisting);
    first.Save(Counting<double>(2, 3, 4), "v");
    first = {};
    second.Save(Counting<double>(3, 2), "v"); // which the first one's companion must not reshape
    second = {};
    EXPECT_EQ(HVMatlabDataFile("m.mat", HVFile::OpenReadOnly).ReadDoubleArray("v"),
              Counting<double>(3, 2));

    // As one that died while it wrote an entry leaves it.
    HVMatlabDataFile third("m.mat", HVFile::OpenExisting);
    MakeFile("m.mat", BytesOfFile("m.mat") + kSeven.substr(0, 10));
    EXPECT_EQ(ReportsOf([&] { third.Save(1, "w"); }),
              Lines{"HVMatlabDataFile::Save: The end of the file is unreadable."});
}

TEST_F(MatlabFile, ListsItsEntries)
{
    HVMatlabDataFile file = Create();
    const std::string rule = std::string(72, '-') + '\n';
    file.Save("text", "x");
    const std::string first = "x ............................ - string - \"text\"\n";
    EXPECT_EQ(InfoOf(file), rule + "Content of \"m.mat\" - one entry\n" + rule + first);
    file.Save(Counting<unsigned short>(2, 3, 4), "B");
    EXPECT_EQ(InfoOf(file), rule + "Content of \"m.mat\" - 3 entries\n" + rule + first +
                                "B_3D ......................... - double - 2\n"
                                "B ............................ - UShort - 6 x 4 array\n");
}

// Of 450 entries it shows the first 390 and the last 10 in file order, which here is not the order
// of their names, and reads the values of these alone: a matrix of a type that no read knows in the
// skipped middle is not reported, and the lines around it stay as they were.
TEST_F(MatlabFile, ListsAndReadsOnlyTheEntriesThatItShows)
{
    const ShuffledEntries entries{450, 390, 10};
    const auto listing = [&](std::initializer_list<int> unknown) {
        std::string bytes;
        for (int at = 0; at < entries.count; ++at) {
            const int code = std::ranges::find(unknown, at) == unknown.end() ? 1000 : 1001;
            const auto value = std::bit_cast<std::uint64_t>(double(at));
            std::string data;
            for (int shift = 56; shift >= 0; shift -= 8)
                data += static_cast<char>(value >> shift);
            bytes += Entry({code, 1, 1, 0, 5}, entries.NameAt(at) + '\0' + data);
        }
        return ShuffledEntries::LinesOf(InfoOf(Holding(bytes)));
    };
    const Lines readable = listing({});
    entries.ExpectInFileOrder(readable, "Skipping 50 entries.");

    Lines withUnknown;
    EXPECT_EQ(ReportsOf([&] {
                  withUnknown = listing({10, 390, 420, 439, 445});
              }),
              Lines(2, "dataFile.ReadDoubleArray(name): Illegal type."));
    EXPECT_EQ(withUnknown, entries.WithUnreadable(readable, {10, 445}));
}

} // namespace
