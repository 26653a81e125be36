#pragma once

#include <ZEDozeva/DataFile/HVDataContainerEntry.h>
#include <ZEDozeva/DataFile/HVEndpoint.h>
#include <ZEDozeva/Support/HVLock.h>

#include <atomic>

/// The record that the handles of one container share.
struct HVDataContainerStorage {
    HVLock contentLock;
    HVDetail::ContainerContent content;

    HVDetail::Endpoint endpoint;
    std::atomic<bool> currentlyReading = false;
};
