#pragma once

#include <ZEDozeva/DataFile/HVAnyArray.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// \file
/// The pieces from which every storage builds the listing of its `printInfo`.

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

/// What is shown of a listing of 400 lines or more.
struct Abridgement {
    int head = 390;
    int tail = 10;
    const char *noun = " entries.";
};

void PrintListing(int ruleWidth, const std::string &heading, const std::vector<std::string> &lines,
                  const Abridgement &abridgement = {});

/// The listing of a file, with `lines` keyed by file offset. `oneEntry` is how the heading words a
/// count of 1.
void PrintFileListing(const std::string &fileName, const char *oneEntry,
                      const std::multimap<std::int64_t, std::string> &lines,
                      const Abridgement &abridgement = {});

} // namespace HVDetail
