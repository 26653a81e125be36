// The members of HVLiveUpdateStorage that talk to the host. All run on the communication thread.
//
//     host:    six bytes
//     module:  an announcement of each variable that an earlier host was told of
//   and then for each update
//     module:  an announcement of each variable declared since, then "NewAvl"
//     host:    its commands (HVHostCommands.h)
//     module:  the subscribed entries that have changed (HVContainerTransfer.h)
//
// An announcement is "AddVar", 1, the name and the host type. The host answers with six bytes.

#include <ZEDozeva/DataFile/HVLiveUpdateStorage.h>

using namespace HVDetail;

namespace {

constexpr const char *kCommunicating = "HVLiveUpdateStorage::RunCommunication";

/// A host that has gone is found by the next exchange.
void SkipWord(const Socket &host)
{
    std::byte word[kHostWordBytes];
    host.Read(word);
}

} // namespace

void HVLiveUpdateStorage::Converse()
{
    SkipWord(*host);
    for (const HVLiveUpdateNameType &variable : announced)
        SendVariableDefinition(variable);

    // To a new host any snapshot is new.
    bool due = HasSnapshot() || WaitForNewData();
    while (due)
        due = SendUpdate() && WaitForNewData();
}

bool HVLiveUpdateStorage::SendUpdate()
{
    for (const HVLiveUpdateNameType &variable : TakePending()) {
        announced.push_back(variable);
        SendVariableDefinition(variable);
    }
    if (!HasNewData())
        ReportHost(kCommunicating, "Unexpected.");
    if (!host->Write("NewAvl")) {
        ReportHost(kCommunicating, "Failed (1)");
        return false;
    }
    return WaitForQuellmarToAskQuestion();
}

void HVLiveUpdateStorage::SendVariableDefinition(const HVLiveUpdateNameType &variable)
{
    liveData.Save(variable.hostType, "Seq_" + variable.name);
    if (!server.ClientConnected())
        return;
    if (host->Write("AddVar" + WireInteger(1) + WireText(variable.name) +
                    WireText(variable.hostType)))
        SkipWord(*host);
    else
        ReportHost("HVLiveUpdateStorage::SendVariableDefinition", "write failed");
}

bool HVLiveUpdateStorage::WaitForQuellmarToAskQuestion()
{
    const char *location = "HVLiveUpdateStorage::Synchronize";
    switch (ReadHostCommands(BytesFrom(*host), requested)) {
    case TurnEnd::AsksForData:
        SendChanges(*TakeSnapshot());
        return true;
    case TurnEnd::NoCommand:
        break;
    case TurnEnd::LengthCutShort:
        ReportHost(location, "Failed (3)");
        break;
    case TurnEnd::NameCutShort:
        ReportHost(location, "Failed (4)");
        break;
    case TurnEnd::CommandCutShort:
        ReportHost(location, "Failed (5)");
        break;
    }
    return false;
}

void HVLiveUpdateStorage::SendChanges(const ContainerContent &current)
{
    ContainerContent subscribed;
    server.RemoveAllEntries();
    for (const auto &[name, entry] : current) {
        if (!requested.Contains(name))
            continue;
        if (entry != lastSent[name])
            server.AddEntry(entry, name);
        subscribed.emplace(name, entry);
    }
    lastSent = std::move(subscribed);
    server.WriteIntoSocket(); // after a failure the next notice fails too
}

/// What fails because `Stop` has cut the connection is not the host's fault.
void HVLiveUpdateStorage::ReportHost(const char *location, const char *message) const
{
    if (!quit)
        HVErrorMessage(location, message);
}
