// The strategy coach at the table. It works out the values of every play
// for each decision the player meets (on a thread of its own, as the hint
// does), and with those values:
// - when the coach is on, it asks before a play that gives up more than the
//   chosen share of the bet against the best play ("Stand is worth −12.3 %,
//   Hit −54.0 %: play Hit anyway?"); the player plays it or takes it back;
// - it counts the player's decisions against the best play, and the hands,
//   for the session panel: this session's figures and those since the
//   profile began, which it keeps in the coach's file (CoachFile.h).
//
// The action buttons (tapped or pressed by their keys) go through Choose().
// The table never waits for the values: a play chosen before they are known
// goes through without a question and is not counted, either way.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"
#include "game/strategy/CoachFile.h"
#include "game/strategy/HintWorker.h"
#include "game/table/GamePlayController.h"
#include "platform/culture/Culture.h"

namespace game {

class StrategyCoach : public engine::Component<StrategyCoach> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  engine::Ref<GamePlayController> table;

  // The question: an object with a popup animator ("Come", "New State") and its text.
  ObjectRef question;
  engine::Ref<engine::Text> questionText;

  // The coach's row of the options panel, once per variant of the panel
  // (quick play, themed tables): the switch as GamePlayController::OpenClose
  // draws it, and the threshold's button text.
  struct Switch {
    ObjectRef knob, onText, offText, onTextTr, offTextTr;
    engine::Ref<engine::Text> threshold;
  };
  std::array<Switch, 2> switches;

  // The session panel: an object with a popup animator, and one value and
  // one small line under it per row, for this session and since the start.
  static constexpr int kRows = 5;  // hands, net, biggest win, accuracy, value given up
  ObjectRef sessionPanel;
  ObjectRef optionsBody;  // the options panel under it, hidden while it shows
  std::array<engine::Ref<engine::Text>, kRows> sessionValues, sessionNotes, totalValues, totalNotes;

  // An action button's handler: the play, or the coach's question first.
  void Choose(strategy::Play play);
  // An answer to the insurance question (`take` it or not): `answer` now,
  // or the coach's question first. Insurance answers are not counted.
  void ChooseInsurance(bool take, std::function<void()> answer);
  // The question's answers.
  void Confirm();
  void TakeBack();
  bool Asking() const;

  // The options panel's handlers.
  void FlipCoach();
  void NextThreshold();
  void OpenSession();
  void CloseSession();

  const strategy::CoachSettings& settings() const { return file_.settings; }
  const strategy::CoachFigures& totals() const { return file_.totals; }
  // The values of the decision open now, once worked out: a hand's plays, or insurance.
  const strategy::Evaluation* ValuesNow() const;
  const strategy::InsuranceValue* InsuranceNow() const;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Carry(strategy::Play play);
  void Ask(const std::string& text, std::function<void()> carry);
  bool Answerable() const;
  bool Choosable() const;
  void ShowSettings();
  void FillSession();
  void Keep();
  void FollowDecision();
  void FollowRound();

  strategy::CoachFile file_;
  bool loaded_ = false;
  std::shared_ptr<strategy::HintWorker> worker_;  // started with the table
  std::uint64_t asked_ = 0;
  std::string askedFor_;  // the decision whose values were asked for
  std::optional<strategy::HintResult> values_;
  std::function<void()> pending_;  // what the question is about, once confirmed
  std::uint64_t askedAtFrame_ = 0, answeredAtFrame_ = ~std::uint64_t(0);

  // The round in play: what the house had paid and kept before it, and its bet.
  bool wasBetting_ = false;
  bool inRound_ = false;
  double roundStart_ = 0;
  double roundBet_ = 0;
  int settledSeen_ = 0;
};

// The question's text: the best play and its value, then the chosen one's.
std::string CoachQuestionText(const strategy::Evaluation& values, strategy::Play chosen,
                              const platform::Culture& culture);
// Before an answer to the insurance question: what insurance is worth.
std::string CoachInsuranceText(const strategy::InsuranceValue& value, bool take,
                               const platform::Culture& culture);

}  // namespace game
