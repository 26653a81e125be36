/*
 * Exercises a file handle against the real file system: reading and writing, refusals, write
 * locks, replacement of existing files, and behaviour across forks. A test usually prepares a
 * file, acts through one or more handles, and then compares both the reports caught by ReportsOf
 * and the bytes on disk. Writes are buffered, so the disk is compared after a flush or after the
 * handle has gone. Several tests depend on when a handle is destroyed, as that is when its lock is
 * given up, and on child processes being waited for before the result is judged.
 */
#include <ZEDozeva/DataFile/HVFileCreation.h>
#include <ZEDozeva/DataFile/HVFolder.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Reports.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

const std::string kTooFew = ": Could not read the required number of values from the file";

// Googletest builds a new fixture object for each test, so the folder member is made afresh too.
// The tests use bare names such as "f" and count the entries of ".", and so rely on it for a place
// of their own.
class File : public testing::Test {
protected:
    // Every call writes "f" anew, so use a handle from one call before making the next, as the &&
    // chains below do.
    static HVFile Holding(const std::string &bytes)
    {
        MakeFile("f", bytes);
        return {"f", HVFile::OpenReadOnly};
    }

    ScratchFolder folder;
};

TEST_F(File, ReadsBackWhatItWrote)
{
    MakeFile("f", "replaced");
    const HVFile file("f", HVFile::CreateNew);
    EXPECT_TRUE(file.WriteBinary(Vector<float>({1.5, 2})) && file.WriteUnsignedShort(40000) &&
                file.WriteStringWithZero("a") && file.WriteString("b") && file.WriteRaw("cd", 1) &&
                file.Write1ByteInt('e') && file.Write2ByteInt(-2) && file.Write4ByteInt(-4) &&
                file.Write8ByteInt(-8));
    // 8 bytes of floats, 2 for the short, 2 for "a" with its zero, 1 each for "b", "c" and 'e',
    // then 2, 4 and 8 for the integers: 29.
    EXPECT_EQ(file.Length(), 29);
    file.WriteString("longer");
    // Six more bytes leave the answer as it was at the first call, so Length() cannot be used to
    // follow a file while it grows.
    EXPECT_EQ(file.Length(), 29);

    file.SetPosition(0);
    HVMutableFloatArray one(1);
    HVMutableIntArray number(1);
    HVMutableUCharArray bytes = Counting<unsigned char>(4);
    EXPECT_TRUE(file.ReadBinary(one));
    EXPECT_EQ(one(0) + file.ReadFloat(), 3.5);
    EXPECT_EQ(file.ReadUnsignedShort(), 40000);
    EXPECT_EQ(file.ReadString(3), "a\0b"s);
    // Start 1 and length 2 refer to the array: elements 0 and 3 keep their old values.
    EXPECT_TRUE(file.ReadBinary(bytes, 1, 2));
    EXPECT_EQ(bytes, Vector<unsigned char>({0, 'c', 'e', 3}));
    // Skips the two-byte -2 and stops at byte 17, where the four-byte -4 begins.
    file.MovePosition(2);
    // The -4 found here cannot be the length of a record. The result is empty and the position has
    // to stay at 17, or the next read would not find -4.
    EXPECT_TRUE(file.ReadFortranBinary().IsEmpty());
    EXPECT_TRUE(file.ReadBinary(number));
    EXPECT_EQ(number(0), -4);

    // The link leads to a name that does not exist, which must not stop the creation.
    std::filesystem::create_symlink("missing", "link");
    EXPECT_TRUE(HVFile("link", HVFile::CreateNew).WriteString("x"));
    EXPECT_EQ(BytesOfFile("link"), "x");
}

TEST_F(File, RefusalsNameTheOperation)
{
    const HVFile file = Holding("abc");
    HVMutableCharArray chars(4);
    HVMutableUCharArray bytes(4);
    HVMutableDoubleArray doubles(1);
    // Each call returns true only if it wrongly succeeds. The rows share one handle and run in
    // order: ReadString(1) fails on a file of three bytes only because the short reads before it
    // have used them up. The name reported may be that of another method, as for Write2ByteInt,
    // which is refused under Write8ByteInt. With start 2 and length INT_MAX, the sum of both would
    // overflow an int, so the range check must not rely on it.
    const std::pair<std::function<bool()>, std::string> cases[] = {
        {[] { return HVFile("none", HVFile::OpenExisting).IsOpen(); },
         "HVFile(name,type): Could not open the file \"none\""},
        {[&] { return file.Write2ByteInt(1); }, "HVFile::Write8ByteInt(value): Read only"},
        {[&] { return file.WriteRaw("", 0); }, "HVFile::WriteRaw(value): Read only"},
        {[] { return HVFile().WriteBinary(HVShortIntArray()); },
         "HVFile::WriteBinary(HVShortIntArray): No file"},
        {[&] { return HVFile().ReadBinary(chars, 9); }, "HVFile::ReadBinary(CharArray): No file"},
        {[&] { return file.ReadBinary(chars, 5); },
         "HVFile::ReadBinary(CharArray,int): Invalid length"},
        {[&] { return HVFile().ReadBinary(bytes, -1); },
         "HVFile::ReadBinary(UCharArray,int): Invalid length"},
        {[&] { return file.ReadBinary(bytes, 2, INT_MAX); },
         "HVFile::ReadBinary(UCharArray,int start,int length): Invalid range"},
        {[&] { return file.ReadBinary(doubles); }, "HVFile::ReadBinary(DoubleArray)" + kTooFew},
        {[&] { return file.ReadFloat() != 0; }, "HVFile::ReadFloat(): Could not read the number"},
        {[&] { return !file.ReadString(1).empty(); },
         "HVFile::ReadString(length): Could not read the required number of characters from the file"},
        {[] { return !HVFile().ReadLine().empty(); }, "HVFile::ReadLine(): No file"}};
    for (const auto &row : cases)
        EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(row.first()); }), Lines{row.second});
    EXPECT_EQ(InfoOf(file), "File = f [read only]\n");
}

TEST_F(File, OneWriterAtATimeWhileCopiesAndReadersGoOn)
{
    const std::string refused = ": Another handle is writing to the file \"f\".";
    MakeFile("f", "");
    // Opened before the writer and kept until after it, to show that a refused handle can write
    // once the lock is free.
    const HVFile later("f", HVFile::OpenExisting);
    {
        const HVFile writer("f", HVFile::OpenExisting);
        const HVFile copy = writer;
        // Opening an existing file takes no lock; the first write does.
        EXPECT_FALSE(writer.HoldsWriteLock());
        // Copies share one position and one buffer: "cd" lands behind "ab", and flushing the copy
        // writes out both.
        EXPECT_TRUE(writer.WriteString("ab") && copy.WriteString("cd") && copy.Flush());
        EXPECT_TRUE(writer.HoldsWriteLock());
        EXPECT_EQ(HVFile("f", HVFile::OpenReadOnly).ReadString(4), "abcd");
        EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(later.Write4ByteInt(1)); }),
                  Lines{"HVFile::Write8ByteInt(value)" + refused});
        EXPECT_EQ(ReportsOf([] { EXPECT_FALSE(HVFile("f", HVFile::CreateNew).IsOpen()); }),
                  Lines{"HVFile(name,type)" + refused});
        // The refused creation must not have emptied the file on its way to the refusal.
        EXPECT_EQ(BytesOfFile("f"), "abcd");
    }
    // The writer and its copy are both gone, and the lock with them. This handle still stands at
    // its own position 0, so "ef" covers "ab" and leaves "cd".
    EXPECT_TRUE(later.WriteString("ef") && later.Flush());
    EXPECT_EQ(BytesOfFile("f"), "efcd");

    MakeFile("g", "");
    // This handle still refers to the old file after the next line gives the name to a new one.
    // Writing through it would put data where nobody finds it by name, hence the refusal.
    const HVFile replaced("g", HVFile::OpenExisting);
    EXPECT_TRUE(HVFile("g", HVFile::CreateNew).IsOpen());
    EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(replaced.WriteString("gh")); }),
              Lines{"HVFile::WriteString(string): The file \"g\" has been replaced."});
}

// Nothing can be made beside the old file, so it is emptied in its place, under its lock.
TEST_F(File, CreatingInAFolderThatTakesNoNewFilesEmptiesTheOldOne)
{
    std::filesystem::create_directory("fixed");
    MakeFile("fixed/f", "older");
    ASSERT_EQ(chmod("fixed", 0555), 0);
    // Permission bits do not hold back a superuser, for whom the creation would take the ordinary
    // way and prove nothing. The mode is restored before skipping too, so that the folder can be
    // cleared.
    if (access("fixed", W_OK) == 0) {
        chmod("fixed", 0755);
        GTEST_SKIP() << "This user may write the folder all the same.";
    }
    {
        const HVFile file("fixed/f", HVFile::CreateNew);
        // Unlike opening an existing file, creating one holds the lock before anything is written.
        EXPECT_TRUE(file.HoldsWriteLock() && file.WriteString("new") && file.Flush());
        EXPECT_EQ(ReportsOf([] { EXPECT_FALSE(HVFile("fixed/f", HVFile::CreateNew).IsOpen()); }),
                  Lines{"HVFile(name,type): Another handle is writing to the file \"fixed/f\"."});
    }
    EXPECT_EQ(BytesOfFile("fixed/f"), "new");
    chmod("fixed", 0755);
}

// Counts directly in the working folder, not below it. The prefix has to agree with the names from
// HVDetail::HiddenNameOf: if they drifted apart, the count would stay 0 and the checks would pass
// whatever was left behind.
int HiddenFilesHere()
{
    const auto isHidden = [](const std::filesystem::directory_entry &entry) {
        return entry.path().filename().string().starts_with(".HVFile-");
    };
    return static_cast<int>(
        std::ranges::count_if(std::filesystem::directory_iterator("."), isHidden));
}

// A run killed between making the new file beside the old one and giving it the name leaves it
// there, as nobody's. Over many kills of a run that creates in a loop, there is never more than one
// left, and the next creation removes it, also where no file can be locked, and also one that this
// run cannot open, such as a link that leads nowhere.
TEST_F(File, WhatAKilledCreationLeavesNeitherBlocksNorStays)
{
    // hadFile puts an old "f" in place, canLock leaves file locks working, and opens chooses
    // between an ordinary leftover and one that cannot be opened.
    struct Case {
        bool hadFile;
        bool canLock;
        bool opens;
    };
    for (const auto &[hadFile, canLock, opens] :
         {Case{true, true, true}, Case{true, false, true}, Case{false, true, true},
          Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << hadFile << canLock << opens);
        // Lives until the end of the round, so locks stay unavailable during the creation as well
        // as the checks after it.
        std::optional<NoFileLocks> noLocks;
        if (!canLock)
            noLocks.emplace();
        // The round before has left its "f", which would spoil the case without an old file.
        std::filesystem::remove("f");
        if (hadFile)
            MakeFile("f", "old");
        const std::string left = HVDetail::HiddenNameOf("f");
        if (opens)
            MakeFile(left, "left");
        else
            std::filesystem::create_symlink(left, left);
        // Keeps the old file open across the creation. If it can still read "old" afterwards, the
        // name was moved to a new file; emptying the old one in place would have left it nothing
        // to read.
        const std::optional<HVFile> before =
            hadFile ? std::optional(HVFile("f", HVFile::OpenReadOnly)) : std::nullopt;
        EXPECT_EQ(ReportsOf([] { EXPECT_TRUE(HVFile("f", HVFile::CreateNew).WriteString("new")); }),
                  Lines{});
        EXPECT_EQ(BytesOfFile("f"), "new");
        if (before) {
            EXPECT_EQ(before->ReadString(3), "old") << "the old file was emptied in place";
        }
        EXPECT_EQ(HiddenFilesHere(), 0);
    }

    // The counter hides the function of the same name inside the loop, hence ::kill below.
    for (int kill = 0; kill < 200; ++kill) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        // The child never leaves this loop, so it cannot run on into the rest of the test. It
        // sends its byte only after the first creation; sending one each time could fill the pipe
        // and block it.
        if (child == 0)
            for (bool isFirst = true;; isFirst = false) {
                HVFile("g", HVFile::CreateNew).WriteString("x");
                if (isFirst)
                    std::ignore = write(started[1], "!", 1);
            }
        char byte = 0;
        // Waits until "g" exists once, so that the signal falls somewhere in the later creations.
        EXPECT_EQ(read(started[0], &byte, 1), 1);
        ::kill(child, SIGKILL);
        // Once the child has been collected it can make nothing more, so the count below is
        // stable.
        waitpid(child, nullptr, 0);
        // Both ends are closed in every round, or 200 rounds would use up 400 descriptors.
        close(started[0]);
        close(started[1]);
        ASSERT_LE(HiddenFilesHere(), 1) << "after kill " << kill;
    }
    EXPECT_EQ(ReportsOf([] { EXPECT_TRUE(HVFile("g", HVFile::CreateNew).WriteString("y")); }),
              Lines{});
    EXPECT_EQ(HiddenFilesHere(), 0);
    EXPECT_EQ(BytesOfFile("g"), "y");
}

// A child that runs no fork handler, as the child of system() before it starts its program, may
// keep the writer's descriptor for as long as it likes: the lock has to go with the writer all the
// same, also where its last buffer could not be written.
TEST_F(File, AChildThatRunsNoForkHandlerKeepsNoLockOfAWriterThatHasGone)
{
#ifndef SYS_fork
    GTEST_SKIP() << "No fork without its handlers here.";
#else
    // The second round makes the last write fail, to show that the lock goes even when closing
    // reports an error.
    for (const bool isFull : {false, true}) {
        SCOPED_TRACE(isFull ? "the disk is full" : "there is room");
        // Held in an optional so that reset() can destroy the handle at a chosen moment, while the
        // child is still alive.
        std::optional<HVFile> writer(std::in_place, "f", HVFile::CreateNew);
        EXPECT_TRUE(writer->WriteString("buffered"));
        int parentGone[2];
        ASSERT_EQ(pipe(parentGone), 0);
        // Nothing but system calls in the child, which the library and the checkers never see.
        const auto child = static_cast<pid_t>(syscall(SYS_fork));
        if (child == 0) {
            char byte = 0;
            // The child must close its own copy of the writing end. Otherwise its read would never
            // see the end of the pipe, and waitpid below would hang.
            syscall(SYS_close, parentGone[1]);
            syscall(SYS_read, parentGone[0], &byte, 1);
            syscall(SYS_exit, 0);
        }
        close(parentGone[0]);
        const Lines closing = ReportsOf([&] {
            // A limit of 0 bytes makes writing out the buffered text fail; 1 << 20 leaves ample
            // room for its eight bytes.
            const FileSizeLimit limit(isFull ? 0 : 1 << 20);
            writer.reset();
        });
        EXPECT_EQ(closing,
                  isFull ? Lines{"~HVFile(): Could not write the data to the file."} : Lines{});
        // Has to come before parentGone[1] is closed: the child still holds the old descriptor
        // here, and would otherwise be free to exit and take it along.
        EXPECT_EQ(
            ReportsOf([] { EXPECT_TRUE(HVFile("f", HVFile::CreateNew).WriteString("next")); }),
            Lines{});
        close(parentGone[1]);
        waitpid(child, nullptr, 0);
    }
#endif
}

// The folder and a name made beside the file would be longer together than any path.
TEST_F(File, AFileIsCreatedOverInAFolderOfNearlyTheLongestPath)
{
    std::string folder = "long";
    // Each step adds a slash and at most 200 letters, short enough for one folder name. From 4,
    // twenty steps reach 4024, and the last adds a slash and 60 letters to make exactly 4085. With
    // "/f" that is 4087, which leaves 8 bytes up to the 4095 that Linux allows.
    while (folder.size() < 4085)
        folder += '/' + std::string(std::min<std::size_t>(200, 4085 - folder.size() - 1), 'x');
    std::filesystem::create_directories(folder);
    const std::string name = folder + "/f";
    // The first round finds no file; the second has to replace the one it made.
    for (const char *bytes : {"old", "new"})
        EXPECT_EQ(
            ReportsOf([&] { EXPECT_TRUE(HVFile(name, HVFile::CreateNew).WriteString(bytes)); }),
            Lines{});
    EXPECT_EQ(BytesOfFile(name), "new");
}

// A named pipe without a writer would hold the opening up for good.
TEST_F(File, OnlyARegularFileIsOpenedAndAPipeIsNotWaitedFor)
{
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    std::filesystem::create_directory("folder");
    const auto notRegular = [](const std::string &name) {
        return "HVFile(name,type): The file \"" + name + "\" is not a regular file.";
    };
    // A folder cannot be opened for writing at all, so the system refuses it before its kind is
    // looked at, and the last report differs from the others.
    const std::tuple<std::string, HVFile::OpenType, std::string> cases[] = {
        {"pipe", HVFile::OpenReadOnly, notRegular("pipe")},
        {"pipe", HVFile::OpenExisting, notRegular("pipe")},
        {"/dev/null", HVFile::OpenReadOnly, notRegular("/dev/null")},
        {"/dev/null", HVFile::OpenExisting, notRegular("/dev/null")},
        {"folder", HVFile::OpenReadOnly, notRegular("folder")},
        {"folder", HVFile::OpenExisting, "HVFile(name,type): Could not open the file \"folder\""}};
    for (const auto &[name, type, report] : cases)
        EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(HVFile(name, type).IsOpen()); }), Lines{report});
    // CanOpen does not apply the rule about regular files, so a true answer is no promise that the
    // handle will open.
    EXPECT_TRUE(HVFile::CanOpen("pipe", HVFile::OpenReadOnly));
}

// A program without a controlling terminal would take the first one that it opens without saying
// not to; the child is such a program.
TEST_F(File, ATerminalThatIsNamedDoesNotBecomeTheControllingOne)
{
    // O_NOCTTY keeps the test process itself from taking the terminal.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
        GTEST_SKIP() << "No terminal can be made here.";
    // ptsname returns a buffer that a later call may overwrite, so the name is copied at once.
    const std::string name = ptsname(terminal);
    const pid_t child = fork();
    if (child == 0) {
        // Starts a session without a controlling terminal. This works only for a process that does
        // not lead its group, which a forked child does not.
        setsid();
        bool isOpen = false;
        // Two reports mean that both openings were tried and refused: had the first succeeded, ||
        // would have skipped the second.
        const bool isRefused = ReportsOf([&] {
                                   isOpen = HVFile(name, HVFile::OpenReadOnly).IsOpen() ||
                                            HVFile(name, HVFile::OpenExisting).IsOpen();
                               }).size() == 2;
        const bool canOpen = HVFile::CanOpen(name, HVFile::OpenReadOnly);
        // Opening /dev/tty fails only while the process has no controlling terminal, which makes
        // it the actual check. _exit leaves out the exit handlers and buffers inherited from the
        // parent.
        _exit(!isOpen && isRefused && canOpen && open("/dev/tty", O_RDONLY | O_CLOEXEC) < 0 ? 0
                                                                                            : 1);
    }
    // Starts as a failure, so that a waitpid which does not fill it in cannot pass for success.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    // Closed only now because the child needs the other side alive to open the terminal by name.
    close(terminal);
}

// The child shares its parent's stream, buffer and offset, and exit() writes out every stream.
TEST_F(File, AForkedChildWritesNothingOfItsParentsAndIsRefused)
{
    const HVFile file("f", HVFile::CreateNew);
    // Left unflushed on purpose, so that the child inherits a buffer with "ab" in it.
    EXPECT_TRUE(file.WriteString("ab"));
    const pid_t child = fork();
    if (child == 0) {
        const std::string inherited =
            ": The handle on the file \"f\" was opened by the parent process.";
        bool givesNothing = false;
        const bool refused = ReportsOf([&] {
                                 file.WriteString("zz");
                                 givesNothing = !file.Flush();
                                 file.SetPosition(0);
                                 file.MovePosition(1);
                                 file.MoveToEnd();
                                 // Every comparison has to hold, or && skips the calls after it
                                 // and their reports are missing from the list.
                                 givesNothing =
                                     givesNothing && file.CharacterAtCurrentPosition() == '\0' &&
                                     file.Length() == 0 && file.Position() == 0 && !file.Find('b');
                                 file.ReadLine();
                             }) == Lines{"HVFile::WriteString(string)" + inherited,
                                         "HVFile::Flush()" + inherited,
                                         "HVFile::SetPosition(position)" + inherited,
                                         "HVFile::MovePosition(distance)" + inherited,
                                         "HVFile::MoveToEnd()" + inherited,
                                         "HVFile::CharacterAtCurrentPosition()" + inherited,
                                         "HVFile::Length()" + inherited,
                                         "HVFile::Position()" + inherited,
                                         "HVFile::Find(char)" + inherited,
                                         "HVFile::ReadLine()" + inherited};
        // std::exit, not _exit, because it flushes the streams: that is the moment when an
        // inherited buffer could reach the file a second time.
        std::exit(refused && givesNothing ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(file.WriteString("cd") && file.Flush());
    // A stray "ab" or "zz" from the child, or a position it had moved, would show here.
    EXPECT_EQ(BytesOfFile("f"), "abcd");
}

TEST_F(File, AFailedWriteFlushOrCloseIsReported)
{
    EXPECT_EQ(ReportsOf([] {
                  // Declared before the handle and so destroyed after it, which keeps the limit in
                  // force while "f" is closed.
                  const FileSizeLimit limit(0);
                  const HVFile file("f", HVFile::CreateNew);
                  EXPECT_FALSE(file.WriteBinary(Counting<int>(100000)));
                  // The eight bytes fit in the buffer, so the write itself succeeds and the
                  // failure appears in Flush().
                  EXPECT_FALSE(file.WriteString("buffered") && file.Flush());
                  // Never flushed, so only the destructor can report the loss. "f" adds no such
                  // report at its own end, its failures having been reported already.
                  HVFile("g", HVFile::CreateNew).WriteString("buffered");
              }),
              (Lines{"HVFile::WriteBinary(HVIntArray): Could not write the array to the file.",
                     "HVFile::Flush(): Could not write the data to the file.",
                     "~HVFile(): Could not write the data to the file."}));
}

TEST_F(File, NumbersInTextAreFoundBehindStrayBytes)
{
    EXPECT_EQ(Holding("x,  3.5").ReadAsciiNumber(), 3.5);
    // NaN marks a missing number, since 0 could have been read from the file. It is not equal to
    // itself, hence isnan.
    EXPECT_TRUE(std::isnan(Holding("abc").ReadAsciiNumber()));

    HVMutableDoubleArray doubles(3);
    HVMutableFloatArray floats(3);
    // The two types differ: doubles accept one stray byte between numbers, floats also two in a
    // row, which the doubles refuse below.
    EXPECT_TRUE(Holding("0;1 2").ReadAscii(doubles) && Holding("0;;1 2").ReadAscii(floats));
    EXPECT_EQ(doubles, Counting<double>(3));
    EXPECT_EQ(floats, Counting<float>(3));
    EXPECT_FALSE(Holding("0;;1 2").ReadAscii(doubles));
    EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(Holding("1 2").ReadAscii(doubles)); }),
              Lines{"HVFile::ReadAscii(DoubleArray)" + kTooFew});
}

TEST_F(File, WordsAndLinesEndAtEveryKindOfLineEnd)
{
    // The s suffix keeps the zero byte and what follows it in the string.
    const HVFile file = Holding("  abc\r\ndef\rg\xff h\r\nlong\0end"s);
    EXPECT_EQ(file.NextWord(), "abc");
    EXPECT_EQ(file.NextWord(), "def");
    // NextWord has used up the \r behind "def", or this line would be empty. The byte \xff is -1
    // as a signed char and must not be taken for the end of the file.
    EXPECT_EQ(file.ReadLine(-1), "g\xff h");
    EXPECT_EQ(file.ReadLine(2), "lo");
    // The limit of 2 cuts "long" in two. The zero byte right behind "ng" is used up with it, so
    // the next line is "end" and not an empty one.
    EXPECT_EQ(file.ReadLine(2), "ng");
    EXPECT_FALSE(file.AtEndOfFile());
    EXPECT_EQ(file.ReadLine(-1), "end");
    EXPECT_TRUE(file.AtEndOfFile());
}

TEST_F(File, FindStopsAtTheByteOrStaysPut)
{
    // As a signed char \xf0 is negative, so the search has to compare like with like to find it.
    const HVFile file = Holding(std::string(2500, '.') + '\xf0' + std::string(499, '.'));
    EXPECT_TRUE(file.Find('\xf0'));
    EXPECT_EQ(file.CharacterAtCurrentPosition(), '\xf0');
    EXPECT_FALSE(file.Find('z'));
    // The failed search for 'z' puts the position back, and looking at the current character has
    // not moved it either.
    EXPECT_EQ(file.Position(), 2500);
}

TEST_F(File, AFolderOpensItsFilesForWriting)
{
    std::filesystem::create_directories("a/b");
    MakeFile("a/b/c", "");
    const HVFile file = HVFolder("a").AppendFolderName("b").AppendFileName("c");
    EXPECT_EQ(file.Name(), "a/b/c");
    // The path object turns into a handle that may write, although no open type was given.
    EXPECT_TRUE(file.WriteString("x"));
    // "d" does not exist, and CanOpen says no even for CreateNew, so it cannot tell whether a
    // creation would succeed.
    EXPECT_FALSE(HVFile::CanOpen("a/b/d", HVFile::CreateNew));
}

} // namespace
