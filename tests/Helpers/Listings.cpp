/*
 * Printed listings are split into lines and compared with the names that the shuffled entries
 * should show. A test can first replace lines by their unreadable form to build the listing it
 * expects.
 */
#include "Helpers/Listings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

constexpr int kHeadingLines = 3;

} // namespace

Lines ShuffledEntries::LinesOf(const std::string &printed)
{
    Lines lines;
    std::istringstream text(printed);
    for (std::string line; std::getline(text, line);)
        if (!line.starts_with("dataFile."))
            lines.push_back(line);
    return lines;
}

// With count 10, head 2 and tail 1, the names must be v100, v107, Skipping, v103, and `skipping`
// is compared with the whole line at index 5.
void ShuffledEntries::ExpectInFileOrder(const Lines &listing, const std::string &skipping) const
{
    Lines names;
    for (auto line = listing.begin() + std::min<std::ptrdiff_t>(kHeadingLines, listing.size());
         line != listing.end(); ++line)
        names.push_back(line->substr(0, line->find(' ')));
    Lines expected;
    for (int at = 0; at < count; ++at)
        if (at < head || at >= count - tail)
            expected.push_back(NameAt(at));
    expected.insert(expected.begin() + head, "Skipping");
    EXPECT_EQ(names, expected);
    // The assertion keeps the index below within a listing that came out too short.
    ASSERT_GT(listing.size(), std::size_t(kHeadingLines + head));
    EXPECT_EQ(listing[kHeadingLines + head], skipping);
}

Lines ShuffledEntries::WithUnreadable(Lines listing, std::initializer_list<int> unreadable) const
{
    for (const int at : unreadable) {
        // The space keeps v100 from matching v1000; entries that the listing leaves out are passed
        // over.
        const std::string name = NameAt(at) + ' ';
        const auto line = std::ranges::find_if(
            listing, [&](const std::string &shown) { return shown.starts_with(name); });
        if (line != listing.end())
            *line = name + std::string(25, '.') + " - ?????? - 0";
    }
    return listing;
}
