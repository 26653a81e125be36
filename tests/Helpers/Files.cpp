/*
 * Scoped objects change state of the whole process, such as its working directory, resource
 * limits, signals and file locks, so that tests can provoke failures of the file system. Their
 * effects reach all threads, and objects of one kind should be nested, not interleaved, as most
 * put back what they found. The free functions move whole files and streams through strings.
 */
#include "Helpers/Files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> locksFail = false;

} // namespace

// In place of the C library's, which does no more than this, so that a test can take locks away.
extern "C" int flock(int descriptor, int operation) noexcept
{
    // ENOLCK is what a file system without locks reports. Otherwise the system call is made
    // directly, because calling flock here would come back to this function.
    if (locksFail) {
        errno = ENOLCK;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}

ScratchFolder::ScratchFolder() : previous(std::filesystem::current_path())
{
    std::string pattern = std::filesystem::temp_directory_path() / "zedozeva-XXXXXX";
    // mkdtemp writes the unique name over the X characters in place, so the string must be
    // writable.
    if (!mkdtemp(pattern.data()))
        std::abort();
    folder = pattern;
    std::filesystem::current_path(folder);
}

ScratchFolder::~ScratchFolder()
{
    // The working directory is left before its folder is removed, and relative paths work as
    // before.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

ResourceLimit::ResourceLimit(Resource resource, rlim_t value) : resource(resource)
{
    getrlimit(resource, &previous);
    // The hard limit stays, because an unprivileged process could not raise it again when
    // restoring.
    const rlimit limit{value, previous.rlim_max};
    setrlimit(resource, &limit);
}

ResourceLimit::~ResourceLimit()
{
    setrlimit(resource, &previous);
}

FileSizeLimit::FileSizeLimit(std::size_t bytes) : limit(RLIMIT_FSIZE, bytes)
{
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit()
{
    // A failed write leaves the stream in an error state that would swallow all later output.
    std::cerr.clear(); // it may lead to a file too
}

NoFileLocks::NoFileLocks()
{
    locksFail = true;
}

NoFileLocks::~NoFileLocks()
{
    locksFail = false;
}

AllDescriptorsTaken::AllDescriptorsTaken()
{
    // Of a descriptor of its own, since the standard ones may be closed.
    const int first = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (first >= 0)
        taken.push_back(first);
    // The limit, a member, is already in force here, so dup soon fails and ends the loop.
    for (int descriptor = 0; first >= 0 && (descriptor = dup(first)) >= 0;)
        taken.push_back(descriptor);
}

// The limit goes once they are closed.
AllDescriptorsTaken::~AllDescriptorsTaken()
{
    for (const int descriptor : taken)
        close(descriptor);
}

std::string BytesOfFile(const std::string &path)
{
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void MakeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Hex(const std::string &pairs)
{
    std::istringstream in(pairs);
    std::string bytes;
    // Pairs need spaces between them: "26 00 ff" gives three bytes, but "2600" is one number, cut
    // to the single byte 00.
    for (unsigned byte = 0; in >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

std::string ReadUntilClosed(int descriptor)
{
    std::string text;
    char block[4096];
    for (ssize_t count = 0; (count = read(descriptor, block, sizeof block)) > 0;)
        text.append(block, count);
    close(descriptor);
    return text;
}
