/*
 * Pairs an entry's type code with the one array member that holds its value. Construction and
 * reading both go through VisitArray, and sizes and comparison build on Array, so that pairing is
 * made in a single place.
 */
#include <ZEDozeva/DataFile/HVDataContainerEntry.h>

using namespace HVDetail;

namespace {

/// Calls `visit` with the array member that the entry's type selects, if there is one.
template <class Entry, class Visit>
void VisitArray(Entry &entry, Visit visit)
{
    // The codes in the table differ, so at most one offer calls visit. For code 0, 1 or 5 none
    // does.
    const auto offer = [&]<class Member>(Member &member) {
        if (entry.type == kArrayEntryCodes[ElementTypeOf<typename Member::Element>()])
            visit(member);
    };
    offer(entry.doubleArray);
    offer(entry.floatArray);
    offer(entry.intArray);
    offer(entry.shortArray);
    offer(entry.ushortArray);
    offer(entry.charArray);
    offer(entry.ucharArray);
}

int SizeAlong(int axis, const HVDataContainerEntry &entry)
{
    const std::optional<AnyArray> array = entry.Array();
    return array ? array->Shape()[axis] : 0;
}

} // namespace

HVDataContainerEntry::HVDataContainerEntry(std::string text)
    : type(kStringEntryCode), text(std::move(text))
{}

HVDataContainerEntry::HVDataContainerEntry(const AnyArray &array)
    : type(kArrayEntryCodes[array.Type()])
{
    // The initializer has already set the type, which is how VisitArray finds the member to fill;
    // the others keep their defaults.
    VisitArray(*this, [&]<class T>(HVArray<T> &member) { member = array.As<T>(); });
}

std::optional<AnyArray> HVDataContainerEntry::Array() const
{
    std::optional<AnyArray> array;
    VisitArray(*this, [&](const auto &member) { array.emplace(member); });
    return array;
}

int HVDataContainerEntry::m() const
{
    return SizeAlong(0, *this);
}

int HVDataContainerEntry::n() const
{
    return SizeAlong(1, *this);
}

int HVDataContainerEntry::o() const
{
    return SizeAlong(2, *this);
}

bool HVDataContainerEntry::operator==(const HVDataContainerEntry &other) const
{
    if (type != other.type)
        return false;
    // Two entries of type 0 are equal, since both arrays are absent.
    return type == kStringEntryCode ? text == other.text : Array() == other.Array();
}
