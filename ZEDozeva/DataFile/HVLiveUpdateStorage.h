#pragma once

#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVEndpoint.h>
#include <ZEDozeva/DataFile/HVHostCommands.h>

#include <thread>
#include <vector>

#include <sys/types.h>

struct HVLiveUpdateNameType {
    std::string name;
    std::string hostType;
};

/// The state behind HVLiveUpdate.h, and the communication thread that serves the host from it.
///
/// The program never waits for the host, because the thread holds no lock that the program takes
/// while it reads, writes or compares. The two meet only to hand over a snapshot, which never
/// changes once it is made, and the list of newly declared variables.
class HVLiveUpdateStorage {
public:
    ~HVLiveUpdateStorage() { Stop(); }

    bool Publish(const std::string &path);
    bool Publish(unsigned short port, const std::string &greeting, const std::string &password);
    /// Drops the host, whatever it is doing, and ends the thread for good. Does nothing in a forked
    /// child, where the thread does not exist and the sockets are still the parent's.
    void Stop();

    const HVDataContainer &DataObject() const { return liveData; }
    void AddVariable(const std::string &name, const std::string &hostType);
    void Synchronize();

    bool CurrentlyConnected() const { return connected; }
    bool CurrentlySendingOver(const std::string &name) const;

private:
    /// Null before the first `Synchronize`.
    using Snapshot = std::shared_ptr<const HVDetail::ContainerContent>;

    bool MayPublish() const;
    bool StartThread();

    // The thread, and what it takes from the program.
    void RunCommunication();
    bool HasSnapshot() const;
    bool HasNewData() const;
    bool WaitForNewData();
    Snapshot TakeSnapshot();
    std::vector<HVLiveUpdateNameType> TakePending();

    // The thread's conversation with one host, in HVLiveConversation.cpp.
    void Converse();
    bool SendUpdate();
    void SendVariableDefinition(const HVLiveUpdateNameType &variable);
    bool WaitForQuellmarToAskQuestion();
    void SendChanges(const HVDetail::ContainerContent &current);
    void ReportHost(const char *location, const char *message) const;

    // The program's alone.
    std::optional<pid_t> publisher; ///< the process that started the thread
    std::thread thread;

    // Shared, and safe by themselves.
    HVDataContainer liveData;
    HVDataContainer server;
    HVDetail::Subscriptions requested;
    HVDetail::Doorbell doorbell; ///< rung when `newData` or `quit` is set
    std::atomic<bool> quit = false;
    std::atomic<bool> connected = false;

    mutable std::mutex snapshotLock;
    Snapshot snapshot;
    bool newData = false; ///< the snapshot has not been taken for sending yet

    std::mutex pendingLock;
    std::vector<HVLiveUpdateNameType> pending;

    // The thread's alone.
    HVDetail::SharedSocket host;
    std::vector<HVLiveUpdateNameType> announced;
    HVDetail::ContainerContent lastSent; ///< the subscribed entries as this host has them
};
