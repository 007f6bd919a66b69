/*
 * Runs a single thread that sleeps until a request or the stop flag arrives, values the request
 * and leaves the result for polling. Requests and results each have one slot, so newer ones
 * replace older ones, and the id tells the caller which request a result answers. The mutex guards
 * both slots and the stop flag.
 */
#include "game/strategy/HintWorker.h"

#include <exception>

#include "engine/Log.h"

namespace game::strategy {

HintResult ValueHint(const ExpectationEngine& engine, const HintRequest& request) {
  HintResult result;
  result.id = request.id;
  result.insurance = request.insurance;
  if (request.insurance)
    result.insuranceValue = engine.Insurance(request.situation.up, request.situation.unseen);
  else
    result.evaluation = engine.Evaluate(request.situation);
  return result;
}

HintWorker::HintWorker() : thread_([this] { Run(); }) {}

HintWorker::~HintWorker() {
  {
    // Set under the lock, so the flag cannot slip in between the thread's check and its sleep,
    // which would lose the wake-up and hang the join.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void HintWorker::Submit(HintRequest request) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(request);
  }
  wake_.notify_one();
}

std::optional<HintResult> HintWorker::Take() {
  std::unique_lock lock(mutex_, std::try_to_lock);
  // Busy handing over: next frame, then.
  if (!lock.owns_lock() || !done_) return std::nullopt;
  std::optional<HintResult> out = std::move(done_);
  // Moving from an optional leaves it engaged; without the reset the next poll would hand over an
  // emptied result.
  done_.reset();
  return out;
}

void HintWorker::Run() {
  std::optional<ExpectationEngine> engine;
  // Built before the first request comes, so that the first answer is as quick as the rest.
  try {
    engine.emplace(TableRules());
  } catch (const std::exception& e) {
    engine::LogError(std::string("strategy hint: the engine cannot be built yet: ") + e.what());
  }
  for (;;) {
    HintRequest request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || pending_.has_value(); });
      // Stopping comes before a pending request, which is then dropped unanswered.
      if (stop_) return;
      request = std::move(*pending_);
      pending_.reset();
    }
    HintResult result;
    try {
      // Tries again here if the build at thread start failed.
      if (!engine) engine.emplace(TableRules());
      result = ValueHint(*engine, request);
    } catch (const std::exception& e) {
      // Out of memory, most likely: the hint says it has nothing, the table plays on.
      engine::LogError(std::string("strategy hint failed: ") + e.what());
      // The assignment from ValueHint never happened, so the id must be copied for the caller to
      // match the failure to its request.
      result.id = request.id;
      result.insurance = request.insurance;
      result.evaluation.verdict = Verdict::Impossible;
      result.evaluation.note = "the hint could not be worked out";
    }
    // Locked only now, so Submit and Take are not held up during the valuation.
    std::lock_guard lock(mutex_);
    done_ = std::move(result);
  }
}

}  // namespace game::strategy
