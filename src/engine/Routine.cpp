/*
 * Records in a suspended sequence's promise the time or frame at which the world may resume it,
 * and turns an exception that escapes a sequence into a log line, after which the sequence counts
 * as finished.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A failing sequence ends; the game goes on.
  try {
    // Rethrows the exception being handled, so that its type picks the message.
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("coroutine failed: ") + e.what());
  } catch (...) {
    LogError("coroutine failed");
  }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.realtime = false;
  p.wakeTime = p.world ? p.world->time.time + double(seconds) : 0.0;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.realtime = true;
  p.wakeTime = p.world ? p.world->time.unscaledTime + double(seconds) : 0.0;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wakeFrame = p.world ? p.world->time.frameCount + 1 : 0;
}

}  // namespace engine
