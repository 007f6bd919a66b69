#include "game/table/StrategyCoach.h"

#include <cmath>
#include <string_view>

#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/strategy/HintText.h"
#include "game/table/SceneOps.h"
#include "game/table/StrategyHint.h"
#include "game/table/rules/ChipsText.h"
#include "game/table/rules/RewardTexts.h"

namespace game {
namespace {

using strategy::Play;

std::string Text(const char* key) { return LocalizationManager::GetLocalizedText(key, TextType::NORMAL); }

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}

// The stake of the hand whose decision is open.
double HandStake(const GamePlayController& table, const UltimateController& profile) {
  if (!table._splitted) return profile.bet;
  return table._splitLeft ? table._betLeft : table._betRight;
}

// The house's books as the round sees them: what it paid beyond stakes less what it kept.
double PlayerGain(const UltimateController& profile) { return profile.ledger.credited - profile.ledger.lost; }

std::string SignedChips(double amount, const platform::Culture& culture) {
  const double shown = std::round(amount * 10) / 10;
  if (shown > 0) return PlusChipsText(shown, culture);
  if (shown < 0) return "\u2212" + ChipsText(-shown, culture);
  return ChipsText(0, culture);
}

// Chips as the table pays them: whole, or with the half chip an odd stake leaves.
std::string TableChips(double amount, const platform::Culture& culture) {
  return ChipsText(std::round(amount * 10) / 10, culture);
}

constexpr const char* kNothingYet = "\u2013";

// A value as the hint writes it, that a wrapping line never breaks after its
// sign ("−" then "%37,6" on the next line): a word joiner holds them together.
std::string Worth(double value, const platform::Culture& culture) {
  std::string text = strategy::PercentText(value, culture);
  for (const char* sign : {"+", "\u2212"})
    if (text.rfind(sign, 0) == 0) return text.insert(std::string_view(sign).size(), "\u2060");
  return text;
}

}  // namespace

std::string CoachQuestionText(const strategy::Evaluation& values, Play chosen,
                              const platform::Culture& culture) {
  auto worth = [&](Play play) {
    const strategy::PlayValue& v = values[play];
    return (v.exact ? std::string() : std::string("\u2248")) + Worth(v.value, culture);
  };
  const std::string best = Text(strategy::PlayName(values.best));
  const std::string play = Text(strategy::PlayName(chosen));
  // A play's name and its value stay on one line.
  constexpr const char* kKeepTogether = "\u00A0";
  return ReplaceEllipsis(Text("coachWorth"), best) + kKeepTogether + worth(values.best) + ", " + play +
         kKeepTogether + worth(chosen) + ": " + ReplaceEllipsis(Text("coachAnyway"), play);
}

std::string CoachInsuranceText(const strategy::InsuranceValue& value, bool take,
                               const platform::Culture& culture) {
  return ReplaceEllipsis(Text(take ? "coachTakeInsurance" : "coachDeclineInsurance"),
                         Worth(value.value, culture));
}

const strategy::Evaluation* StrategyCoach::ValuesNow() const {
  if (!table || !values_ || values_->insurance || askedFor_.empty() || DecisionKey(*table) != askedFor_)
    return nullptr;
  return &values_->evaluation;
}

const strategy::InsuranceValue* StrategyCoach::InsuranceNow() const {
  if (!table || !values_ || !values_->insurance || askedFor_.empty() || DecisionKey(*table) != askedFor_)
    return nullptr;
  return &values_->insuranceValue;
}

bool StrategyCoach::Asking() const {
  return question && question->Find("Root") && question->Find("Root")->activeSelf();
}

// A key that answers the question (N) also names an action under it: the
// press that answered is not a choice as well.
bool StrategyCoach::Choosable() const {
  return table && !Asking() && world().time.frameCount != answeredAtFrame_;
}

void StrategyCoach::Choose(Play play) {
  if (!Choosable()) return;
  const strategy::Evaluation* values = ValuesNow();
  if (values && strategy::ShouldAsk(*values, play, file_.settings)) {
    Ask(CoachQuestionText(*values, play, LocalizationManager::CurrentCulture()), [this, play] {
      if (ValuesNow()) Carry(play);
    });
    return;
  }
  Carry(play);
}

void StrategyCoach::Ask(const std::string& text, std::function<void()> carry) {
  pending_ = std::move(carry);
  askedAtFrame_ = world().time.frameCount;
  SetText(questionText, text);
  PlayState(question.get(), "Come");
}

// The press that asked (a key that also answers, Y or N) is not its own answer.
bool StrategyCoach::Answerable() const { return Asking() && world().time.frameCount != askedAtFrame_; }

void StrategyCoach::ChooseInsurance(bool take, std::function<void()> answer) {
  if (!Choosable()) return;
  const strategy::InsuranceValue* value = InsuranceNow();
  if (value && strategy::ShouldAskInsurance(*value, take, file_.settings)) {
    Ask(CoachInsuranceText(*value, take, LocalizationManager::CurrentCulture()),
        [this, answer = std::move(answer)] {
          if (InsuranceNow() && answer) answer();
        });
    return;
  }
  if (answer) answer();
}

void StrategyCoach::Carry(Play play) {
  GamePlayController* t = table.get();
  auto* profile = UltimateController::Instance();
  if (!t || !profile) return;
  if (const strategy::Evaluation* values = ValuesNow()) {
    const double stake = HandStake(*t, *profile);
    strategy::CountDecision(profile->coachSession, *values, play, stake);
    strategy::CountDecision(file_.totals, *values, play, stake);
  }
  switch (play) {
    case Play::Hit:
      t->Hit();
      break;
    case Play::Stand:
      t->Stand();
      break;
    case Play::Double:
      t->Double();
      break;
    case Play::Split:
      t->Split();
      break;
    case Play::Surrender:
      t->Surrender();
      break;
  }
}

void StrategyCoach::Confirm() {
  if (!Answerable()) return;
  answeredAtFrame_ = world().time.frameCount;
  PlayState(question.get(), "New State");
  // The hand waited for the answer; should it have moved on meanwhile, the play is void.
  std::function<void()> carry = std::move(pending_);
  pending_ = nullptr;
  if (carry) carry();
}

void StrategyCoach::TakeBack() {
  if (!Answerable()) return;
  answeredAtFrame_ = world().time.frameCount;
  pending_ = nullptr;
  PlayState(question.get(), "New State");
}

void StrategyCoach::FlipCoach() {
  file_.settings.on = !file_.settings.on;
  ShowSettings();
  Keep();
}

void StrategyCoach::NextThreshold() {
  file_.settings.threshold = strategy::NextCoachThreshold(file_.settings.threshold);
  ShowSettings();
  Keep();
}

void StrategyCoach::ShowSettings() {
  const std::string threshold =
      strategy::ShareText(file_.settings.threshold / 100.0, LocalizationManager::CurrentCulture(), false);
  for (const Switch& s : switches) {
    if (table) table->OpenClose(file_.settings.on, s.knob, s.onText, s.offText, s.onTextTr, s.offTextTr);
    SetText(s.threshold, threshold);
  }
}

void StrategyCoach::OpenSession() {
  FillSession();
  PlayState(sessionPanel.get(), "Come");
  if (optionsBody) optionsBody->SetActive(false);
}

void StrategyCoach::CloseSession() {
  PlayState(sessionPanel.get(), "New State");
  if (optionsBody) optionsBody->SetActive(true);
}

void StrategyCoach::FillSession() {
  auto* profile = UltimateController::Instance();
  if (!profile) return;
  const auto& culture = LocalizationManager::CurrentCulture();
  auto fill = [&](const strategy::CoachFigures& f, std::array<engine::Ref<engine::Text>, kRows>& values,
                  std::array<engine::Ref<engine::Text>, kRows>& notes) {
    SetText(values[0], culture.FormatN0(double(f.hands)));
    SetText(values[1], SignedChips(f.net, culture));
    SetText(values[2], f.biggestWin > 0 ? TableChips(f.biggestWin, culture) : kNothingYet);
    const auto accuracy = strategy::Accuracy(f);
    SetText(values[3], accuracy ? strategy::ShareText(*accuracy, culture) : kNothingYet);
    SetText(notes[3], f.decisions > 0 ? culture.FormatN0(double(f.bestPlays)) + " / " +
                                            culture.FormatN0(double(f.decisions))
                                      : std::string());
    SetText(values[4], f.decisions > 0 ? ChipsText(std::round(f.givenUp), culture) : kNothingYet);
    const auto share = strategy::GivenUpShare(f);
    SetText(notes[4], f.decisions > 0 && share ? strategy::ShareText(*share, culture) : std::string());
  };
  fill(profile->coachSession, sessionValues, sessionNotes);
  fill(file_.totals, totalValues, totalNotes);
}

void StrategyCoach::Keep() {
  if (!loaded_) return;
  strategy::SaveCoachFile(world().app.persistentDataPath, file_);
}

void StrategyCoach::Start() {
  // Without a data folder (a bare test world) nothing is read or written.
  if (!world().app.persistentDataPath.empty()) {
    file_ = strategy::LoadCoachFile(world().app.persistentDataPath);
    loaded_ = true;
  }
  if (table) settledSeen_ = table->roundsSettled();
  ShowSettings();
  // Started with the table, so the first decision's values come as quickly as any.
  worker_ = std::make_shared<strategy::HintWorker>();
}

// Asks for the values of each decision as it opens, so that they are known
// by the time the player has looked at the cards (a millisecond or two).
void StrategyCoach::FollowDecision() {
  const std::string key = DecisionKey(*table);
  if (key == askedFor_) return;
  auto* profile = UltimateController::Instance();
  std::optional<strategy::HintRequest> request;
  if (profile) request = HintRequestAt(*table, *profile);
  values_.reset();
  if (!request) {
    // No decision: the next one is asked for afresh, whatever its key.
    askedFor_.clear();
    return;
  }
  if (!worker_) return;
  askedFor_ = key;
  request->id = ++asked_;
  worker_->Submit(std::move(*request));
}

void StrategyCoach::FollowRound() {
  auto* profile = UltimateController::Instance();
  if (!profile) return;
  const bool betting = profile->ledger.betsOpen;
  if (wasBetting_ && !betting) {
    // The deal: from here on every chip paid or kept belongs to this round.
    inRound_ = true;
    roundStart_ = PlayerGain(*profile);
    roundBet_ = profile->bet;
  }
  wasBetting_ = betting;
  if (table->roundsSettled() == settledSeen_) return;
  settledSeen_ = table->roundsSettled();
  if (!inRound_) return;
  inRound_ = false;
  const double net = PlayerGain(*profile) - roundStart_;
  strategy::CountHand(profile->coachSession, net, roundBet_);
  strategy::CountHand(file_.totals, net, roundBet_);
  Keep();
}

void StrategyCoach::Update() {
  if (!table) return;
  FollowDecision();
  FollowRound();
  if (!worker_) return;
  if (auto result = worker_->Take())
    if (result->id == asked_) values_ = std::move(*result);
}

void StrategyCoach::OnApplicationPause(bool paused) {
  if (paused) Keep();
}

void StrategyCoach::OnDestroy() {
  Keep();
  worker_.reset();
}

}  // namespace game
