#include <ZEDozeva/DataFile/HVWritingStreams.h>

#include <atomic>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

/// How many forks lie between the process that the program started in and this one.
std::atomic<unsigned> forks = 0;

} // namespace

namespace HVDetail {

/// The streams of this process that the library writes, for a child that fork makes to give up.
///
/// The list is guarded by a spin lock, since the child has to let it go, and may then make only
/// calls that are safe in a signal handler. It is held from the prepare handler of fork to the
/// handlers of parent and child.
struct WritingStreams {
    std::atomic_flag busy;
    WritingStream *first = nullptr;
    /// Where a child's listed descriptors are sent: a child may have no descriptor to spare, and
    /// then it can redirect only to one that is open already.
    int sink = -1;

    // Never destroyed: streams may still close while the program exits.
    static WritingStreams &Get()
    {
        static auto &streams = *new WritingStreams;
        return streams;
    }

    // Never from within a hold: fork may be waiting for the hold with the handlers' lock taken.
    static void Register()
    {
        [[maybe_unused]] static const int registered = [] {
            OpenSink();
            return pthread_atfork(Hold, Release, GiveUp);
        }();
    }

    // Needs the list held, or no handler registered yet.
    static void OpenSink()
    {
        int &sink = Get().sink;
        if (sink >= 0)
            return;
        sink = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (sink < 0)
            sink = open("/", O_RDONLY | O_CLOEXEC); // refuses every write
    }

    static void Hold()
    {
        while (Get().busy.test_and_set(std::memory_order_acquire))
            sched_yield();
    }
    static void Release() { Get().busy.clear(std::memory_order_release); }

    // Runs in the child, which keeps the sink for its own children.
    static void GiveUp()
    {
        forks.fetch_add(1, std::memory_order_relaxed);
        const int sink = Get().sink;
        for (const WritingStream *stream = Get().first; stream && sink >= 0; stream = stream->next)
            if (dup2(sink, stream->descriptor) >= 0)
                fcntl(stream->descriptor, F_SETFD, FD_CLOEXEC);
        Release();
    }

    // Needs the list held.
    static void Unlist(WritingStream &stream)
    {
        (stream.previous ? stream.previous->next : Get().first) = stream.next;
        if (stream.next)
            stream.next->previous = stream.previous;
        stream.previous = stream.next = nullptr;
    }
};

// A sink that could not be opened at first is tried again.
ForkHold::ForkHold()
{
    WritingStreams::Register();
    WritingStreams::Hold();
    WritingStreams::OpenSink();
}

ForkHold::~ForkHold()
{
    WritingStreams::Release();
}

void WritingStream::Take(std::FILE *stream, const ForkHold &)
{
    if (this->stream || !stream)
        return;
    WritingStreams &streams = WritingStreams::Get();
    this->stream = stream;
    descriptor = fileno(stream);
    generation = forks.load(std::memory_order_relaxed);
    next = std::exchange(streams.first, this);
    if (next)
        next->previous = this;
}

// The lock of a writer belongs to the open file, which a child shares until its fork handler runs
// or it starts a program, as the children of system() and popen() do at once. It is let go before
// the stream is closed, so that no such child holds the next writer out, but only once the buffer
// is out, so that no other writer comes in before that. Where the buffer could not go out, the
// close tries again, so the lock lasts until then, and goes through a copy of the descriptor. A
// child's copy leaves its parent's lock alone.
int WritingStream::Close()
{
    if (!stream)
        return 0;
    const ForkHold hold;
    const bool isOwn = !IsInherited();
    const bool isFlushed = std::fflush(stream) == 0;
    const int copy = isOwn && !isFlushed ? fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    // Without a descriptor to spare, the lock goes at once all the same.
    if (isOwn && (isFlushed || copy < 0))
        flock(descriptor, LOCK_UN);
    WritingStreams::Unlist(*this);
    descriptor = -1;
    const int closed = std::fclose(std::exchange(stream, nullptr));
    if (copy >= 0) {
        flock(copy, LOCK_UN);
        close(copy);
    }
    return isFlushed ? closed : EOF;
}

bool WritingStream::IsInherited() const
{
    return stream && generation != forks.load(std::memory_order_relaxed);
}

} // namespace HVDetail
