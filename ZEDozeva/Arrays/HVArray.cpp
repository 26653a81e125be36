// The members of HVArray that only produce text: range reports and the debugging aids.

#include <ZEDozeva/Arrays/HVArray.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <cmath>
#include <string>

using namespace HVDetail;

namespace {

// Checked by `pall` for float arrays alone: 1000 entries still print, 1001 do not. The message
// there spells the number out, so the two have to change together.
constexpr int kMostFloatsPrinted = 1000;

template <class T>
std::string ClassName()
{
    return std::string("HV") + kFamilyName<T> + "Array";
}

template <class T>
T ComplainAndYield(T spare)
{
    PrintLine("Out of bounds");
    return spare;
}

// Reads `count` entries that lie `stride` apart. For row 1 of a 3 x 4 array, `pi` passes the
// address of entry 1, a count of 4 and a stride of 3, which reads offsets 1, 4, 7 and 10.
template <class T>
void PrintEntries(const T *first, int count, int stride = 1)
{
    for (int i = 0; i < count; ++i)
        std::cerr << (i == 0 ? "" : ", ") << NumericValue(first[i * stride]);
    std::cerr << std::endl;
}

// `last` is inclusive. Column numbers run on through the slices, because these follow one another
// in storage.
template <class T>
void PrintColumns(const HVArray<T> &array, int first, int last, const char *indent = "")
{
    for (int j = first; j <= last; ++j) {
        std::cerr << indent;
        PrintEntries(array.Pointer() + j * array.m(), array.m());
    }
}

// Prints at most one complaint, and looks at `start` first. A reversed range within the bounds,
// such as 3 to 2, is refused without a message, so after a true result there is at least one entry
// to print.
bool RangeIsPrintable(int start, int end, int size)
{
    if (start < 0)
        PrintLine("start out of bounds");
    else if (end >= size)
        PrintLine("end out of bounds");
    return start >= 0 && end < size && start <= end;
}

char SignMark(double value)
{
    // NaN fails the comparisons below and would come out as '+', so it is caught first. Infinities
    // also have to be caught before the plain sign test. Negative zero equals 0 and gets '0'.
    if (std::isnan(value))
        return '*';
    if (std::isinf(value))
        return value < 0 ? 'P' : 'M';
    if (value == 0)
        return '0';
    return value < 0 ? '-' : '+';
}

} // namespace

template <class T>
void HVArray<T>::PrintErrorMessage(int i) const
{
    HVErrorOutOfRange(ClassName<T>(), i, Length());
}

template <class T>
void HVArray<T>::PrintErrorMessage(int i, int j) const
{
    HVErrorOutOfRange(ClassName<T>(), i, j, m(), n());
}

template <class T>
void HVArray<T>::PrintErrorMessage(int i, int j, int k) const
{
    HVErrorOutOfRange(ClassName<T>(), i, j, k, m(), n(), o());
}

template <class T>
T HVArray<T>::e(int i) const
{
    // Testing the index here keeps a bad one away from operator(), which would report it through
    // `PrintErrorMessage`.
    return Has(i) ? (*this)(i) : ComplainAndYield(spare);
}

template <class T>
T HVArray<T>::e(int i, int j) const
{
    return e(i, j, 0);
}

template <class T>
T HVArray<T>::e(int i, int j, int k) const
{
    return Has(i, j, k) ? (*this)(i, j, k) : ComplainAndYield(spare);
}

template <class T>
void HVArray<T>::pinfo() const
{
    constexpr bool kIsDouble = std::same_as<T, double>;
    const char *noun = kIsDouble ? " double array" : " array";
    // The tests run from the last dimension down, so a 1 x 5 array is described by its sizes and a
    // 5 x 1 array by its number of entries.
    if (IsEmpty())
        PrintLine("Empty");
    else if (o() > 1)
        PrintLine(m(), " x ", n(), " x ", o(), noun);
    else if (n() > 1)
        PrintLine(m(), " x ", n(), noun);
    else if (kIsDouble && m() == 1)
        PrintLine("double array with one entry");
    else
        PrintLine(kIsDouble ? "double vector with " : "", m(), " entries");
}

template <class T>
void HVArray<T>::pall() const
{
    constexpr bool kIsFloat = std::same_as<T, float>;
    if (kIsFloat && Length() > kMostFloatsPrinted)
        return PrintLine("More than 1000 numbers, save it to a file instead.");
    if (IsEmpty())
        return PrintLine("Empty");
    if (!kIsFloat || o() == 1)
        return PrintColumns(*this, 0, n() - 1);
    for (int k = 0; k < o(); ++k) {
        PrintLine("k = ", k, ":");
        // With n = 4, slice 1 is columns 4 to 7.
        PrintColumns(*this, k * n(), (k + 1) * n() - 1, "  ");
    }
}

template <class T>
void HVArray<T>::pi(int i) const
{
    if (!Below(i, m()))
        return PrintLine("Out of bounds.");
    PrintEntries(Pointer() + i, n(), m());
}

template <class T>
void HVArray<T>::pj(int j) const
{
    if (!Below(j, n()))
        return PrintLine("Out of bounds.");
    PrintColumns(*this, j, j);
}

template <class T>
void HVArray<T>::prange(int start, int end) const requires OneOf<T, double, float, int>
{
    if (RangeIsPrintable(start, end, Length()))
        PrintEntries(Pointer() + start, end - start + 1);
}

template <class T>
void HVArray<T>::pcrange(int start, int end) const requires OneOf<T, double, float, int>
{
    // The limit is n(), so only columns of the first slice can be asked for, whereas `prange`
    // reaches every entry.
    if (RangeIsPrintable(start, end, n()))
        PrintColumns(*this, start, end);
}

template <class T>
void HVArray<T>::psigns() const requires OneOf<T, double, float, int, char>
{
    if (IsEmpty())
        return PrintLine("Empty");
    if (o() > 1)
        return PrintLine("only works for 2D arrays");
    for (int j = 0; j < n(); ++j) {
        std::string marks;
        for (int i = 0; i < m(); ++i)
            marks += SignMark(NumericValue((*this)(i, j)));
        PrintLine(marks);
    }
}

// The member bodies above are visible in this file only, so each element type in use needs a line
// here. Even plain element access depends on it, since `EntryOr` calls `PrintErrorMessage`.
// Members with a `requires` clause are generated just for the types that satisfy it.
template class HVArray<double>;
template class HVArray<float>;
template class HVArray<int>;
template class HVArray<short>;
template class HVArray<unsigned short>;
template class HVArray<char>;
template class HVArray<unsigned char>;
