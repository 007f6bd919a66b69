/*
 * Turns a hint result into localized rich text. HintText reads either the insurance or the play
 * half of the result, and in both cases the numbers go through PercentText, which chooses the
 * sign, and then ShareText, which fills the localized percent pattern.
 */
#include "game/strategy/HintText.h"

#include <cmath>

#include "game/localization/LocalizationManager.h"
#include "game/table/rules/RewardTexts.h"

namespace game::strategy {
namespace {

constexpr const char* kKeepTogether = "\u00A0";

std::string Text(const char* key) { return LocalizationManager::GetLocalizedText(key, TextType::NORMAL); }

std::string BestLine(const std::string& play) {
  return "<b>" + ReplaceEllipsis(Text("hintBest"), play) + "</b>";
}

}  // namespace

std::string ShareText(double share, const platform::Culture& culture, bool tenths) {
  std::string pattern = Text("hintPercent");
  // "12.3 %" must not break between its number and its sign.
  for (std::size_t at = pattern.find(' '); at != std::string::npos; at = pattern.find(' ', at))
    pattern.replace(at, 1, kKeepTogether);
  // The sign is dropped here because PercentText puts its own in front of the whole pattern, even
  // where the percent sign leads.
  const double percent = std::fabs(share) * 100;
  return ReplaceEllipsis(pattern, tenths ? culture.FormatF1(std::round(percent * 10) / 10)
                                         : culture.FormatN0(std::round(percent)));
}

std::string PercentText(double value, const platform::Culture& culture) {
  // Rounded to the tenth shown, so a value that reads 0.0 carries no sign.
  const double tenths = std::round(value * 1000);
  // The sign follows the rounded number: -0.1234 gives -123 and a minus before 12.3, while -0.0004
  // rounds to zero and gets none.
  const char* sign = tenths > 0 ? "+" : (tenths < 0 ? "\u2212" : "");
  return sign + ShareText(value, culture);
}

std::string HintText(const HintResult& result, const platform::Culture& culture) {
  if (result.insurance) {
    const InsuranceValue& v = result.insuranceValue;
    if (!v.offered) return Text("hintNone");
    // An insurance worth exactly 0 is advised against.
    const bool take = v.value > 0;
    return BestLine(Text(take ? "insurance" : "hintNoInsurance")) + "\n" + Text("insurance") + kKeepTogether +
           PercentText(v.value, culture);
  }
  const Evaluation& e = result.evaluation;
  // Without this check a refused evaluation would still name a best play, as best starts out as
  // Stand.
  if (e.verdict != Verdict::Valued) return Text("hintNone");
  // Counted ahead of the loop because the separator before the fourth play depends on how many
  // there are in total.
  int offered = 0;
  for (const auto& v : e.plays) offered += v.offered;
  std::string plays;
  int written = 0;
  for (int i = 0; i < kPlays; ++i) {
    const PlayValue& v = e.plays[std::size_t(i)];
    if (!v.offered) continue;
    // Four or five plays take two lines: three on the first.
    if (written > 0) plays += offered > 3 && written == 3 ? "\n" : "   ";
    ++written;
    // A play's name and its value stay together.
    plays += Text(PlayName(Play(i))) + kKeepTogether + (v.exact ? "" : "\u2248") +
             PercentText(v.value, culture);
  }
  return BestLine(Text(PlayName(e.best))) + "\n" + plays;
}

}  // namespace game::strategy
