#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/DataFile/HVMatlabFormat.h>
#include <ZEDozeva/Support/HVAllocation.h>

namespace HVDetail {

namespace {

constexpr int kHeaderBytes = 20;
constexpr int kBigEndianCode = 1000;
constexpr int kHighestCode = 52;

int OrderCode(bool swap)
{
    return swap != kMachineIsBigEndian ? kBigEndianCode : 0;
}

FMatrix DecodeHeader(const char *bytes, bool swap)
{
    const auto field = [&](int offset) { return LoadNumber<int>(bytes + offset, swap); };
    return {field(0), field(4), field(8), field(12), field(16)};
}

bool IsValid(const FMatrix &header)
{
    return header.namlen > 0 && header.namlen <= kLongestNameBytes && header.type >= 0 &&
           header.type <= kBigEndianCode + kHighestCode;
}

} // namespace

MatlabContents ScanMatlabFile(FileWindow file)
{
    MatlabContents contents;
    std::int64_t offset = 0;
    for (std::string_view bytes; (bytes = file.At(offset, kHeaderBytes)).size() == kHeaderBytes;) {
        if (offset == 0) {
            const int code = DecodeHeader(bytes.data(), false).type;
            contents.swapBytes = code < OrderCode(false) || code > OrderCode(false) + kHighestCode;
        }
        FMatrix header = DecodeHeader(bytes.data(), contents.swapBytes);
        if (!IsValid(header)) {
            ReportLine("Reading In File Content",
                       "Invalid file format, make sure you used the -v4 in matlab.");
            break;
        }
        header.type %= kBigEndianCode;

        const std::optional<ElementType> type = kMatlabCodes.Find(header.type % 100 / 10 * 10);
        const std::int64_t count = std::int64_t{header.mrows} * header.ncols;
        if (!type || count < 0) {
            ReportLine(kReadLocations[ElementType::Double],
                       "Unexpected variable type in the file.");
            break;
        }

        // A count that no file could hold is lowered, so that the end offset cannot overflow.
        const std::int64_t elements = std::min(count, INT64_MAX / 32) * (header.imagf != 0 ? 2 : 1);
        const std::int64_t location = offset + kHeaderBytes + header.namlen;
        const std::int64_t end = location + elements * kElementBytes[*type];
        // An entry that the file does not hold in full is still being written, or was cut short by
        // a crash. Its name may be cut too, so it is passed over with everything behind it.
        const std::string_view field = file.At(offset + kHeaderBytes, header.namlen);
        if (end > file.Length() || std::ssize(field) < header.namlen)
            break;
        const std::string_view name = BeforeZero(field);
        offset = end;
        // Without the whole table nothing may be saved, since earlier entries could be missed.
        if (!Allocating("Reading In File Content", [&] {
                contents.entries[std::string(name)] = {header, location, offset};
            }))
            return {.entries = {}, .swapBytes = contents.swapBytes, .endsInWholeEntry = false};
    }
    contents.endsInWholeEntry = offset == file.Length();
    return contents;
}

std::string MatrixHead(const FMatrix &header, const std::string &name, bool swap)
{
    std::string head;
    for (const int field :
         {header.type + OrderCode(swap), header.mrows, header.ncols, header.imagf, header.namlen})
        AppendNumber(head, field, swap);
    head.append(name.c_str(), header.namlen);
    return head;
}

} // namespace HVDetail
