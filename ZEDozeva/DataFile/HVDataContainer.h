#pragma once

#include <ZEDozeva/DataFile/HVDataContainerEntry.h>
#include <ZEDozeva/DataFile/HVGenericStorage.h>
#include <ZEDozeva/Support/HVLock.h>

struct HVDataContainerStorage;

/// A storage in memory, which can send or receive its whole content over a socket. Saves and reads
/// never touch the socket. Copies share the content and the sockets, and the last one closes them.
///
/// A double array is copied when it is saved. **Every other array stays shared with the caller**,
/// whose later writes show in the container. A string that is read as an array gives the empty one
/// without a report.
///
/// Any thread may use a container. The content lock guards the table, but not the shared elements.
class HVDataContainer : public HVDetail::GenericStorage {
public:
    HVDataContainer();

    HVMutablePointer<HVDataStorage> AsPointer() override;
    /// In ascending byte order.
    HVList<std::string> AllVariableNames() const override;
    bool Contains(const std::string &name) const override;
    bool IsReadOnly() const override { return false; }

    using GenericStorage::Save;
    void Save(int value, const std::string &name) override;
    void Save(double value, const std::string &name) override;
    void Save(const std::string &text, const std::string &name) override;
    bool SavedAsDouble(const std::string &name) const override;
    bool SavedAsString(const std::string &name) const override;
    std::string ReadString(const std::string &name) const override;
    void printInfo() const override;

    /// An entry of type 0, and no report, for a missing name.
    HVDataContainerEntry FindVariable(const std::string &name) const;
    /// The two containers then share their arrays. Where memory runs short, this is reported and
    /// the content stays as it was.
    void OverwriteContentWith(const HVDataContainer &source);
    void RemoveAllEntries();

    /// \name Inside the content lock
    /// These take no lock, and are for a caller that holds `AccessLock()` or has the container to
    /// itself. The lock is not recursive.
    /// \{
    const HVLock &AccessLock() const;
    HVDetail::ContainerContent::const_iterator FirstEntry() const;
    /// The position behind the last entry.
    HVDetail::ContainerContent::const_iterator LastEntry() const;
    void AddEntry(HVDataContainerEntry entry, const std::string &name);
    HVDataContainerEntry FindVariableInsideLock(const std::string &name) const;
    std::string ReadStringInsideLock(const std::string &name) const;
    HVDoubleArray ReadDoubleArrayInsideLock(const std::string &name) const;
    double ReadNumberInsideLock(const std::string &name) const;
    /// \}

    /// \name Making a connection
    /// A container has one peer at a time, called the client at either end. A path has at most 103
    /// characters.
    /// \{

    /// Listens on a local socket, whose clients need no password. Nothing may exist at the path;
    /// the file that is made there goes with the container, unless something other than a socket
    /// has taken its place by then, which is reported and left as it is. A child that fork makes
    /// leaves it to its parent.
    bool RegisterSocket(const std::string &path);
    /// Listens on a TCP port, not 0, of every interface. A client is sent the greeting and has to
    /// answer with the password. Nothing is encrypted.
    bool RegisterSocket(unsigned short port, const std::string &greeting,
                        const std::string &password);
    /// Waits for a client without a time limit. A TCP client that has not sent its whole password 3
    /// seconds after it was accepted, or that sends a wrong one, is reported and dropped, and the
    /// wait goes on. So that passwords cannot be guessed quickly, the client after a wrong password
    /// is only accepted a quarter of a second later, and that delay doubles with each wrong
    /// password in a row, up to 4 seconds. Memory that runs out while a client is taken is
    /// reported once, drops that client and ends the wait with false.
    bool WaitForClient();
    /// Connects to the container that listens on the local socket at `path`, which becomes this
    /// one's client. A failure is reported.
    bool ConnectToServerSocket(const std::string &path);
    /// \}

    /// \name Using the connection
    /// \{

    /// Stays true when the peer has gone, until a transfer to it fails or it is given up.
    bool ClientConnected() const;
    /// The descriptor, which is closed when the client is given up. Without a client this reports,
    /// and gives -1 if there never was one and otherwise 0.
    int SocketNumber() const;
    /// Gives less than `count` only if the stream has ended.
    unsigned long ReadFromStream(void *buffer, unsigned long count);

    /// Sends the whole content, but for an entry with the empty name, which is reported. A failure
    /// gives the client up; so does memory that runs short, before anything is sent. Saves and
    /// reads wait while a transfer runs in either direction.
    bool WriteIntoSocket();
    /// Adds the entries of one transfer to the content, and reads no byte that follows it. After a
    /// failure the entries that arrived whole are kept, unless memory ran short: then the content
    /// is as it was.
    bool ReadFromSocket();
    /// Sends "Terminate" and leaves the connection open.
    void TerminateCommunication();
    /// Gives the client up. A listener can then wait for the next one.
    void ClientFailed();

    bool WaitingForClient() const;
    bool CurrentlyReading() const;
    /// Ends the wait, the read or the transfer in which another thread may be, and stops listening
    /// for good. A write that fails because of it is not reported.
    void ForceQuit();
    /// \}

private:
    friend class HVLiveUpdateStorage;

    void SaveArray(const HVDetail::AnyArray &array, const std::string &name) override;
    std::optional<HVDetail::AnyArray> ReadArray(const std::string &name,
                                                HVDetail::ElementType wanted) const override;
    void Store(HVDataContainerEntry entry, const std::string &name);
    int TypeOf(const std::string &name) const;

    HVMutablePointer<HVDataContainerStorage> storage;
};
