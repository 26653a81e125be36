/*
 * Tests of the data file that appends named entries to a binary file and finds them again. They
 * build files byte by byte with Entry and Seven or through Save, then compare the bytes on disk,
 * the names found on reopening and the lines that ReportsOf captures. Entries follow a header, and
 * for a reader the last entry of a name counts. The tests with forks, threads and pipes check the
 * lock that lets one writer at a time append. The IndexFile tests check the side file that spares
 * a reader the walk over the entries.
 */
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVFileCreation.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Listings.h"
#include "Helpers/Reports.h"
#include "Helpers/Storages.h"

#include <atomic>
#include <bit>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

// The s suffix keeps the zero at the end, which makes the header 24 bytes long, so the first entry
// starts at offset 24.
const std::string kHeader = "Quellmar Binary File LE\0"s;
const std::string kNotValid = "HVDataFile::ReadInContent: Not a valid Quellmar binary format.";
const std::string kInvalid = "Reading In File Content: Invalid file format.";
const std::string kOtherWriter = "Another handle is writing to the file \"d.hvbin\".";

std::string LittleEndian(long long number, int bytes)
{
    // The lowest byte comes first: 38 in eight bytes gives hex 26 and seven zeros. The product
    // binds tighter than the shift, and the cast keeps the low eight bits, so negative numbers
    // such as -31 work too.
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(number >> 8 * i);
    return text;
}

/// An entry header, and whatever follows it.
std::string Entry(long long length, std::initializer_list<int> fields, const std::string &rest)
{
    // The length counts the whole entry with its own eight bytes. The fields are the type, three
    // dimensions and the size of the name including its zero, so name and values start 28 bytes
    // into the entry.
    std::string bytes = LittleEndian(length, 8);
    for (const int field : fields)
        bytes += LittleEndian(field, 4);
    return bytes + rest;
}

/// The one-byte array {7} under a one-letter name.
std::string Seven(char name)
{
    // 8 + 20 + 2 + 1 = 31 bytes, so such entries behind a header start at offsets 24, 55, 86 and
    // so on.
    return Entry(31, {11, 1, 1, 1, 2}, {name, 0, 7});
}

// A record of the index. Its first number is the offset of the values in the data file, and the
// type takes one byte, inserted behind the eight of the offset. With a one-letter name it has 8 +
// 1 + 16 + 2 = 27 bytes.
std::string Record(long long location, char type, std::initializer_list<int> fields,
                   const std::string &rest)
{
    return Entry(location, fields, rest).insert(8, 1, type);
}

// The helpers below all work on "d.hvbin", whose index is "d.index". They return handles by value,
// and a handle left as a temporary closes the file at the end of its statement, which many tests
// rely on.
class DataFile : public testing::Test {
protected:
    static HVDataFile Create(HVFile::Endian endian = HVFile::LittleEndian)
    {
        return HVDataFile(HVFile("d.hvbin", endian, HVFile::CreateNew));
    }
    static HVDataFile Reopen(HVFile::OpenType type = HVFile::OpenReadOnly)
    {
        return {"d.hvbin", type};
    }
    static HVDataFile Holding(const std::string &bytes,
                              HVFile::OpenType type = HVFile::OpenReadOnly)
    {
        // Replaces the data file alone. An index that is already there stays, and the index tests
        // use this to pair it with data that it does not fit.
        MakeFile("d.hvbin", bytes);
        return Reopen(type);
    }

    // googletest makes a new fixture object for every test, so each test has a folder object of
    // its own.
    ScratchFolder folder;
};

TEST_F(DataFile, WritesTheseBytes)
{
    // Opening alone writes nothing; the header comes with the first save.
    Create();
    EXPECT_EQ(BytesOfFile("d.hvbin"), "");

    Create().Save(2.5, "a");
    // Hex 26 is 38 = 8 + 5 x 4 + 2 + 8: the length, five fields, the name "a" with its zero, and
    // the double 2.5, whose bytes are 40 04 and six zeros, here in reverse.
    EXPECT_EQ(BytesOfFile("d.hvbin"),
              kHeader + Hex("26 00 00 00 00 00 00 00  01 00 00 00  01 00 00 00  01 00 00 00 "
                            "01 00 00 00  02 00 00 00  61 00  00 00 00 00 00 00 04 40"));

    // The same entry with each number turned round and the name left as it is. The header "v1"
    // must be read in this byte order too.
    const std::string bigEndian =
        Hex("00 00 00 00 00 00 00 26  00 00 00 01  00 00 00 01  00 00 00 01 "
            "00 00 00 01  00 00 00 02  61 00  40 04 00 00 00 00 00 00");
    Create(HVFile::BigEndian).Save(2.5, "a");
    EXPECT_EQ(BytesOfFile("d.hvbin"), "Quellmar Binary File BE\0"s + bigEndian);
    EXPECT_EQ(Holding("Quellmar Binary File v1\0"s + bigEndian).ReadNumber("a"), 2.5);

    // A string is saved with its closing zero, so nine characters have the dimension 10, and the
    // length is 28 + 8 + 10 = 46.
    Create().Save("Surface3D", "Seq_Var");
    EXPECT_EQ(BytesOfFile("d.hvbin"),
              kHeader + Entry(46, {20, 10, 1, 1, 8}, "Seq_Var\0Surface3D\0"s));

    // An empty array keeps its type but has three zero dimensions and no values, so its length is
    // 28 + 2 = 30.
    const auto expectCode = [](const auto &empty, int code) {
        Create().Save(empty, "e");
        EXPECT_EQ(BytesOfFile("d.hvbin"), kHeader + Entry(30, {code, 0, 0, 0, 2}, "e\0"s));
    };
    expectCode(HVFloatArray(), 2);
    expectCode(HVIntArray(), 8);
    expectCode(HVUShortIntArray(), 9);
    expectCode(HVShortIntArray(), 10);
    expectCode(HVUCharArray(), 11);
    expectCode(HVCharArray(), 12);
}

TEST_F(DataFile, SavesReadsAndOtherUsersOfTheStreamCanBeMixed)
{
    const HVFile handle("d.hvbin", HVFile::BigEndian, HVFile::CreateNew);
    HVDataFile file(handle);
    const HVIntArray large = Counting<int>(10000);
    file.Save(large, "a");
    EXPECT_EQ(file.ReadIntArray("a"), Counting<int>(10000));
    // On a little-endian machine the values are turned round for this big-endian file. That must
    // not happen in the caller's array.
    EXPECT_EQ(large, Counting<int>(10000));
    // The handle shares its stream with the data file. The next save must find the end again
    // instead of writing over the header.
    handle.SetPosition(0);
    file.Save("x\0y"s, "b");

    const HVDataFile second(handle);
    EXPECT_EQ(second.ReadIntArray("a"), large);
    // ReadString stops at the first zero, while ReadCharArray gives all four characters with the
    // closing zero.
    EXPECT_EQ(second.ReadString("b"), "x");
    EXPECT_EQ(second.ReadCharArray("b"), Vector<char>({'x', 0, 'y', 0}));
}

TEST_F(DataFile, SavesGoToTheEndAfterTheStreamWasHandedOutAndMoved)
{
    HVDataFile file("d.hvbin", HVFile::CreateNew);
    file.Save(1, "a");
    // Moves the position behind the data file's back, through the raw stream.
    std::rewind(file.GetFILE());
    file.Save(2, "b");
    EXPECT_EQ(file.ReadInt("a"), 1);
    EXPECT_EQ(file.ReadInt("b"), 2);
}

// A program may end with exit(), which runs no destructor of the handles in main: what they saved
// must be in the file all the same, as with any stream.
TEST_F(DataFile, SavesReachTheFileWhenTheProgramCallsExit)
{
    const auto exitsHoldingTheFile = [] {
        HVDataFile file("d.hvbin", HVFile::CreateNew);
        file.Save(2.5, "a");
        file.Save(std::string("Surface3D"), "Seq_Var");
        std::exit(0);
    };
    // The statement runs in a child process, so the exit ends only that one, and this process can
    // then look at the file it left.
    EXPECT_EXIT(exitsHoldingTheFile(), testing::ExitedWithCode(0), "");
    const HVDataFile file("d.hvbin", HVFile::OpenReadOnly);
    EXPECT_EQ(file.ReadNumber("a"), 2.5);
    EXPECT_EQ(file.ReadString("Seq_Var"), "Surface3D");
}

/// Saves a and b, and leaves b buffered.
HVDataFile WithAnUnflushedSave(const std::string &name)
{
    HVDataFile file(HVFile(name, HVFile::LittleEndian, HVFile::CreateNew));
    file.Save(1, "a");
    // After this, a is in the file while b waits in the buffer, which a fork would copy into the
    // child.
    file.Flush();
    file.Save(2, "b");
    return file;
}

// A child of a writer that saves, reads and ends with exit(), and reports to its parent through
// `told` the value that it read and its reports.
void ChildUsingTheWriter(HVDataFile &file, int told)
{
    int read = -1;
    // A refused read gives 0, which replaces the -1, so the parent can tell a refusal from a read
    // that never ran. The saves must report, and so must the read.
    const Lines reports = ReportsOf([&] {
        file.Save(5, "x");
        file.Flush();
        file.SaveIndex();
        read = file.ReadInt("a");
    });
    std::string text = std::to_string(read);
    for (const std::string &report : reports)
        text += '\n' + report;
    std::ignore = write(told, text.data(), text.size());
    // Not _exit: the point is that exit() writes out the open streams, and the parent's buffered
    // save must not be among what it writes.
    std::exit(0);
}

// The child shares its parent's stream, buffer and offset, and exit() writes out every stream. A
// child forked with no descriptor to spare can open nothing to send its copies to.
TEST_F(DataFile, AForkedChildWritesNothingOfItsParentsAndIsRefused)
{
    const std::string inherited =
        "The handle on the file \"d.hvbin\" was opened by the parent process.";
    // The children in turn: one that merely exits, one that uses the handle, and one that is
    // forked while all descriptors are taken.
    const std::pair<bool, bool> children[] = {{false, false}, {true, false}, {false, true}};
    for (const auto &[childUsesIt, hasNoDescriptorToSpare] : children) {
        SCOPED_TRACE(testing::Message() << childUsesIt << hasNoDescriptorToSpare);
        HVDataFile file = WithAnUnflushedSave("d.hvbin");
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        std::optional<AllDescriptorsTaken> taken;
        // Taken only after the pipe was made, which needs two descriptors itself.
        if (hasNoDescriptorToSpare)
            taken.emplace();
        const pid_t child = fork();
        if (child == 0) {
            taken.reset(); // once the handlers of fork have run, for the checkers' sake
            close(told[0]);
            if (childUsesIt)
                ChildUsingTheWriter(file, told[1]);
            std::exit(0);
        }
        taken.reset();
        // While the parent held this end open, ReadUntilClosed would never see the end of the
        // pipe.
        close(told[1]);
        const std::string text = ReadUntilClosed(told[0]);
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
        // The text starts with the value that ReadInt gave, 0 although 1 is saved under a. Flush
        // adds no line of its own.
        const std::string reads = "0\nHVDataFile::Save: " + inherited +
                                  "\nHVDataFile::SaveIndex: " + inherited +
                                  "\ndataFile.ReadIntArray(name): ";
        EXPECT_EQ(text, childUsesIt ? reads + inherited : "");
        EXPECT_FALSE(std::filesystem::exists("d.index"));

        EXPECT_EQ(file.ReadInt("b"), 2);
        file.Save(3, "c");
        EXPECT_EQ(file.ReadInt("c"), 3);
        file = {};
        // Makes the same three saves in another file with no fork between them. Equal bytes show
        // that the child added nothing, not even a second copy of the buffered b.
        WithAnUnflushedSave("e.hvbin").Save(3, "c");
        EXPECT_EQ(BytesOfFile("d.hvbin"), BytesOfFile("e.hvbin"));
    }
}

TEST_F(DataFile, ThreadsMayShareIt)
{
    HVDataFile file = Create();
    const auto work = [&](const std::string &name) {
        for (int i = 0; i < 200; ++i) {
            file.Save(i, name);
            EXPECT_EQ(file.ReadInt(name), i);
        }
    };
    // Declared last, so it is joined before the file and the function that it uses are destroyed.
    // Each thread has its own name and must read back its own latest value.
    const std::jthread other(work, "a");
    work("b");
}

TEST_F(DataFile, ASecondWriterIsRefusedUntilTheFirstHasGone)
{
    const Lines refused{"HVDataFile::Save: " + kOtherWriter};
    // All four pairs of how the first handle was opened and whether it keeps an index. The rule
    // for the lock must not depend on either.
    for (const bool created : {true, false})
        for (const bool indexed : {false, true}) {
            SCOPED_TRACE(testing::Message() << created << indexed);
            // Two handles opened apart, which save with no flush in between.
            MakeFile("d.hvbin", "");
            std::optional<HVDataFile> a = created ? Create() : Reopen(HVFile::OpenExisting);
            std::optional<HVDataFile> b = Reopen(HVFile::OpenExisting);
            if (indexed)
                a->SaveIndex();
            std::map<std::string, Lines> reports;
            const auto save = [&](std::optional<HVDataFile> &file, int value, std::string name) {
                reports[name] = ReportsOf([&] { file->Save(value, name); });
            };
            // Where both handles were opened alike, the one that saves first becomes the writer,
            // and it stays so until it is closed. The refused x must leave no trace in the file.
            save(a, 1, "z");
            save(b, 2, "x");
            save(a, 3, "y");
            a.reset();
            b.reset();
            EXPECT_EQ(reports,
                      (std::map<std::string, Lines>{{"x", refused}, {"y", {}}, {"z", {}}}));
            EXPECT_EQ(NamesIn(Reopen()), (Lines{"y", "z"}));

            // A handle that was refused takes the file once its writer has gone.
            a = Reopen(HVFile::OpenExisting);
            b = Reopen(HVFile::OpenExisting);
            save(a, 4, "v");
            // This refusal is compared at once and not stored, so the entry "w" in the map holds
            // the reports of the later try alone.
            EXPECT_EQ(ReportsOf([&] { b->Save(5, "w"); }), refused);
            a.reset();
            save(b, 5, "w");
            b.reset();
            EXPECT_EQ(reports["v"], Lines{});
            EXPECT_EQ(reports["w"], Lines{});

            const HVDataFile reader = Reopen();
            EXPECT_EQ(NamesIn(reader), (Lines{"v", "w", "y", "z"}));
            EXPECT_EQ(std::tuple(reader.ReadInt("z"), reader.ReadInt("y"), reader.ReadInt("v"),
                                 reader.ReadInt("w")),
                      std::tuple(1, 3, 4, 5));
        }
}

// As a run killed while it saved the index leaves it.
TEST_F(DataFile, AnIndexIsSavedOverAnotherThoughAKilledRunLeftItsNewOne)
{
    HVDataFile file = Create();
    file.Save(1, "a");
    file.SaveIndex();
    file = {};
    // Stands where the new index is put together before it takes its final name. Saving an index
    // must get past it and leave nothing under that name.
    MakeFile(HVDetail::HiddenNameOf("d.index"), "left");
    EXPECT_EQ(ReportsOf([] {
                  // Closed at the end of the lambda, so the checks below see the finished files.
                  HVDataFile again = Reopen(HVFile::OpenExisting);
                  again.Save(2, "b");
                  again.SaveIndex();
              }),
              Lines{});
    EXPECT_FALSE(std::filesystem::exists(HVDetail::HiddenNameOf("d.index")));
    EXPECT_EQ(Reopen().ReadInt("b"), 2);
}

TEST_F(DataFile, CreatingAFileThatAnotherHandleWritesLeavesItAlone)
{
    HVDataFile first = Create();
    first.Save(1, "z");
    // Creating normally empties the file, which here would destroy the save of z. The refused
    // handle has no file at all, hence the second report.
    EXPECT_EQ(ReportsOf([] { HVDataFile("d.hvbin", HVFile::CreateNew).Save(2, "x"); }),
              (Lines{"HVFile(name,type): " + kOtherWriter, "HVDataFile::Save: Empty File."}));
    first.Save(3, "y");
    first = {};
    EXPECT_EQ(NamesIn(Reopen()), (Lines{"y", "z"}));
}

TEST_F(DataFile, AReaderShowsTheFileAsItWasWhenItWasOpened)
{
    HVDataFile writer = Create();
    writer.Save(1, "a");
    // Without the flush the entry could still be in the writer's buffer, and the reader would open
    // an empty file.
    writer.Flush();
    const HVDataFile reader = Reopen();
    // Appended behind the first a, whose bytes stay in place, so the reader can still get the old
    // value 1.
    writer.Save(2, "a");
    writer.Save(3, "b");
    writer.Flush();
    EXPECT_EQ(NamesIn(reader), Lines{"a"});
    EXPECT_EQ(reader.ReadInt("a"), 1);
    EXPECT_EQ(NamesIn(Reopen()), (Lines{"a", "b"}));
    EXPECT_EQ(Reopen().ReadInt("a"), 2);
}

TEST_F(DataFile, CopiesShareTheLockAndReadersAreNeverRefused)
{
    const HVFile handle("d.hvbin", HVFile::CreateNew);
    HVDataFile file(handle);
    HVDataFile copy = file;
    const HVMutablePointer<HVDataStorage> pointer = file.AsPointer();
    // Copies, the pointer and a second data file on one handle count as one writer. A refused save
    // among the four would show as a name that cannot be found.
    HVDataFile onTheSameHandle(handle);
    file.Save(1, "a");
    copy.Save(2, "b");
    pointer->Save(3, "c");
    onTheSameHandle.Save(4, "d");
    file.Flush();
    onTheSameHandle.Flush();

    EXPECT_EQ(NamesIn(Reopen()), (Lines{"a", "b", "c", "d"}));
    // Opening for writing while another handle holds the lock is allowed; only a save would be
    // refused.
    EXPECT_EQ(Reopen(HVFile::OpenExisting).ReadInt("d"), 4);
    file.Save(5, "e");
    EXPECT_EQ(file.ReadInt("e"), 5);
}

TEST_F(DataFile, AProgramThatTheWriterStartsHoldsNoLock)
{
    char *arguments[] = {const_cast<char *>("sleep"), const_cast<char *>("60"), nullptr};
    for (const bool spawns : {true, false}) {
        SCOPED_TRACE(spawns);
        std::optional<HVDataFile> writer = Create();
        writer->Save(1, "a");
        // The end of a pipe that closes on exec tells when the child runs the new program; under
        // emulation posix_spawn may return before.
        int started[2];
        // Nothing is ever written to this pipe. The child's copy of the writing end closes when
        // the new program starts, and the read below then returns 0.
        ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
        pid_t child = 0;
        if (spawns)
            ASSERT_EQ(posix_spawn(&child, "/bin/sleep", nullptr, nullptr, arguments, environ), 0);
        else if ((child = fork()) == 0) {
            execv("/bin/sleep", arguments);
            _exit(1);
        }
        // The parent's own copy has to go as well, or the read would wait for ever.
        close(started[1]);
        char byte;
        EXPECT_EQ(read(started[0], &byte, 1), 0);
        close(started[0]);
        // The child is still asleep. If it had inherited the lock, the save below would be refused
        // for as long as it ran.
        writer.reset();

        HVDataFile next = Reopen(HVFile::OpenExisting);
        EXPECT_EQ(ReportsOf([&] { next.Save(2, "b"); }), Lines{});
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        EXPECT_EQ(next.ReadInt("b"), 2);
    }
}

/// Creates the file, saves `value` under `name` and closes it, which must report nothing, and reads
/// the save back.
void ExpectCreatedAndSaved(int value, const std::string &name)
{
    // The temporary handle is closed within this statement, so the file is complete before it is
    // opened for reading.
    EXPECT_EQ(ReportsOf([&] { HVDataFile("d.hvbin", HVFile::CreateNew).Save(value, name); }),
              Lines{});
    EXPECT_EQ(HVDataFile("d.hvbin", HVFile::OpenReadOnly).ReadInt(name), value);
}

// The lock belongs to the open file, which a child shares until its fork handler runs or it starts
// its program: a writer closed meanwhile must not leave the lock to it.
TEST_F(DataFile, AChildThatIsStartingHoldsNoLockOfAWriterClosedMeanwhile)
{
    constexpr int kRounds = 100;
    // What the child does after the fork: wait until the parent lets it go, end at once, or start
    // a program.
    const std::pair<const char *, std::function<void(int)>> children[] = {
        {"goes on",
         [](int parentGone) {
             char byte = 0;
             std::ignore = read(parentGone, &byte, 1);
         }},
        {"ends", [](int) {}},
        {"runs a program", [](int) { execl("/bin/true", "true", nullptr); }},
    };
    for (const auto &[name, child] : children)
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(testing::Message() << "the child " << name << ", round " << round);
            std::optional<HVDataFile> writer = Create();
            writer->Save(round, "a");
            int parentGone[2];
            ASSERT_EQ(pipe2(parentGone, O_CLOEXEC), 0);
            const pid_t forked = fork();
            if (forked == 0) {
                // The child's own copy of the writing end would keep its read waiting after the
                // parent has closed its end.
                close(parentGone[1]);
                child(parentGone[0]);
                // Ends the child without exit handlers and without writing out streams, and it
                // also catches an execl that failed.
                _exit(0);
            }
            close(parentGone[0]);
            // Follows the fork at once, so the child may still be starting and share the open
            // file. The next lines then need the lock.
            writer.reset();
            ExpectCreatedAndSaved(round, "b");
            // Lets the waiting child go. It must come before waitpid, or both processes would wait
            // for each other.
            close(parentGone[1]);
            int status = -1;
            waitpid(forked, &status, 0);
            EXPECT_EQ(status, 0);
        }
}

// The child of system() runs no fork handler, and holds every descriptor until it starts the
// shell.
TEST_F(DataFile, AThreadThatCallsSystemHoldsNoLockOfAWriterClosedMeanwhile)
{
    std::atomic<bool> done = false;
    const std::jthread starter([&] {
        // Takes system() and popen() in turn, so both ways of starting a shell overlap with the
        // rounds below.
        for (int call = 0; !done; ++call)
            if (call % 2 == 0)
                std::ignore = std::system("true");
            else if (FILE *pipe = popen("true", "r"))
                pclose(pipe);
    });
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        ExpectCreatedAndSaved(round, "a");
    }
    // The thread is joined when the test ends, and without this its loop would not stop.
    done = true;
}

TEST_F(DataFile, WhereNoFileCanBeLockedSavesGoOnAsBefore)
{
    const NoFileLocks noLocks;
    HVDataFile a = Create();
    HVDataFile b = Reopen(HVFile::OpenExisting);
    EXPECT_EQ(ReportsOf([&] {
                  a.Save(1, "z");
                  // With no lock to keep the handles apart, each save is flushed before the other
                  // handle writes. The last save of a must then go behind the entry of b, not to
                  // the end that a remembers.
                  a.Flush();
                  b.Save(2, "x");
                  b.Flush();
                  a.Save(3, "y");
              }),
              Lines{});
    a = {};
    b = {};
    const HVDataFile reader = Reopen();
    EXPECT_EQ(std::tuple(reader.ReadInt("z"), reader.ReadInt("x"), reader.ReadInt("y")),
              std::tuple(1, 2, 3));
}

TEST_F(DataFile, TwoProcessesSavingAtOnceLoseNoSaveThatReportedNothing)
{
    constexpr int kSaves = 200;
    const auto name = [](char writer, int save) { return writer + std::to_string(save); };
    // Each writer tells, save by save, 'k' if it reported nothing and 'r' if it was refused.
    const auto write = [&](char writer, int start, int result) {
        // The reports of the refused saves are expected by the hundred, so they are kept off the
        // terminal.
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        HVDataFile file("d.hvbin", HVFile::OpenExisting);
        char go = 0;
        // Nobody writes to this pipe. The read returns once the parent closes the writing end,
        // which releases both writers together.
        std::ignore = read(start, &go, 1);
        std::string outcomes;
        for (int save = 0; save < kSaves; ++save) {
            // The flush belongs to the same list of reports, so a save counts as kept only if it
            // also reached the file without complaint.
            const Lines reports = ReportsOf([&] {
                file.Save(save, name(writer, save));
                file.Flush();
            });
            outcomes += reports.empty()                                         ? 'k'
                        : reports == Lines{"HVDataFile::Save: " + kOtherWriter} ? 'r'
                                                                                : '?';
        }
        // _exit runs no destructors, so the file has to be closed by hand before the outcomes are
        // told.
        file = {};
        std::ignore = ::write(result, outcomes.data(), outcomes.size());
        _exit(0);
    };

    for (int round = 0; round < 10; ++round) {
        MakeFile("d.hvbin", "");
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::map<char, int> results;
        for (const char writer : {'p', 'q'}) {
            int result[2];
            ASSERT_EQ(pipe(result), 0);
            if (fork() == 0) {
                // Otherwise the child would hold the pipe open that it is waiting on, and never
                // start.
                close(start[1]);
                write(writer, start[0], result[1]);
            }
            // Closed before the next fork, so the second writer does not inherit this end and each
            // pipe ends with its own writer.
            close(result[1]);
            results[writer] = result[0];
        }
        close(start[0]);
        close(start[1]);

        std::map<char, std::string> outcomes;
        for (const auto &[writer, pipe] : results)
            outcomes[writer] = ReadUntilClosed(pipe);
        // Runs until no child is left, when wait returns -1.
        for (int status = 0; wait(&status) > 0;)
            EXPECT_EQ(status, 0);

        const HVDataFile reader = Reopen();
        for (const auto &[writer, told] : outcomes) {
            ASSERT_EQ(told.size(), std::size_t{kSaves});
            for (int save = 0; save < kSaves; ++save) {
                SCOPED_TRACE(name(writer, save));
                EXPECT_NE(told[save], '?');
                // A silent save must be readable and a refused one must be absent: a lost entry
                // and a stray one are both errors.
                if (told[save] == 'k')
                    EXPECT_EQ(reader.ReadInt(name(writer, save)), save);
                else
                    EXPECT_FALSE(reader.Contains(name(writer, save)));
            }
        }
    }
}

// Each round releases three runs at once, which all create the file, save, flush and keep their
// handles until every one has tried: with a file there before and without.
TEST_F(DataFile, OfRunsThatCreateOneFileAtOnceExactlyOneWritesAndKeepsItsSave)
{
    constexpr int kRounds = 120;
    constexpr int kRuns = 3;
    const Lines refused{"HVFile(name,type): " + kOtherWriter, "HVDataFile::Save: Empty File."};
    const auto run = [&](int id, int start, int result, int done) {
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        // Outside the function given to ReportsOf, so the file stays open after the attempt.
        std::optional<HVDataFile> file;
        char byte = 0;
        std::ignore = read(start, &byte, 1);
        const Lines reports = ReportsOf([&] {
            file.emplace("d.hvbin", HVFile::CreateNew);
            file->Save(id, "run" + std::to_string(id));
            file->Flush();
        });
        // Two bytes, the number of the run and its outcome. They go out in a single write, which a
        // pipe keeps together, so the three runs can share one pipe.
        const char told[] = {static_cast<char>(id), reports.empty()      ? 'k'
                                                    : reports == refused ? 'r'
                                                                         : '?'};
        std::ignore = write(result, told, sizeof told);
        // Waits until every run has tried. If the winner closed early, a late run could create the
        // file anew and wipe out its save, and two runs would report success.
        std::ignore = read(done, &byte, 1);
        _exit(0);
    };

    int writers = 0;
    int lostSaves = 0;
    for (int round = 0; round < kRounds; ++round) {
        const bool hadFile = round % 2 == 1;
        if (hadFile)
            Create().Save(1, "old");
        else
            std::filesystem::remove("d.hvbin");
        int start[2];
        int result[2];
        int done[2];
        // The bitwise or calls pipe three times whatever the results, and gives 0 only if each
        // returned 0.
        ASSERT_EQ(pipe(start) | pipe(result) | pipe(done), 0);
        for (int id = 0; id < kRuns; ++id)
            if (fork() == 0) {
                close(start[1]);
                close(done[1]);
                run(id, start[0], result[1], done[0]);
            }
        close(result[1]);
        close(start[0]);
        // Closing the last writing end releases the runs.
        close(start[1]);
        std::string outcomes(kRuns, ' ');
        for (int told = 0; told < kRuns; ++told) {
            char message[2];
            ASSERT_EQ(read(result[0], message, sizeof message), 2);
            // The first byte is the number of the run, which picks its place in the string. The
            // messages may arrive in any order.
            outcomes.at(message[0]) = message[1];
        }
        close(result[0]);
        close(done[1]);
        close(done[0]);
        for (int status = 0; wait(&status) > 0;)
            EXPECT_EQ(status, 0);

        SCOPED_TRACE(testing::Message() << "round " << round << ": " << outcomes);
        EXPECT_EQ(outcomes.find('?'), std::string::npos);
        writers += static_cast<int>(std::ranges::count(outcomes, 'k'));
        EXPECT_EQ(std::ranges::count(outcomes, 'k'), 1);
        const HVDataFile reader = Reopen();
        // The winner's name alone: in odd rounds "old" must have gone with the earlier file.
        EXPECT_EQ(NamesIn(reader).size(), 1U);
        for (int id = 0; id < kRuns; ++id)
            if (outcomes[id] == 'k' && reader.ReadInt("run" + std::to_string(id)) != id)
                ++lostSaves;
    }
    EXPECT_EQ(writers, kRounds);
    EXPECT_EQ(lostSaves, 0);
}

TEST_F(DataFile, BadReadsAreReportedAndEmpty)
{
    // Apart from a, each entry is odd in one way. s lacks the closing zero and still reads. u has
    // a type that no read handles, and l claims two values but holds one. The product of the
    // dimensions of n is 1 although two are negative, and for h it is 65536 x 65536, which becomes
    // 0 in 32 bits.
    const HVDataFile file = Holding(
        kHeader + Seven('a') + Entry(32, {20, 2, 1, 1, 2}, "s\0hi"s) +
        Entry(31, {3, 1, 1, 1, 2}, "u\0?"s) + Entry(31, {11, 2, 1, 1, 2}, "l\0?"s) +
        Entry(31, {11, -1, -1, 1, 2}, "n\0?"s) + Entry(31, {20, 65536, 65536, 1, 2}, "h\0?"s));
    EXPECT_EQ(file.ReadString("s"), "hi");
    const std::pair<std::function<bool()>, const char *> cases[] = {
        {[&] { return file.ReadFloatArray("x").IsEmpty(); },
         "ReadFloatArray(name): Did not find the variable \"x\" inside the datafile."},
        {[&] { return file.ReadString("x").empty(); },
         "ReadString(name): Did not find the string \"x\" inside the datafile."},
        {[&] { return file.ReadString("a").empty(); },
         "ReadString(name): The variable \"a\" is not a string."},
        {[&] { return file.ReadShortIntArray("s").IsEmpty(); },
         "ReadShortIntArray(name): Trying to read in a string."},
        {[&] { return file.ReadUCharArray("u").IsEmpty(); },
         "ReadUCharArray(name): Haven't taken care of this case."},
        {[&] { return file.ReadIntArray("l").IsEmpty(); },
         "ReadIntArray(name): The variable \"l\" has an invalid size."},
        {[&] { return file.ReadDoubleArray("n").IsEmpty(); },
         "ReadDoubleArray(name): The variable \"n\" has an invalid size."},
        {[&] { return file.ReadString("h").empty(); },
         "ReadString(name): The variable \"h\" has an invalid size."}};
    // Each read must give an empty result and exactly one report.
    for (const auto &row : cases)
        EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(row.first()); }), Lines{"dataFile."s + row.second});

    // Cuts the file inside the first entry while it is open. The handle still knows a from the
    // opening, so the read finds the name but not its value.
    std::filesystem::resize_file("d.hvbin", 30);
    EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(file.ReadIntArray("a").IsEmpty()); }).size(), 1U);
}

TEST_F(DataFile, RefusedSavesWriteNothing)
{
    HVDataFile file = Create();
    const std::string tooLong(255, 'n');
    EXPECT_EQ(ReportsOf([&] {
                  // The name is fine here; it is the handle opened for reading that refuses the
                  // save.
                  Reopen().Save(1, "a");
                  HVDataFile("none/d", HVFile::CreateNew).Save(1, "a");
                  file.Save(1, tooLong);
                  file.Save(1, "a\0b"s);
              }),
              (Lines{"HVDataFile::Save: File is read only.",
                     "HVFile(name,type): Could not open the file \"none/d\"",
                     "HVDataFile::Save: Empty File.",
                     "HVDataFile::Save: The name \"" + tooLong + "\" is too long.",
                     "HVDataFile::Save: The name holds a zero byte."}));
    // 254 characters and the closing zero make 255, the longest name that is taken. One character
    // more was refused above.
    file.Save(1, tooLong.substr(1));
    file = {};
    EXPECT_EQ(NamesIn(Reopen()), Lines{tooLong.substr(1)});
}

TEST_F(DataFile, RefusesAVariableBeyondTheSizeOfAnEntry)
{
    // 2^28 doubles take 2^31 bytes, one more than the largest 32-bit int. ReportsOf keeps a failed
    // allocation from showing, and the test is then skipped.
    HVMutableDoubleArray big;
    ReportsOf([&] { big = HVMutableDoubleArray(1 << 28); }); // never touched, so never resident
    if (big.IsEmpty())
        GTEST_SKIP() << "2 GiB cannot be allocated here.";

    HVDataFile file = Create();
    EXPECT_EQ(ReportsOf([&] { file.Save(big, "big"); }),
              Lines{"HVDataFile::Save: The variable \"big\" is too large."});
    // The refusal came before anything was written, so the file still takes further entries.
    file.Save(1, "a");
    file = {};
    EXPECT_EQ(NamesIn(Reopen()), Lines{"a"});
}

TEST_F(DataFile, CutAtAnyByteItKeepsEveryWholeEntryAndTakesNewOnes)
{
    const std::string whole =
        kHeader + Seven('a') + Entry(36, {20, 4, 1, 1, 4}, "bbb\0xyz\0"s) + Seven('c');
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        Lines expected;
        // The ends of the entries: 24 + 31 = 55, 55 + 36 = 91 and 91 + 31 = 122. A file cut to 90
        // bytes must show a alone.
        for (const auto &[end, name] : {std::pair{55U, "a"}, {91U, "bbb"}, {122U, "c"}})
            if (length >= end)
                expected.push_back(name);

        // What is there of a header is an unfinished start too, which the writer takes up.
        const Lines reports = ReportsOf([&] {
            HVDataFile file = Holding(whole.substr(0, length), HVFile::OpenExisting);
            EXPECT_EQ(NamesIn(file), expected);
            // Opening and listing leave the unfinished tail in place. Only the save below may cut
            // it off.
            EXPECT_EQ(BytesOfFile("d.hvbin").size(), length);
            file.Save(5, "new");
        });
        EXPECT_EQ(reports, Lines{});

        expected.push_back("new");
        EXPECT_EQ(NamesIn(Reopen()), expected);
        EXPECT_EQ(Reopen().ReadInt("new"), 5);
    }
}

// A viewer may open the file while its first save is on the way, when only part of the header has
// reached the disk.
TEST_F(DataFile, TheBeginningOfAHeaderReadsAsAnEmptyFile)
{
    // Every proper beginning of the three headers, from one byte up to the 23 without the closing
    // zero.
    for (const char *header :
         {"Quellmar Binary File LE", "Quellmar Binary File BE", "Quellmar Binary File v1"})
        for (std::size_t length = 1; length < kHeader.size(); ++length) {
            SCOPED_TRACE(testing::Message() << header << ' ' << length);
            EXPECT_TRUE(NamesIn(Holding(std::string(header, length))).empty());
        }

    // Each of these departs from all three headers at some byte, however short it is, so it cannot
    // be the start of one and is reported.
    for (const std::string &start :
         {"\0"s, "Q\0"s, "quellmar"s, "Quellmar Binary File L\0"s, "Quellmar Binary File LE\1"s,
          "Quellmar Binary File XE\0"s, "my notes"s}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(NamesIn(Holding(start)).empty()); }),
                  Lines{kNotValid});
    }
}

TEST_F(DataFile, OtherDamageIsLeftAloneAndRefusesSaves)
{
    const std::string unreadable = "HVDataFile::Save: The end of the file is unreadable.";
    // Tails that cannot be an entry whose writing broke off: a zero length, an unknown type, a
    // negative length, a name of size 0 or 256, a name without its zero. The last claims 287 bytes
    // where its shape needs 31. It reads like a cut entry, but cutting there would throw away the
    // whole entry c behind it.
    const std::pair<std::string, Lines> tails[] = {
        {std::string(28, '\0'), {kInvalid, unreadable}},
        {Entry(31, {2001, 1, 1, 1, 2}, "b\0?"s), {kInvalid, unreadable}},
        {Entry(-31, {11, 1, 1, 1, 2}, "b\0?"s), {kInvalid, unreadable}},
        {Entry(29, {11, 1, 1, 1, 0}, "?"), {kInvalid, unreadable}},
        {Entry(999, {11, 1, 1, 1, 256}, "b"), {kInvalid, unreadable}},
        {Entry(31, {11, 1, 1, 1, 2}, "bb?"), {kInvalid, unreadable}},
        {Entry(31 + 256, {11, 1, 1, 1, 2}, "b\0?"s) + Seven('c'), {unreadable}}};
    for (const auto &[tail, reports] : tails) {
        const std::string bytes = kHeader + Seven('a') + tail;
        EXPECT_EQ(ReportsOf([&] {
                      HVDataFile file = Holding(bytes, HVFile::OpenExisting);
                      file.Save(1, "new");
                      EXPECT_EQ(NamesIn(file), Lines{"a"});
                  }),
                  reports);
        // After the refused save the file must be unchanged to the byte.
        EXPECT_EQ(BytesOfFile("d.hvbin"), bytes);
    }

    EXPECT_EQ(ReportsOf([] { Holding("my notes", HVFile::OpenExisting).Save(1, "new"); }),
              (Lines{kNotValid, "HVDataFile::Save: Not a valid Quellmar binary format."}));
    EXPECT_EQ(BytesOfFile("d.hvbin"), "my notes");
}

// Another writer that has given up the lock will finish nothing, as one that cannot lock may.
TEST_F(DataFile, AFileThatHasGrownSinceItWasOpenedIsCutOnlyUnderTheLock)
{
    const std::string whole = kHeader + Seven('a') + Seven('b');
    // The handle first sees 40 bytes, a header and part of a. By the time of the save the file
    // holds a and then b, whole or one byte short, so what was learnt on opening no longer holds.
    for (const bool canLock : {true, false})
        for (const std::size_t grownTo : {whole.size(), whole.size() - 1}) {
            SCOPED_TRACE(testing::Message() << canLock << grownTo);
            std::optional<NoFileLocks> noLocks;
            if (!canLock)
                noLocks.emplace();
            HVDataFile file = Holding(whole.substr(0, 40), HVFile::OpenExisting);
            MakeFile("d.hvbin", whole.substr(0, grownTo));
            file.Save(Vector<unsigned char>({7}), "c");
            file.Flush();
            const bool cut = canLock && grownTo < whole.size();
            // Under the lock the unfinished b is dropped and c takes its place. Without a lock
            // somebody may still be writing b, so c goes behind it.
            const std::string kept = cut ? kHeader + Seven('a') : whole.substr(0, grownTo);
            EXPECT_EQ(BytesOfFile("d.hvbin"), kept + Seven('c'));
        }
}

/// A file opened by name keeps its stream to itself, and one made from a handle shares it: the
/// failures of a write must show either way. A file opened by name takes the machine's byte order.
struct WayToCreate {
    const char *name;
    HVDataFile (*create)();
    // Says whether the bytes on disk can be compared with those that Entry makes.
    bool isLittleEndian;
};

const WayToCreate kWaysToCreate[] = {
    {"by name", [] { return HVDataFile("d.hvbin", HVFile::CreateNew); },
     std::endian::native == std::endian::little},
    {"from a handle",
     [] { return HVDataFile(HVFile("d.hvbin", HVFile::LittleEndian, HVFile::CreateNew)); }, true},
};

TEST_F(DataFile, AFullDiskIsReportedAndWhatWasFlushedReadsBack)
{
    const HVUCharArray seven = Vector<unsigned char>({7});
    const auto saveThree = [&](HVDataFile file) {
        for (const char *name : {"a", "b"}) {
            file.Save(seven, name);
            file.Flush();
        }
        file.Save(seven, "c"); // left to the close
    };
    for (const WayToCreate &way : kWaysToCreate) {
        saveThree(way.create());
        const std::string whole = BytesOfFile("d.hvbin");
        // 24 + 3 x 31 = 117 bytes, and the loop below tries every smaller limit.
        ASSERT_EQ(whole.size(), kHeader.size() + 3 * Seven('a').size()) << way.name;
        if (way.isLittleEndian) {
            EXPECT_EQ(whole, kHeader + Seven('a') + Seven('b') + Seven('c')) << way.name;
        }

        for (std::size_t limit = 0; limit < whole.size(); ++limit) {
            SCOPED_TRACE(std::string(way.name) + ", " + std::to_string(limit));
            const Lines reports = ReportsOf([&] {
                // Set before the file is created and lifted after saveThree has closed it, so the
                // write on closing meets the limit too.
                const FileSizeLimit full(limit);
                saveThree(way.create());
            });
            ASSERT_FALSE(reports.empty());
            // Where the failure shows depends on the limit: below 55 at the first flush, below 86
            // at the second, and from there on when the file is closed. The wording is the same.
            EXPECT_EQ(reports[0], "HVDataFile::Flush: Could not write to the file \"d.hvbin\".");
            EXPECT_EQ(BytesOfFile("d.hvbin"), whole.substr(0, limit));
            // From 55 bytes on the first entry is whole and must read back.
            if (limit >= 55) {
                EXPECT_EQ(Reopen().ReadUCharArray("a"), seven);
            }
        }
    }
}

TEST_F(DataFile, NothingIsWrittenBehindAFailedWrite)
{
    for (const WayToCreate &way : kWaysToCreate) {
        SCOPED_TRACE(way.name);
        HVDataFile file = way.create();
        file.Save(1, "a");
        file.Flush();
        // Stays in the buffer, so it is the large save after it that has to push it out.
        file.Save(Counting<int>(50), "buffered");
        EXPECT_EQ(
            ReportsOf([&] {
                {
                    // The file holds 24 + 34 = 58 bytes by now, so 42 more get through, which end
                    // inside the entry "buffered".
                    const FileSizeLimit full(100);
                    file.Save(Counting<int>(100000), "large");
                }
                // The limit is gone here and the write would succeed, but it would stand behind a
                // broken entry, so it must still be refused.
                file.Save(2, "later");
                EXPECT_TRUE(file.ReadIntArray("buffered").IsEmpty());
            }),
            (Lines{"HVDataFile::Save: Could not write to the file \"d.hvbin\".",
                   "HVDataFile::Save: An earlier write to the file failed.",
                   "HVFile::ReadBinary(IntArray): Could not read the required number of values "
                   "from the file"}));
        EXPECT_EQ(file.ReadInt("a"), 1);
        file = {};
        // Closing must not write the rest of the buffer either.
        EXPECT_EQ(BytesOfFile("d.hvbin").size(), 100U);
    }
}

TEST_F(DataFile, WorksAndListsInOrderBeyondFourGigabytes)
{
    constexpr int kGigabyte = 1 << 30;
    std::ofstream sparse("d.hvbin", std::ios::binary);
    sparse << kHeader;
    for (const char name : {'z', 'y', 'x', 'w'}) {
        // 30 bytes before the values and 2^30 values. The seek below skips the values, which
        // leaves holes where the file system allows them instead of writing four gigabytes.
        sparse << Entry(30 + kGigabyte, {11, kGigabyte, 1, 1, 2}, {name, 0});
        sparse.seekp(kGigabyte, std::ios::cur);
    }
    sparse << Seven('b');
    sparse.close();

    HVDataFile file = Reopen(HVFile::OpenExisting);
    // The offsets in the index must hold more than 32 bits: four such entries end beyond 2^32, and
    // b starts behind them.
    file.SaveIndex();
    file.Save(2.5, "a");
    file = {};
    EXPECT_EQ(Reopen().ReadNumber("a") + Reopen().ReadNumber("b"), 9.5);
    // Collects the first letter of each line. The title stands between two rules, then come the
    // entries in the order of the file, not of their names.
    std::string order;
    std::istringstream listing(InfoOf(Reopen()));
    for (std::string line; std::getline(listing, line);)
        order += line[0];
    EXPECT_EQ(order, "-C-zyxwba");
}

TEST_F(DataFile, ListsItsEntries)
{
    HVDataFile file = Create();
    file.Save(2.5, "a");
    // Listed with 27 characters, since the closing zero in the file counts.
    file.Save(std::string(26, 't'), "Seq_Var");
    file.Save(Counting<float>(2, 3, 4), std::string(30, 'n'));
    file.Save(Counting<short>(3), "s");
    file.Save(HVCharArray(), "e");
    const std::string rule = std::string(72, '-') + '\n';
    EXPECT_EQ(
        InfoOf(file),
        rule + "Content of \"d.hvbin\" - 5 entries\n" + rule +
            "a ............................ - double - 2.5\n"
            "Seq_Var ...................... - string - \"\"ttttttttttttttt...\" - 27 characters\"\n"
            "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnn  -  float - 2 x 3 x 4 array\n"
            "s ............................ -  short - 3 numbers\n"
            "e ............................ -   char - Empty\n");

    // Five entries are there already, so this brings them to 399, which are all listed.
    for (int i = 5; i < 399; ++i)
        file.Save(i, std::to_string(i));
    EXPECT_EQ(std::ranges::count(InfoOf(file), '\n'), 3 + 399);
    // The 400th entry starts the skipping: 350 at the front and 30 at the back are shown, so
    // entries 350 to 369 are left out.
    file.Save(399, "399");
    EXPECT_NE(InfoOf(file).find("- 349\nSkipping 20 entries\n370 "), std::string::npos);
}

// Of 450 entries it shows the first 350 and the last 30 in file order, which here is not the order
// of their names, and reads the values of these alone: a number that no read knows in the skipped
// middle is not reported, and the lines around it stay as they were.
TEST_F(DataFile, ListsAndReadsOnlyTheEntriesThatItShows)
{
    const ShuffledEntries entries{450, 350, 30};
    const auto listing = [&](std::initializer_list<int> unknown) {
        std::string bytes = kHeader;
        for (int at = 0; at < entries.count; ++at) {
            // Type 3 is the one that reading a number reports, and 1 is a double. Both take the
            // same space, so the layout does not change.
            const int code = std::ranges::find(unknown, at) == unknown.end() ? 1 : 3;
            const long long value = std::bit_cast<long long>(double(at));
            bytes +=
                Entry(41, {code, 1, 1, 1, 5}, entries.NameAt(at) + '\0' + LittleEndian(value, 8));
        }
        return ShuffledEntries::LinesOf(InfoOf(Holding(bytes)));
    };
    const Lines readable = listing({});
    entries.ExpectInFileOrder(readable, "Skipping 70 entries");

    Lines withUnknown;
    EXPECT_EQ(ReportsOf([&] {
                  // Entries 350, 400 and 419 lie in the skipped part, which runs from 350 to 419.
                  // Just 10 and 440 are shown, hence two reports.
                  withUnknown = listing({10, 350, 400, 419, 440});
              }),
              Lines(2, "dataFile.ReadDoubleArray(name): Trying to read in a string."));
    EXPECT_EQ(withUnknown, entries.WithUnreadable(readable, {10, 440}));
}

class IndexFile : public DataFile {
protected:
    // An index starts with the number 8 in two bytes, in the byte order of the machine.
    const std::string word = HVDataStorage::RunningOnBigEndianMachine() ? "\0\10"s : "\10\0"s;
    // The entries start at 24, 55 and 86, and their values stand 30 bytes further on, at 54, 85
    // and 116. The names are out of order, so a list sorted by name can be told from one in file
    // order.
    const std::string data = kHeader + Seven('b') + Seven('a') + Seven('c');
    const std::string recordOfB = Record(54, 11, {1, 1, 1, 2}, "b\0"s);
    const std::string recordOfA = Record(85, 11, {1, 1, 1, 2}, "a\0"s);
};

TEST_F(IndexFile, ListsTheTableByNameAndThenEverySave)
{
    // 86 bytes hold b and a, and leave c to be saved.
    HVDataFile file = Holding(data.substr(0, 86), HVFile::OpenExisting);
    file.SaveIndex();
    file.Save(2.5, "c");
    // A second call must not list c twice. A single double is recorded with type 101 and has its
    // value in front of the name.
    file.SaveIndex();
    file.Flush();
    EXPECT_EQ(BytesOfFile("d.index"),
              word + recordOfA + recordOfB +
                  Record(116, 101, {1, 1, 1, 2}, Hex("00 00 00 00 00 00 04 40 63 00")));
}

TEST_F(IndexFile, SparesTheWalkInEitherByteOrder)
{
    for (const HVFile::Endian endian : {HVFile::LittleEndian, HVFile::BigEndian}) {
        HVDataFile file = Create(endian);
        file.SaveIndex();
        file.Save(1.5, "a");
        file.Save("text", "b");
        file = {};
        // This writer does not call SaveIndex itself. Its entry must be found all the same, behind
        // those that the index lists.
        Reopen(HVFile::OpenExisting).Save(3, "unlisted");

        // A walk would stop at the first entry.
        const HVDataFile back = Holding(BytesOfFile("d.hvbin").replace(24, 8, 8, '\0'));
        EXPECT_EQ(NamesIn(back), (Lines{"a", "b", "unlisted"}));
        EXPECT_EQ(back.ReadNumber("a"), 1.5);
    }
}

TEST_F(IndexFile, ADamagedOrForeignOneHidesNothingAndAddsNothing)
{
    // In turn: no content, a record cut after 10 and after 26 of its 27 bytes, an unknown type, an
    // empty name, an offset too small for an entry before it, one that overflows when anything is
    // added, and names that differ from those in the data. In each case the names must come from
    // the file itself.
    const std::string indexes[] = {"",
                                   word + recordOfA + recordOfB.substr(0, 10),
                                   word + recordOfA + recordOfB.substr(0, 26),
                                   word + recordOfA + Record(54, 3, {1, 1, 1, 2}, "x\0"s),
                                   word + recordOfA + Record(54, 11, {1, 1, 1, 0}, ""),
                                   word + recordOfA + Record(24, 11, {1, 1, 1, 2}, "x\0"s),
                                   word + Record(INT64_MAX, 11, {1, 1, 1, 2}, "x\0"s),
                                   word + Record(54, 11, {1, 1, 1, 2}, "x\0"s) +
                                       Record(85, 11, {1, 1, 1, 2}, "y\0"s)};
    for (const std::string &index : indexes) {
        MakeFile("d.index", index);
        EXPECT_EQ(NamesIn(Holding(data)), (Lines{"a", "b", "c"})) << &index - indexes;
    }
}

// A named pipe without a writer would hold the opening up for good.
TEST_F(IndexFile, OneThatIsNoRegularFileIsReportedOnceAndTheWalkFindsAll)
{
    ASSERT_EQ(mkfifo("d.index", 0600), 0);
    // Opening, listing, saving and reading together may report the pipe once, and the data file
    // must work as if it had no index.
    EXPECT_EQ(ReportsOf([&] {
                  HVDataFile file = Holding(data, HVFile::OpenExisting);
                  EXPECT_EQ(NamesIn(file), (Lines{"a", "b", "c"}));
                  file.Save(1, "d");
                  EXPECT_EQ(file.ReadInt("d"), 1);
              }),
              Lines{"HVFile(name,type): The file \"d.index\" is not a regular file."});
    EXPECT_TRUE(std::filesystem::is_fifo("d.index"));
}

TEST_F(IndexFile, ARecordBeyondTheEndDoesNotHideAnEarlierSaveOfItsName)
{
    // The second b has its values at 147, and the record points there. The file is then put back
    // to its first 117 bytes, so the earlier b counts again.
    Holding(data + Seven('b')).SaveIndex();
    EXPECT_EQ(NamesIn(Holding(data)), (Lines{"a", "b", "c"}));
}

TEST_F(IndexFile, ACrashWhileItIsStartedHidesNothing)
{
    for (const int records : {1, 2}) {
        const auto crash = [&] {
            // Room for the leading word and for one or two whole records of the three.
            const FileSizeLimit full(word.size() + records * recordOfA.size());
            // The signal comes with the write that passes the limit. Leaving by _Exit at that
            // point runs no destructors and writes out no streams, as in a crash.
            std::signal(SIGXFSZ, [](int) { std::_Exit(1); });
            Reopen().SaveIndex();
        };
        // By name the index begins with a, the last entry of the file. If half an index were
        // believed, a walk that starts behind a would find nothing more, and b and c would be
        // lost.
        MakeFile("d.hvbin", kHeader + Seven('c') + Seven('b') + Seven('a'));
        EXPECT_EXIT(crash(), testing::ExitedWithCode(1), "");
        EXPECT_EQ(NamesIn(Reopen()), (Lines{"a", "b", "c"}));
    }
}

TEST_F(IndexFile, AnEntryThatNoRecordCanDescribeIsNotHidden)
{
    // A record has one byte for the type, and 267 = 256 + 11 would turn into 11 there. The entry
    // has to be found with its full type.
    Holding(kHeader + Entry(31, {267, 1, 1, 1, 2}, "z\0?"s) + Seven('a')).SaveIndex();
    EXPECT_EQ(NamesIn(Reopen()), (Lines{"a", "z"}));
    EXPECT_EQ(Reopen().FindVariable("z").type, 267);
}

TEST_F(IndexFile, OneThatTheFirstSaveFindsWrongIsRemoved)
{
    // Lists a but not b, although b stands before it in the file. After the save, a reader must
    // find both.
    MakeFile("d.index", word + recordOfA);
    Holding(data, HVFile::OpenExisting).Save(1, "new");
    EXPECT_EQ(NamesIn(Reopen()), (Lines{"a", "b", "c", "new"}));
}

TEST_F(IndexFile, NoOldRecordSurvivesANewStartOrACrash)
{
    // A new file, a cut inside an entry, and an index that reached the disk ahead of its data.
    for (const int length : {0, 70, 55}) {
        MakeFile("d.index", word + recordOfB + recordOfA);
        // With 70 bytes the cut lies inside a. With 55 the file ends before a, which the index
        // already lists with values at 85.
        Holding(data.substr(0, length), HVFile::OpenExisting).Save(1, "new");
        EXPECT_FALSE(std::filesystem::exists("d.index")) << length;
    }

    MakeFile("d.index", word + recordOfB + std::string(100, '\0'));
    Create().Save(1, "new");
    EXPECT_FALSE(std::filesystem::exists("d.index"));

    {
        // The unfinished a is cut off at 55 and saved again in the same place, so its new record
        // equals recordOfA. It is appended after b, the one entry that SaveIndex found.
        HVDataFile file = Holding(data.substr(0, 70), HVFile::OpenExisting);
        file.SaveIndex();
        file.Save(Vector<unsigned char>({7}), "a");
        file.Flush();
        EXPECT_EQ(BytesOfFile("d.index"), word + recordOfB + recordOfA);
    }

    MakeFile("d.index", "somebody's own notes");
    // Writes the header without a save. A file named like the index whose content is not an index
    // has to survive this.
    Create().WriteHeaderIfNecessary();
    EXPECT_EQ(BytesOfFile("d.hvbin"), kHeader);
    EXPECT_EQ(BytesOfFile("d.index"), "somebody's own notes");
}

TEST_F(IndexFile, OneThatCannotBeWrittenIsReportedAndNotLeftHalfDone)
{
    // A directory under the name of the index cannot be opened as a file. SaveIndex reports this,
    // and the save after it must still work without a report.
    std::filesystem::create_directory("results.index");
    HVDataFile file("results", HVFile::CreateNew);
    EXPECT_EQ(ReportsOf([&] { file.SaveIndex(), file.Save(1, "a"); }),
              (Lines{"HVFile(name,type): Could not open the file \"results.index\"",
                     "HVDataFile::SaveIndex: Could not create the index file"}));

    file = Holding(data);
    EXPECT_EQ(ReportsOf([&] {
                  // Room for one record of three, so the writing fails halfway. What is left must
                  // not hide the other two names from the next reader.
                  const FileSizeLimit full(word.size() + recordOfA.size());
                  file.SaveIndex();
              }).size(),
              1U);
    EXPECT_EQ(NamesIn(Reopen()), (Lines{"a", "b", "c"}));
}

} // namespace
