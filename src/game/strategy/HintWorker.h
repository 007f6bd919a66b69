// Values hints on a thread of its own, so the table never waits for the
// expectation engine. The thread touches nothing but its own engine and the
// request and result handed over here; the table polls once a frame.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "game/strategy/PlayValues.h"

namespace game::strategy {

struct HintRequest {
  std::uint64_t id = 0;
  bool insurance = false;  // value the insurance question instead of the plays
  Situation situation;     // for insurance only up and unseen are read
};

struct HintResult {
  std::uint64_t id = 0;
  bool insurance = false;
  Evaluation evaluation;
  InsuranceValue insuranceValue;
};

class HintWorker {
 public:
  HintWorker();
  // Waits for the hint under way, if any (a few milliseconds), then stops.
  ~HintWorker();
  HintWorker(const HintWorker&) = delete;
  HintWorker& operator=(const HintWorker&) = delete;

  // Replaces a request that has not started yet.
  void Submit(HintRequest request);
  // The latest finished result, handed over once; never waits.
  std::optional<HintResult> Take();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<HintRequest> pending_;
  std::optional<HintResult> done_;
  bool stop_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

// The worker's job, on any thread: the hint for one request.
HintResult ValueHint(const ExpectationEngine& engine, const HintRequest& request);

}  // namespace game::strategy
