#pragma once

#include <ZEDozeva/DataFile/HVWritingStreams.h>

#include <cstdio>
#include <string>
#include <utility>

namespace HVDetail {

/// `Replaced`: the file is no longer the one of its name, since somebody has removed or replaced
/// it.
enum class WriteLock { Held, Refused, Replaced, Unsupported };

/// A descriptor that is closed with the object. The lock that it takes is let go before it is
/// closed, for the reason that `WritingStream::Close` gives.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor(descriptor) {}
    Descriptor(Descriptor &&other) noexcept
        : descriptor(std::exchange(other.descriptor, -1)),
          isLocked(std::exchange(other.isLocked, false))
    {}
    Descriptor &operator=(Descriptor &&) = delete;
    ~Descriptor();

    int Get() const { return descriptor; }
    /// The lock, if it took one, goes with it.
    int Release();
    /// Takes the exclusive advisory lock without waiting.
    WriteLock Lock();

private:
    int descriptor;
    bool isLocked = false;
};

bool IsRegular(int descriptor);

/// A file is opened without waiting, as a named pipe would have it wait for a writer; once it is
/// known to be a regular file, it is read and written as any other.
bool ClearNonBlocking(int descriptor);

/// The name in the same folder under which a new file for the last part of a name, `base`, is made
/// before it takes the name. It is the same for every run, so that a run killed meanwhile leaves
/// one file at most, which the next creation of that name removes; it is short, whatever the base.
std::string HiddenNameOf(const std::string &base);

/// The stream of the descriptor, which it then owns; null if there can be none.
std::FILE *StreamOf(Descriptor &descriptor, const char *mode);

/// Takes the exclusive advisory lock of the open file behind `stream`, named `name`, without
/// waiting. It belongs to that one opening of the file, so that a second opening is refused even
/// in the same process, and it goes when the stream is closed by its `WritingStream`.
WriteLock LockForWriting(const std::string &name, std::FILE *stream);

/// Reports that another handle is writing to the file.
void ReportOtherWriter(const std::string &location, const std::string &name);

/// Reports a lock that was refused or replaced, and tells whether it did.
bool ReportRefusedLock(const std::string &location, const std::string &name, WriteLock lock);

/// What a try at creating a file came to.
enum class Creation {
    Made,
    /// Another run changed the file of that name meanwhile, so that the try has to start again.
    Again,
    /// Another writer holds the file of that name.
    Refused,
    /// The file cannot be created.
    Failed
};

struct Created {
    Creation outcome = Creation::Failed;
    /// `Held` or `Unsupported` where the file was made.
    WriteLock lock = WriteLock::Unsupported;
};

/// Puts a new, empty file in the place of any file of that name, and gives `stream` its stream,
/// locked, opened with the `fdopen` mode; it closes on exec, and is listed with no fork between.
/// Of several runs that create one name at once, one makes the file and the others are refused.
/// While another writer holds the old file, it is left as it is. Nothing is reported; never gives
/// `Again`.
Created CreateForWriting(const std::string &name, const char *mode, WritingStream &stream);

} // namespace HVDetail
