/*
 * Steps run in a forked child whose address space is limited, so that neither the shortage nor a
 * crash touches the test process. The child prepares first, then sets the limit, runs the step and
 * writes its result to a pipe. The parent reads the pipe to its end, collects the exit status and
 * turns both into a description, where an empty fault means success. One entry point also fills
 * the heap and counts lines of standard error; the other checks the step's empty value and the
 * error list.
 */
#include "Helpers/Memory.h"

#include <ZEDozeva/Support/HVError.h>

#include "Helpers/Files.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <new>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The exit code of a child whose step threw; the reply is then what it threw.
constexpr int kThrew = 4;

std::size_t MappedBytes()
{
    // The first field of statm is the total mapped size in pages: 1000 pages of 4096 bytes give
    // 4096000. It stays 0 if the file cannot be read.
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Whether a limited child is refused a block far beyond its limit. An emulator of another
/// processor may accept the limit and then ignore it, as it needs the space itself.
bool LimitIsKept()
{
    constexpr std::size_t kHeadroom = std::size_t{16} << 20;
    constexpr std::size_t kBlock = std::size_t{1} << 30;
    // The child inherits a copy of unwritten output and could print it a second time, so the
    // buffers are emptied before the fork.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{MappedBytes() + kHeadroom, RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(1);
        // Volatile keeps the compiler from dropping an allocation whose memory is never used,
        // which would falsify the answer.
        void *volatile block = std::malloc(kBlock);
        _exit(block ? 1 : 0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::string InChild(const std::function<ShortStep()> &prepare, std::size_t headroom,
                    const std::string &report)
{
    // Preparation happens before the limit, so only the step itself runs short. The error list is
    // copied again under the limit, so the headroom must suffice for that too.
    const ShortStep step = prepare();
    const std::size_t before = HVDetail::CopyOfErrorList().size();
    const rlimit limit{MappedBytes() + headroom, RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return "the address space could not be limited";
    const bool isEmpty = step();
    const std::vector<std::string> lines = HVDetail::CopyOfErrorList();

    std::string fault = isEmpty ? "" : "the step did not give its empty value; ";
    // Exactly one new report is wanted: with 3 lines before and 5 after, the fault says that 2
    // were added.
    if (lines.size() != before + 1)
        fault += std::to_string(lines.size() - before) + " reports were added; ";
    else if (!lines.back().starts_with(report))
        fault += "it reported \"" + lines.back() + "\"; ";
    return fault;
}

/// Takes blocks from the largest to the smallest until none is left, and gives back the ones taken
/// last until `spare` bytes are free. The blocks are chained through their first bytes, so that
/// keeping them takes no memory of its own.
void FillHeap(std::size_t spare)
{
    struct Block {
        Block *next;
        std::size_t size;
    };
    Block *taken = nullptr;
    // Each size is used up before it is halved, from 1 MiB down to the size of a block header, so
    // even small gaps are filled.
    for (std::size_t size = std::size_t{1} << 20; size >= sizeof(Block); size /= 2)
        while (void *memory = std::malloc(size))
            taken = new (memory) Block{taken, size};
    for (std::size_t freed = 0; freed < spare && taken;) {
        freed += taken->size;
        // The exchange moves `taken` on and reads the link before the block is freed; afterwards
        // that memory must not be touched. Whole blocks are freed, so more than `spare` may come
        // free: three blocks of 16 bytes for a spare of 40.
        std::free(std::exchange(taken, taken->next));
    }
}

int LinesIn(const std::string &path)
{
    std::ifstream stream(path);
    int count = 0;
    for (std::string line; std::getline(stream, line);)
        ++count;
    return count;
}

} // namespace

ShortRun RunShortOfMemory(const std::function<ShortRunStep()> &prepare, std::size_t headroom,
                          std::size_t spare, std::size_t replyBytes)
{
    // The process number keeps tests that run at the same time in one folder from sharing the
    // file.
    const std::string errorPath = "short-run-" + std::to_string(getpid()) + ".err";
    int channel[2];
    if (pipe(channel) != 0)
        return {"no pipe", "", 0};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const int errors = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errors < 0 || dup2(errors, STDERR_FILENO) < 0)
            _exit(2);
        const ShortRunStep step = prepare();
        // The reply gets its memory before the limit, so the step can fill it without allocating.
        std::string reply(replyBytes, '\0');
        const rlimit limit{MappedBytes() + headroom, RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(3);
        // This must follow the limit, which is what makes malloc fail at last; the headroom is
        // used up here, leaving about `spare` bytes for the step.
        FillHeap(spare);
        // An exception must not reach the test framework, which would go on in the child.
        try {
            step(reply);
        } catch (const std::exception &exception) {
            // Memory may be short for anything more than the text that it has.
            const std::string_view what = exception.what();
            _exit(write(channel[1], what.data(), what.size()) == std::ssize(what) ? kThrew : 1);
        }
        const bool written = write(channel[1], reply.data(), reply.size()) == std::ssize(reply);
        _exit(written ? 0 : 1);
    }
    // While the parent held a writing end of its own, the read below would never see the end of
    // the pipe.
    close(channel[1]);
    ShortRun run;
    // Reading comes before waiting, since a child with a reply larger than the pipe's buffer
    // blocks until someone reads it.
    run.reply = ReadUntilClosed(channel[0]);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return {"no child", "", 0};
    // The exit code has a meaning only if no signal ended the child, so that is asked first. Code
    // 2 means that standard error could not be redirected, 3 that the limit was refused, and 1
    // that the pipe took too little.
    if (WIFSIGNALED(status))
        run.fault = "the child was ended by signal " + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) == kThrew)
        run.fault = "the step threw " + run.reply;
    else if (WEXITSTATUS(status) != 0)
        run.fault = "the child exited with " + std::to_string(WEXITSTATUS(status));
    else if (run.reply.size() != replyBytes)
        run.fault = "the child replied " + std::to_string(run.reply.size()) + " bytes";
    run.errorLines = LinesIn(errorPath);
    std::remove(errorPath.c_str());
    return run;
}

// Address and thread sanitizers reserve huge address ranges for themselves, so under them the
// answer is no without a trial.
bool CanLimitAddressSpace()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return false;
#endif
#endif
    // The static makes the trial, which costs a fork, happen once per process.
    static const bool isKept = LimitIsKept();
    return isKept;
}

std::string WhatFailsShortOfMemory(const std::function<ShortStep()> &prepare, std::size_t headroom,
                                   const std::string &report)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string fault;
        try {
            // Exceptions from preparation and from the step are both caught here, so they become
            // text for the parent instead of unwinding into a second copy of the test framework.
            fault = InChild(prepare, headroom, report);
        } catch (const std::exception &exception) {
            fault = std::string("the step threw ") + exception.what();
        }
        const bool written = write(channel[1], fault.data(), fault.size()) == std::ssize(fault);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    std::string fault = ReadUntilClosed(channel[0]);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return "no child";
    // Added to whatever the child managed to send, so a crash shows even when the pipe stayed
    // empty.
    if (WIFSIGNALED(status))
        fault += "the child was ended by signal " + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        fault += "the child exited with " + std::to_string(WEXITSTATUS(status));
    return fault;
}
