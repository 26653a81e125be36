#include <ZEDozeva/Support/HVError.h>

#include <iostream>
#include <mutex>

namespace {

struct ErrorLog {
    std::ios_base::Init streams; // a report may come before the standard streams are set up
    std::mutex mutex;
    std::vector<std::string> lines;
};

/// Never destroyed: series and the publishing thread still report while the process exits.
ErrorLog &Log()
{
    static ErrorLog &log = *new ErrorLog;
    return log;
}

void ReportOutOfRange(const std::string &name, std::initializer_list<int> indices,
                      std::initializer_list<int> sizes)
{
    std::string position;
    for (const int index : indices)
        position.append(position.empty() ? "" : ",").append(std::to_string(index));
    std::string bounds;
    for (const int size : sizes)
        bounds.append(bounds.empty() ? "[0," : "x[0,").append(std::to_string(size - 1LL) + ']');

    const char *needs = sizes.size() == 1 ? "needs to be lie in " : "needs to lie in ";
    HVErrorMessage(name + "(" + position + ") is not valid, " + needs + bounds + ".");
}

} // namespace

void HVErrorMessage(const std::string &location, const std::string &message)
{
    HVErrorMessage(location + ": " + message);
}

void HVErrorMessage(const std::string &line)
{
    ErrorLog &log = Log();
    const std::scoped_lock lock(log.mutex);
    log.lines.push_back(line);
    std::cerr << log.lines.back() + '\n' << std::flush;
}

void HVWarningMessage(const std::string &location, const std::string &message)
{
    HVErrorMessage(location, message);
}

void HVErrorOutOfRange(const std::string &name, int i, int m)
{
    ReportOutOfRange(name, {i}, {m});
}

void HVErrorOutOfRange(const std::string &name, int i, int j, int m, int n)
{
    ReportOutOfRange(name, {i, j}, {m, n});
}

void HVErrorOutOfRange(const std::string &name, int i, int j, int k, int m, int n, int o)
{
    ReportOutOfRange(name, {i, j, k}, {m, n, o});
}

const std::vector<std::string> &HVErrorList()
{
    return Log().lines;
}

bool HVDetail::Fail(const std::string &location, const std::string &message)
{
    HVErrorMessage(location, message);
    return false;
}

std::vector<std::string> HVDetail::CopyOfErrorList()
{
    ErrorLog &log = Log();
    const std::scoped_lock lock(log.mutex);
    return log.lines;
}
