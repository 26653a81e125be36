#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVError.h>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include <pthread.h>

namespace {

/// The thread that runs the library's start-up, which is mostly the one that goes on to call it.
const std::thread::id startUpThread = std::this_thread::get_id();

/// The line that stands for one for which no memory is left, where not even a shorter line with
/// its location can be had.
constexpr std::string_view kSpareLine = "HVErrorList: Could not allocate the memory.";

/// The lines that the lists keep room for, to be stored while memory is short.
constexpr std::size_t kLinesAhead = 4096;

/// Stands for a line once the spare line has gone too.
constexpr std::string_view kShortLine = "Out of memory.";
static_assert(kShortLine.size() < sizeof(std::string), "kept inside the string");

using Pieces = std::initializer_list<std::string_view>;

/// Lines reported by this thread, whether or not the list had room for them.
thread_local std::uint64_t reportsOfThisThread = 0;

struct ErrorLog {
    ErrorLog()
    {
        KeepRoom();
        pthread_atfork(HoldForFork, ReleaseAfterFork, ReleaseAfterFork);
    }

    std::ios_base::Init streams; // a report may come before the standard streams are set up
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> pending; ///< reported by other threads, oldest first
    /// Both lists keep room for many more lines, and this one is ready to fill the first of them,
    /// so that a report still adds a line where memory has run out.
    std::string spare{kSpareLine};
    /// The thread that last asked for the list, or until one has, the start-up thread. Only it
    /// reads the list outside the lock, so the reports of other threads wait beside it.
    std::optional<std::thread::id> reader;

    /// Inside the lock.
    bool IsReader() const { return std::this_thread::get_id() == reader.value_or(startUpThread); }

    /// Inside the lock. Where memory is short, the pending lines wait for the next time.
    void TakePending()
    {
        if (pending.empty())
            return;
        HVDetail::TryAllocating([&] {
            lines.insert(lines.end(), std::make_move_iterator(pending.begin()),
                         std::make_move_iterator(pending.end()));
            pending.clear();
        });
        KeepRoom();
    }

    /// Inside the lock. Adds the line that the pieces make. Where there is no memory for it, the
    /// line says that memory ran out, from the location, which is the first of several pieces;
    /// failing that, the spare line stands for it. A line goes behind any that still wait.
    void Store(Pieces pieces)
    {
        if (IsReader())
            TakePending();
        std::vector<std::string> &list = IsReader() && pending.empty() ? lines : pending;
        const bool isStored =
            Add(list, pieces) ||
            (pieces.size() > 1 && Add(list, {*pieces.begin(), ": ", HVDetail::kNoMemory}));
        if (!isStored && list.size() < list.capacity()) {
            // Moving the spare line in takes no memory, nor does a line short enough to be kept
            // inside its string.
            list.emplace_back(spare.empty() ? std::string(kShortLine) : std::move(spare));
            spare.clear();
        }
        KeepRoom();
    }

    /// Inside the lock. Makes the room and the spare line again, if memory allows. The list itself
    /// may move only on the thread that reads it.
    void KeepRoom()
    {
        if (IsReader())
            KeepRoomIn(lines);
        KeepRoomIn(pending);
        HVDetail::TryAllocating([&] {
            if (spare.empty())
                spare = kSpareLine;
        });
    }

    /// Room for half as many lines again as the list holds, and at least half of `kLinesAhead`,
    /// made by growing the list as a vector grows, so that each line is moved a few times at most;
    /// or failing that, for one more.
    static void KeepRoomIn(std::vector<std::string> &list)
    {
        if (list.capacity() - list.size() >= std::max(list.size(), kLinesAhead) / 2)
            return;
        const std::size_t wanted = 2 * list.size() + kLinesAhead;
        if (!HVDetail::TryAllocating([&] { list.reserve(wanted); }) &&
            list.size() == list.capacity())
            HVDetail::TryAllocating([&] { list.reserve(list.size() + 1); });
    }

    /// The list is held from the prepare handler of fork to the handlers of parent and child, so
    /// that a child never starts with the lock of a report that another thread was making, which
    /// nobody there would let go. The only other handlers, those of the streams that the library
    /// writes, hold a lock under which nothing is reported, so fork may take the two in either
    /// order.
    static void HoldForFork();
    static void ReleaseAfterFork();

    static bool Add(std::vector<std::string> &list, Pieces pieces)
    {
        return HVDetail::TryAllocating([&] {
            std::size_t length = 0;
            for (const std::string_view piece : pieces)
                length += piece.size();
            std::string line;
            line.reserve(length);
            for (const std::string_view piece : pieces)
                line.append(piece);
            list.push_back(std::move(line));
        });
    }
};

/// Never destroyed: series and the publishing thread still report while the process exits.
ErrorLog &Log()
{
    static ErrorLog &log = *new ErrorLog;
    return log;
}

void ErrorLog::HoldForFork()
{
    Log().mutex.lock();
}

// In the child, the one thread left is the one that took the lock.
void ErrorLog::ReleaseAfterFork()
{
    Log().mutex.unlock();
}

/// Made at start-up, since the first report may come when memory has run out.
[[maybe_unused]] const ErrorLog &startUpLog = Log();

// Nothing here needs memory but the list, so a report never throws.
void Report(Pieces pieces)
{
    ++reportsOfThisThread;
    ErrorLog &log = Log();
    const std::scoped_lock lock(log.mutex);
    log.Store(pieces);
    for (const std::string_view piece : pieces)
        std::cerr << piece;
    std::cerr << '\n' << std::flush;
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
    Report({location, ": ", message});
}

void HVErrorMessage(const std::string &line)
{
    Report({line});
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
    log.TakePending();
    return log.lines;
}

bool HVDetail::Fail(const std::string &location, const std::string &message)
{
    HVErrorMessage(location, message);
    return false;
}

void HVDetail::ReportLine(std::string_view location, std::string_view message)
{
    Report({location, ": ", message});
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
