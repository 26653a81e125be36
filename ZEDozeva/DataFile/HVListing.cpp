#include <ZEDozeva/DataFile/HVListing.h>
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Support/HVUtilities.h>

#include <algorithm>
#include <span>

namespace HVDetail {

namespace {

constexpr int kFileRuleWidth = 72;
constexpr std::size_t kNameColumnWidth = 30;
constexpr std::size_t kLongestWholeText = 25;
constexpr std::size_t kShownOfLongText = 15;
constexpr std::size_t kLongestWholeListing = 399;

} // namespace

std::string ListingLine(const std::string &name, const char *tag, const std::string &summary)
{
    std::string line = name + ' ';
    line.resize(std::max(line.size(), kNameColumnWidth), '.');
    return line + " - " + tag + " - " + summary;
}

std::string TextSummary(const std::string &text, std::int64_t storedLength)
{
    if (text.size() <= kLongestWholeText)
        return Quoted(text);
    return Quoted(Quoted(text.substr(0, kShownOfLongText) + "...") + " - " +
                  std::to_string(storedLength) + " characters");
}

std::string ArraySummary(int m, int n, int o, const std::function<double()> &number)
{
    if (m == 0)
        return "Empty";
    if (o != 1)
        return std::to_string(m) + " x " + std::to_string(n) + " x " + std::to_string(o) + " array";
    if (n != 1)
        return std::to_string(m) + " x " + std::to_string(n) + " array";
    return m == 1 ? HVFloat2StringShort(number()) : std::to_string(m) + " numbers";
}

bool Abridgement::ShowsAll(std::size_t count)
{
    return count <= kLongestWholeListing;
}

// Two entries at one place, which only a damaged index can give, go by name.
std::vector<std::string> NamesShownInFileOrder(std::vector<PlacedName> entries,
                                               const Abridgement &abridgement)
{
    if (Abridgement::ShowsAll(entries.size())) {
        std::ranges::sort(entries);
    } else {
        const auto headEnd = entries.begin() + static_cast<std::ptrdiff_t>(abridgement.head);
        const auto tailBegin = entries.end() - static_cast<std::ptrdiff_t>(abridgement.tail);
        std::ranges::nth_element(entries, headEnd);
        std::ranges::nth_element(headEnd, tailBegin, entries.end());
        std::ranges::sort(entries.begin(), headEnd);
        std::ranges::sort(tailBegin, entries.end());
    }
    return LinesShown(entries, abridgement,
                      [](const PlacedName &entry) { return std::string(entry.second); });
}

void PrintListing(int ruleWidth, const std::string &heading, std::size_t count,
                  const std::vector<std::string> &shown, const Abridgement &abridgement)
{
    const std::string rule(ruleWidth, '-');
    PrintLine(rule, '\n', heading, '\n', rule);

    const auto print = [](std::span<const std::string> some) {
        for (const std::string &line : some)
            PrintLine(line);
    };
    if (Abridgement::ShowsAll(count))
        return print(shown);
    print(std::span(shown).first(abridgement.head));
    PrintLine("Skipping ", count - abridgement.head - abridgement.tail, abridgement.noun);
    print(std::span(shown).subspan(abridgement.head));
}

void PrintFileListing(const std::string &fileName, const char *oneEntry, std::size_t count,
                      const std::vector<std::string> &shown, const Abridgement &abridgement)
{
    std::string heading = std::to_string(count) + " entries";
    if (count < 2)
        heading = count == 0 ? "empty" : oneEntry;
    PrintListing(kFileRuleWidth, "Content of " + Quoted(fileName) + " - " + heading, count, shown,
                 abridgement);
}

} // namespace HVDetail
