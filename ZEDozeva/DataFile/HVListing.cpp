#include <ZEDozeva/DataFile/HVListing.h>
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Support/HVUtilities.h>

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

void PrintListing(int ruleWidth, const std::string &heading, const std::vector<std::string> &lines,
                  const Abridgement &abridgement)
{
    const std::string rule(ruleWidth, '-');
    PrintLine(rule, '\n', heading, '\n', rule);

    const auto print = [](std::span<const std::string> some) {
        for (const std::string &line : some)
            PrintLine(line);
    };
    if (lines.size() <= kLongestWholeListing)
        return print(lines);
    print(std::span(lines).first(abridgement.head));
    PrintLine("Skipping ", lines.size() - abridgement.head - abridgement.tail, abridgement.noun);
    print(std::span(lines).last(abridgement.tail));
}

void PrintFileListing(const std::string &fileName, const char *oneEntry,
                      const std::multimap<std::int64_t, std::string> &lines,
                      const Abridgement &abridgement)
{
    std::string count = std::to_string(lines.size()) + " entries";
    if (lines.size() < 2)
        count = lines.empty() ? "empty" : oneEntry;
    std::vector<std::string> inFileOrder;
    for (const auto &[location, line] : lines)
        inFileOrder.push_back(line);
    PrintListing(kFileRuleWidth, "Content of " + Quoted(fileName) + " - " + count, inFileOrder,
                 abridgement);
}

} // namespace HVDetail
