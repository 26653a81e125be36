/*
 * Turns a container into a compact string of bytes and reads any string of bytes back as a
 * container. An entry is a name, a space, a type byte, then either a text or three sizes and the
 * values, and last the byte 0xff. The decoder rejects nothing: it clamps sizes, wraps codes and
 * fills in what is lacking, so arbitrary input still yields entries.
 */
#include "Entries.h"

#include <ZEDozeva/DataFile/HVEndianSwap.h>

#include <cfloat>
#include <cmath>

using namespace HVDetail;

namespace {

constexpr char kEndOfName = ' ';
constexpr char kEndOfEntry = '\xff';
constexpr char kLongNumber = '\xfe';
/// The type bytes below it are the values of `ElementType`.
constexpr int kStringType = 7;
constexpr int kMostElements = 1024;

/// The codes below this stand for themselves, and the others for one of `kAwkward`.
constexpr int kSmallNumbers = 128;
// The 32 places take the codes 128 to 159. Number looks them up modulo the table size, which
// agrees with PutNumber only while that size divides 128: code 138 gives place 10, the value 255.
constexpr double kAwkward[] = {
    -1,      -2,          1 << 27, -0.0,      0.25,     0.5,       -0.5,   1.5,
    1e-7,    1 + 1e-7,    255,     256,       1290,     46340,     46341,  65536,
    1 << 30, INT_MAX - 1, INT_MAX, INT_MIN,   0x1p31,   0x1p32,    0x1p63, FLT_MAX,
    DBL_MAX, -DBL_MAX,    DBL_MIN, 0x1p-1074, INFINITY, -INFINITY, NAN,    -FLT_MAX};

void PutNumber(std::string &bytes, double number)
{
    const double *awkward = std::ranges::find(kAwkward, number);
    if (number >= 0 && number < kSmallNumbers && number == std::floor(number)) {
        bytes += static_cast<char>(number);
    } else if (awkward != std::end(kAwkward)) {
        bytes += static_cast<char>(kSmallNumbers + (awkward - kAwkward));
    } else {
        // NAN ends up here too, although it is in the table, because it equals nothing, itself
        // included.
        bytes += kLongNumber;
        AppendNumber(bytes, number, false);
    }
}

/// Takes bytes from the front of the input, which goes on with zeros.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    void Entry(HVDataStorage &storage)
    {
        const std::string name = TextUpTo(kEndOfName);
        // The remainder makes each byte a valid type: 15 counts as 7, a text.
        const int type = Byte() % (kStringType + 1);
        if (type == kStringType)
            return storage.Save(TextUpTo(kEndOfEntry), name);
        // The order has to follow the values of `ElementType`, since Encoded writes these as the
        // type byte.
        constexpr std::array kSaves{
            &Decoder::Array<double>,       &Decoder::Array<float>,          &Decoder::Array<int>,
            &Decoder::Array<short>,        &Decoder::Array<unsigned short>, &Decoder::Array<char>,
            &Decoder::Array<unsigned char>};
        (this->*kSaves[type])(storage, name);
    }

private:
    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = bytes.substr(0, count);
        // Removes what was taken, not `count`, which may exceed what is left.
        bytes.remove_prefix(taken.size());
        return taken;
    }

    int Byte() { return AtEnd() ? 0 : static_cast<unsigned char>(Take(1)[0]); }

    std::string TextUpTo(char end)
    {
        // If the end character is missing, `find` gives npos and the whole rest is the text.
        const std::string_view text = Take(bytes.find(end));
        Take(1);
        return std::string(text);
    }

    double Number()
    {
        // A marker with fewer than eight bytes after it is read as an ordinary code instead: 254 %
        // 32 = 30, which is NAN.
        if (bytes.starts_with(kLongNumber) && bytes.size() > sizeof(double))
            return LoadNumber<double>(Take(1 + sizeof(double)).data() + 1, false);
        const int code = Byte();
        return code < kSmallNumbers ? code : kAwkward[code % std::size(kAwkward)];
    }

    /// At most `limit`, and at least 0.
    int Size(int limit) { return std::clamp(ConvertValue<int>(Number()), 0, limit); }

    template <class T>
    void Array(HVDataStorage &storage, const std::string &name)
    {
        const int m = Size(kMostElements);
        // Each limit is what the sizes before it leave of 1024, so the product never exceeds that.
        // With m = 10, n is at most 102, and then o at most 1. The `max` avoids a division by
        // zero.
        const int n = Size(kMostElements / std::max(m, 1));
        const int o = Size(kMostElements / std::max(m * n, 1));
        std::vector<T> numbers;
        // The number of values need not fit the sizes: 5 and 7 fill six elements as 5, 7, 5, 7, 5,
        // 7, and surplus values are dropped.
        while (!AtEnd() && !bytes.starts_with(kEndOfEntry))
            numbers.push_back(ConvertValue<T>(Number()));
        Take(1);

        HVMutableArray<T> array(m, n, o);
        for (int i = 0; i < array.Length(); ++i)
            array(i) = numbers.empty() ? T{} : numbers[i % numbers.size()];
        storage.Save(array, name);
    }

    std::string_view bytes;
};

} // namespace

std::string Encoded(const HVDataContainer &content)
{
    std::string bytes;
    for (const std::string &name : content.AllVariableNames()) {
        const std::optional<AnyArray> array = content.FindVariable(name).Array();
        bytes += name + kEndOfName;
        bytes += static_cast<char>(array ? static_cast<int>(array->Type()) : kStringType);
        if (array) {
            for (const int size : array->Shape())
                PutNumber(bytes, size);
            // A double holds each value of the other element types exactly, so one number format
            // serves them all.
            for (const double number : array->As<double>())
                PutNumber(bytes, number);
        } else {
            bytes += content.ReadString(name);
        }
        bytes += kEndOfEntry;
    }
    return bytes;
}

HVDataContainer Decoded(std::string_view bytes)
{
    HVDataContainer content;
    // Ends for any input, because an entry takes at least one byte while some are left.
    for (Decoder decoder(bytes); !decoder.AtEnd();)
        decoder.Entry(content);
    return content;
}
