#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// \file
/// The one way in which the library says that something went wrong. A failing operation reports a
/// line, yields an empty or neutral value and lets the program go on; nothing is thrown.
///
/// A report goes to `std::cerr` at once and is kept in the error list. Any thread may report at any
/// time, also while static objects are constructed or destroyed. A child that fork makes may report
/// at once, whatever other threads of its parent were reporting.

/// Reports "location: message".
void HVErrorMessage(const std::string &location, const std::string &message);
void HVErrorMessage(const std::string &line);

/// The error list does not tell warnings from errors.
void HVWarningMessage(const std::string &location, const std::string &message);

/// Reports a bad access into an object of m, m x n or m x n x o entries.
void HVErrorOutOfRange(const std::string &name, int i, int m);
void HVErrorOutOfRange(const std::string &name, int i, int j, int m, int n);
void HVErrorOutOfRange(const std::string &name, int i, int j, int k, int m, int n, int o);

/// Every line reported so far, oldest first. This is the list itself, for the thread that asked for
/// it last, mostly the program's main thread, which may read it at any time: the reports of other
/// threads join it when it is next asked for.
const std::vector<std::string> &HVErrorList();

namespace HVDetail {

/// Reports, and gives false.
bool Fail(const std::string &location, const std::string &message);

/// Reports "location: message" without taking memory for the pieces, so that it cannot throw. Where
/// there is no memory for the line in the list, a line that says so stands for it there.
void ReportLine(std::string_view location, std::string_view message);

/// How many lines this thread has reported so far. A step that leaves it as it was reported
/// nothing, even where memory was too short to keep a line in the list.
std::uint64_t ReportsOfThisThread();

/// Whether this thread has reported since the watch was made.
class ReportWatch {
public:
    bool HasReported() const { return ReportsOfThisThread() != before; }

private:
    std::uint64_t before = ReportsOfThisThread();
};

/// The list as it is at one moment, for any thread, whatever other threads do.
std::vector<std::string> CopyOfErrorList();

} // namespace HVDetail
