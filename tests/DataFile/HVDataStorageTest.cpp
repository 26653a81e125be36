/*
 * Checks that saved values come back from a data storage with their type, shape and name, and that
 * byte swapping works on complete groups or leaves the data alone. The storage tests write first
 * and read afterwards, and reports are caught as text and compared word for word. The swap test
 * carries one byte array through all its steps, so their order matters.
 */
#include <ZEDozeva/DataFile/HVEndianSwap.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

using HVDetail::ReadAs;

namespace {

TEST(DataStorage, EveryFamilyKeepsItsValuesAndItsShape)
{
    const auto check = [](auto element) {
        using T = decltype(element);
        for (const HVArray<T> &array : {HVMutableArray<T>(), Counting<T>(2, 3, 4),
                                        Counting<T>(1, 1, 2), Vector<T>({-1, 200, 70000.5})})
            ExpectRoundTrip(array);
    };
    // Only the type of a tuple element counts, as check never reads its value. The comma fold runs
    // check once for each type listed.
    std::apply([&](auto... elements) { (check(elements), ...); },
               std::tuple<double, float, int, short, unsigned short, char, unsigned char>());
}

TEST(DataStorage, ReadsConvertAndTheLastSaveCounts)
{
    ForEachStorage(
        [](HVDataStorage &storage) {
            Write(storage, "b", "replaced");
            Write(storage, "b", -2.9);
            Write(storage, "ab", Vector<unsigned char>({200, 1}));
            // Saved after "ab" but expected before it in the names below, so that list does not
            // follow the order of saving. "ba" contains an a without starting with one and has to
            // stay out.
            Write(storage, "a", "text");
            storage.Save(7, "ba");
        },
        [](const HVDataStorage &original) {
            // A holder asks the storage for a pointer, as a series does when it opens one.
            const HVMutablePointer<HVDataStorage> pointer =
                const_cast<HVDataStorage &>(original).AsPointer();
            const HVDataStorage &storage = *pointer;
            EXPECT_EQ(ReadAs<double>(storage, "b"), -2.9);
            // -2.9 is cut towards zero, not rounded to -3.
            EXPECT_EQ(ReadAs<int>(storage, "b"), -2);
            EXPECT_EQ(storage.ReadInt("ba"), 7);
            // An array does not count as a number: the result is 0, although "ab" holds 200 and 1.
            EXPECT_EQ(storage.ReadNumber("ab"), 0);
            EXPECT_EQ(storage.ReadFloatArray("ab"), Vector<float>({200, 1}));
            EXPECT_EQ(ReadAs<std::string>(storage, "a"), "text");
            EXPECT_TRUE(storage.SavedAsDouble("b") && storage.SavedAsString("a"));
            EXPECT_FALSE(storage.SavedAsDouble("ab") || storage.SavedAsString("b") ||
                         storage.SavedAsDouble("c") || storage.Contains("c"));
            const HVList<std::string> names = storage.AllVariableNamesWithPrefix("a");
            EXPECT_EQ(Lines(names.begin(), names.end()), (Lines{"a", "ab"}));
        });
}

TEST(DataStorage, OutputsAreTagged)
{
    EXPECT_EQ(TagOf(2.5), "Real Number");
    EXPECT_EQ(TagOf(std::string("text")), "String");
    EXPECT_EQ(TagOf(Counting<double>(1, 5)), "Array");
    EXPECT_EQ(TagOf(Counting<char>(2, 2)), "Array");
    // Shape decides, not the number of values: 1 by 5 is an Array, 5 by 1 by 2 a NumberList.
    EXPECT_EQ(TagOf(Counting<float>(5, 1, 2)), "NumberList");
    EXPECT_EQ(TagOf(HVIntArray()), "NumberList");
}

TEST(DataStorage, NamesResolveThroughChainsOfReferences)
{
    Recorder storage;
    storage.Save(1.0, "data");
    for (const auto &[name, target] : {std::pair{"near", "data"},
                                       {"far", "near"},
                                       {"dangling", "gone"},
                                       {"farGone", "dangling"},
                                       {"self", "self"},
                                       {"intoLoop", "self"}})
        storage.Save(target, name);

    // "far" leads over "near" to "data". "dangling" gives the unsaved name "gone" one step away,
    // while "farGone", two steps from it, gives itself back.
    for (const auto &[name, resolved] : {std::pair{"data", "data"},
                                         {"absent", "absent"},
                                         {"far", "data"},
                                         {"dangling", "gone"},
                                         {"farGone", "farGone"}})
        EXPECT_EQ(storage.ResolveName(name), resolved);
    // A loop gives back the name asked for, which the report also carries, even where the loop
    // starts one step later, as for "intoLoop".
    for (const std::string name : {"self", "intoLoop"})
        EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(storage.ResolveName(name), name); }),
                  Lines{"HVDataStorage::ResolveName: Circular reference for " + name});
}

TEST(EndianSwap, ReversesWholeGroupsOrNothing)
{
    HVMutableUCharArray bytes = Counting<unsigned char>(10);
    // Neither length may change a byte: 10 is no multiple of 4, and -2 is negative.
    HVSwap4Bytes(bytes.Pointer(), 10);
    HVSwap2Bytes(bytes.Pointer(), -2);
    // 24 values in all, but the rule looks at the first dimension, and 3 is odd.
    HVMutableUCharArray odd(3, 8);
    EXPECT_EQ(ReportsOf([&] { Swap8Bytes(bytes), Swap4Bytes(bytes), Swap2Bytes(odd); }),
              (Lines{"Swap8Bytes(UCharArray): First array dimension needs to be divisible by 8.",
                     "Swap4Bytes(UCharArray): First array dimension needs to be divisible by 4.",
                     "Swap2Bytes(UCharArray): First array dimension needs to be even."}));

    // From 0 to 9, the ten-byte swap gives 9 8 7 6 5 4 3 2 1 0, the eight-byte one 2 3 4 5 6 7 8 9
    // 1 0, the four-byte one 5 4 3 2 9 8 7 6 1 0, and the pairs then give the expected row.
    HVSwap10Bytes(bytes.Pointer(), 10);
    HVSwap8Bytes(bytes.Pointer(), 8);
    HVSwap4Bytes(bytes.Pointer(), 8);
    Swap2Bytes(bytes);
    EXPECT_EQ(bytes, Vector<unsigned char>({4, 5, 2, 3, 8, 9, 6, 7, 0, 1}));

    HVMutableIntArray numbers = Vector<int>({0x01020304, 0x7f});
    SwapEndian(numbers);
    EXPECT_EQ(numbers, Vector<int>({0x04030201, 0x7f000000}));
}

} // namespace
