/*
 * Keeps many strings in one character array, with a second array that tells where each one starts.
 * Lists built from two arrays, as `Read` does, go through `FaultOf`, while `PackStrings` makes
 * both arrays for a list of strings. An entry is cut out only when it is asked for.
 */
#include <ZEDozeva/Arrays/HVPackedStrings.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/0D/HVStringList.h>

using namespace HVDetail;

namespace {

// Up to 99 strings are printed one by one; from 100 on only their number is.
constexpr int kMostStringsPrinted = 99;

/// What is wrong with the arrays of a list that is not empty, or null.
const char *FaultOf(const HVCharArray &characters, const HVIntArray &offsets)
{
    if (!HasShape(characters, characters.m()) || !HasShape(offsets, offsets.m()))
        return "Invalid array sizes.";
    if (!AllBelow(offsets, characters.Length()))
        return "One of the offsets is out of range.";
    // Equal neighbours pass this test, so `operator()` has to cope with them.
    if (!std::is_sorted(offsets.begin(), offsets.end()))
        return "The offsets need to be increasing.";
    return nullptr;
}

} // namespace

HVStringList::HVStringList(const HVCharArray &characters, const HVIntArray &offsets)
{
    if (characters.IsEmpty() && offsets.IsEmpty())
        return;
    if (const char *fault = FaultOf(characters, offsets)) {
        HVErrorMessage("HVStringList(characters,offsets)", fault);
        return;
    }
    // Set only after the checks, so a list with a fault stays empty.
    this->characters = characters;
    this->offsets = offsets;
}

HVStringList::HVStringList(const HVList<std::string> &strings)
{
    const PackedStrings<char> packed = PackStrings<char>({strings.begin(), strings.end()});
    characters = packed.characters;
    offsets = packed.offsets;
}

std::string HVStringList::operator()(int i) const
{
    if (i < 0 || i >= NumberOfStrings()) {
        HVErrorMessage("HVStringList::SingleEntry", "Out of bounds.");
        return {};
    }
    // The owner of the offsets may have overwritten them since they were checked.
    const int length = characters.Length();
    const int start = std::clamp(offsets(i), 0, length);
    // The last string has no successor and runs to the end of the characters.
    const int end = i + 1 < NumberOfStrings() ? std::clamp(offsets(i + 1), 0, length) : length;
    // The last character of each stretch is left out. With 7 characters and the offsets 0 and 3,
    // string 0 takes characters 0 and 1, and string 1 takes 3 to 5. For equal offsets `std::max`
    // keeps the end from falling before the start, which gives an empty string.
    return TextOf({characters.begin() + start, characters.begin() + std::max(start, end - 1)},
                  "HVStringList::SingleEntry");
}

void HVStringList::pinfo() const
{
    if (NumberOfStrings() == 0)
        return PrintLine("No strings");
    if (NumberOfStrings() > kMostStringsPrinted)
        return PrintLine(NumberOfStrings(), " strings");
    for (int i = 0; i < NumberOfStrings(); ++i)
        PrintLine((*this)(i));
}

void Read(const HVDataStorage &storage, const std::string &name, HVStringList &list)
{
    const HVIntArray offsets = storage.ReadIntArray(name + "_offs");
    list = HVStringList(storage.ReadCharArray(name), offsets);
}

void Write(HVDataStorage &storage, const std::string &name, const HVStringList &list)
{
    WriteGuarded([&] {
        // `Read` looks for the offsets under the same suffix, so the two must change together.
        Write(storage, name + "_offs", list.Offsets());
        Write(storage, name, list.Characters());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVStringList &list)
{
    WriteTagged(storage, name, list, "List of Strings");
}
