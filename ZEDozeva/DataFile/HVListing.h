#pragma once

#include <ZEDozeva/DataFile/HVAnyArray.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// \file
/// The pieces from which every storage builds the listing of its `printInfo`. A listing of many
/// entries shows only some of them, and builds the lines of those alone: a line may read its
/// entry's value from a file.

namespace HVDetail {

/// The type column, six characters wide.
inline constexpr PerElementType<const char *> kTypeTags{"double", " float", "   int", " short",
                                                        "UShort", "  char", " UChar"};
inline constexpr const char *kStringTag = "string";
inline constexpr const char *kUnknownTag = "??????";

std::string ListingLine(const std::string &name, const char *tag, const std::string &summary);

/// The text in quotes. A long one is cut short and shown with `storedLength`.
std::string TextSummary(const std::string &text, std::int64_t storedLength);

/// The sizes of an array. `number` is asked for the value if there is only one.
std::string ArraySummary(int m, int n, int o, const std::function<double()> &number);

/// What is shown of a listing of 400 lines or more: the first `head` lines, a line that skips the
/// rest but `tail`, and those.
struct Abridgement {
    std::size_t head = 390;
    std::size_t tail = 10;
    const char *noun = " entries.";

    /// Whether a listing of `count` lines shows every one.
    static bool ShowsAll(std::size_t count);
};

/// `lineOf` of each entry that a listing of `entries` shows, in their order.
template <std::ranges::bidirectional_range Entries, class LineOf>
std::vector<std::string> LinesShown(const Entries &entries, const Abridgement &abridgement,
                                    LineOf &&lineOf)
{
    std::vector<std::string> lines;
    const auto add = [&](auto from, auto to) {
        for (; from != to; ++from)
            lines.push_back(lineOf(*from));
    };
    const auto first = std::ranges::begin(entries);
    const auto last = std::ranges::end(entries);
    if (Abridgement::ShowsAll(std::ranges::size(entries))) {
        add(first, last);
        return lines;
    }
    add(first, std::next(first, static_cast<std::ptrdiff_t>(abridgement.head)));
    add(std::prev(last, static_cast<std::ptrdiff_t>(abridgement.tail)), last);
    return lines;
}

/// An entry of a file: where it lies, and its name.
using PlacedName = std::pair<std::int64_t, std::string_view>;

/// The names of the entries that a file listing shows, in file order. Orders only as much of
/// `entries` as that takes.
std::vector<std::string> NamesShownInFileOrder(std::vector<PlacedName> entries,
                                               const Abridgement &abridgement);

/// Prints a listing of `count` lines, of which `shown` are those that `LinesShown` gives.
void PrintListing(int ruleWidth, const std::string &heading, std::size_t count,
                  const std::vector<std::string> &shown, const Abridgement &abridgement = {});

/// The listing of a file of `count` entries, `shown` in file order. `oneEntry` is how the heading
/// words a count of 1.
void PrintFileListing(const std::string &fileName, const char *oneEntry, std::size_t count,
                      const std::vector<std::string> &shown, const Abridgement &abridgement = {});

} // namespace HVDetail
