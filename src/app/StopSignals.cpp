#include "app/StopSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace app {
namespace {

// Written by the handler, read by the loop: the one kind of state a signal
// handler may safely touch. It lives here because a handler has no object.
volatile std::sig_atomic_t stopSignal = 0;

void Note(int signal) { stopSignal = signal; }

}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // SA_RESTART: reads and writes in progress go on; SA_RESETHAND: the next
  // signal of the kind has its default effect.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &action, nullptr);
}

int StopSignal() { return stopSignal; }

}  // namespace app
