#pragma once

#include <cstdio>

namespace HVDetail {

/// Holds back every fork of this process while it lives, so that no child gets a writing
/// descriptor that is not listed yet, or one whose stream is half closed. Report nothing while
/// holding it: a report may wait for a thread that is itself held back here.
class ForkHold {
public:
    ForkHold();
    ForkHold(const ForkHold &) = delete;
    ForkHold &operator=(const ForkHold &) = delete;
    ~ForkHold();
};

/// A stream that the library writes, closed with the object. Its descriptor is in the list that a
/// child made by fork gives up at once: there the descriptor writes nowhere, so that the child
/// neither writes out again what its parent had buffered, however it ends, nor moves the offset
/// that it shares with its parent.
class WritingStream {
public:
    WritingStream() = default;
    WritingStream(const WritingStream &) = delete;
    WritingStream &operator=(const WritingStream &) = delete;
    /// As `Close`.
    ~WritingStream() { Close(); }

    /// Takes `stream` and lists its descriptor. One that has a stream already keeps it, and leaves
    /// `stream` to the caller. `hold` has to be taken before the descriptor was opened.
    void Take(std::FILE *stream, const ForkHold &hold);
    /// Null without a stream.
    std::FILE *Get() const { return stream; }
    /// Leaves the list and closes the stream, with no fork between, since the number may then be
    /// reused; gives what `fclose` gives, and 0 without a stream.
    int Close();
    /// Whether it was listed by a process that this one has been forked from.
    bool IsInherited() const;

private:
    friend struct WritingStreams;

    std::FILE *stream = nullptr;
    int descriptor = -1;
    /// The forks behind the process that listed it.
    unsigned generation = 0;
    WritingStream *previous = nullptr;
    WritingStream *next = nullptr;
};

} // namespace HVDetail
