#pragma once

#include "Helpers/Reports.h"

#include <initializer_list>
#include <string>

/// Entries of a file whose order there is not the order of their names, for a listing that shows
/// the first `head` and the last `tail` of them.
struct ShuffledEntries {
    int count;
    int head;
    int tail;

    /// The name of the entry at place `at` of the file.
    std::string NameAt(int at) const { return "v" + std::to_string(100 + at * 7 % count); }
    /// The lines of a printed listing, without those of the reports that were printed with it.
    static Lines LinesOf(const std::string &printed);
    /// Checks that a listing shows the names of the first and the last entries in file order, with
    /// the line `skipping` between them, behind the three lines of its heading.
    void ExpectInFileOrder(const Lines &listing, const std::string &skipping) const;
    /// The listing, but for the entries at `unreadable`, shown as values that could not be read.
    Lines WithUnreadable(Lines listing, std::initializer_list<int> unreadable) const;
};
