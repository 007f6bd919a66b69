// SIGTERM, SIGINT and SIGHUP end the run as a normal exit does (the profile
// saves): the handler only notes the signal, and the run loop polls for it
// once a frame. A second signal of the same kind ends the process at once,
// for a game that no longer answers; the save on disk is whole either way.
#pragma once

namespace app {

void InstallStopSignals();
// The signal that asked the run to stop, or 0 while none has.
int StopSignal();

}  // namespace app
