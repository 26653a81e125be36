#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVError.h>

#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

namespace {

/// The thread that runs the library's start-up, which is mostly the one that goes on to call it.
const std::thread::id startUpThread = std::this_thread::get_id();

thread_local std::uint64_t reportsOfThisThread = 0;

struct ErrorLog {
    std::ios_base::Init streams; // a report may come before the standard streams are set up
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> pending; ///< reported by other threads, oldest first
    /// The thread that last asked for the list, or until one has, the start-up thread. Only it
    /// reads the list outside the lock, so the reports of other threads wait beside it.
    std::optional<std::thread::id> reader;

    /// Inside the lock.
    bool IsReader() const { return std::this_thread::get_id() == reader.value_or(startUpThread); }

    /// Inside the lock.
    void TakePending()
    {
        lines.insert(lines.end(), std::make_move_iterator(pending.begin()),
                     std::make_move_iterator(pending.end()));
        pending.clear();
    }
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
    if (!HVDetail::TryAllocating([&] { HVErrorMessage(location + ": " + message); }))
        HVErrorMessage(location); // too little memory is left to join the two
}

void HVErrorMessage(const std::string &line)
{
    ++reportsOfThisThread;
    ErrorLog &log = Log();
    const std::scoped_lock lock(log.mutex);
    // Where memory has run out the line still reaches the stream, though it may miss the list.
    HVDetail::TryAllocating([&] {
        if (!log.IsReader())
            return log.pending.push_back(line);
        log.TakePending();
        log.lines.push_back(line);
    });
    std::cerr << line << '\n' << std::flush;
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
    ErrorLog &log = Log();
    const std::scoped_lock lock(log.mutex);
    log.reader = std::this_thread::get_id();
    HVDetail::TryAllocating([&] { log.TakePending(); });
    return log.lines;
}

bool HVDetail::Fail(const std::string &location, const std::string &message)
{
    HVErrorMessage(location, message);
    return false;
}

std::uint64_t HVDetail::ReportsOfThisThread()
{
    return reportsOfThisThread;
}

std::vector<std::string> HVDetail::CopyOfErrorList()
{
    ErrorLog &log = Log();
    std::vector<std::string> lines;
    HVDetail::Allocating("HVErrorList", [&] {
        const std::scoped_lock lock(log.mutex);
        lines = log.lines;
        lines.insert(lines.end(), log.pending.begin(), log.pending.end());
    });
    return lines;
}
