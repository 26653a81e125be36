#pragma once

/** \file
 * Live publishing for C and for languages that can call it. Each function does what its namesake in
 * HVLiveUpdate.h does, with 1 for true and 0 for false. A null text is reported and refused.
 */

#ifdef __cplusplus
extern "C" {
#endif

int HVCLivePublishLocal(const char *path);
int HVCLivePublishRemote(int port, const char *greeting, const char *password);
void HVCLiveAddVariable(const char *name, const char *hostType);
void HVCLiveSynchronize(void);
int HVCLiveCurrentlyConnected(void);
int HVCLiveCurrentlySendingOver(const char *name);

#ifdef __cplusplus
}
#endif
