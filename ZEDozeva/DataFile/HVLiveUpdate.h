#pragma once

#include <ZEDozeva/DataFile/HVDataContainer.h>

/// \file
/// Shows variables in the host while the program computes. Publish once and declare the variables;
/// then, again and again, save them into `HVLiveDataObject()` and call `HVLiveSynchronize()`.
///
/// A background thread serves one host at a time. No call waits for the host, and nothing that the
/// host does stops the program or delays its exit. The thread reports a host that fails, so the
/// error list may grow at any time. Memory that runs out just as a host connects ends the
/// publishing, with a report, and the program goes on. A child that is forked later does not
/// publish, and its exit leaves the parent's host alone.

/// Listens on a local socket until the process exits, in place of a socket file that an earlier run
/// left at the path. Anything else there is reported and left as it is, and the call gives false,
/// so that another path can be tried. Only one call of either form can succeed. Both make the
/// process ignore SIGPIPE.
bool HVLivePublish(const std::string &path);
/// Listens on a TCP port of every interface. Only the low 16 bits of `port` count, and they must
/// not be 0. A host has to know the password, which travels unencrypted like the data.
bool HVLivePublish(int port, const std::string &greeting, const std::string &password);

/// Offers a variable to the host with the next update, and to every later host. `hostType` is the
/// host's name for its type, such as "Real Number".
void HVLiveAddVariable(const std::string &name, const std::string &hostType);

/// The container that the program saves its variables into.
HVDataContainer HVLiveDataObject();

/// Copies the live data as they are now, for the host to fetch at its own pace. A slow host misses
/// the snapshots in between, and is sent only the entries that have changed.
void HVLiveSynchronize();

/// A host that has left counts as connected until the next update or the next host finds it gone.
bool HVLiveCurrentlyConnected();
/// Whether a connected host wants the entry. A new host inherits the wishes of the one before.
bool HVLiveCurrentlySendingOver(const std::string &name);
