// The table's rewarded videos, played by taps on the real table: the
// out-of-chips rescue and the doubled level-up bonus, each paid once through
// the wallet with the books checked after every frame, nothing for a video
// closed early, and no offer while no video is loaded. First against a
// service the test plays, then against the game's own local network with its
// full-screen clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/TableDriver.h"
#include "content/shared/RewardedVideo.h"
#include "content/shared/VideoOverlay.h"
#include "game/ScriptedAdService.h"
#include "game/profile/SaveFile.h"
#include "game/services/AdController.h"

namespace {

using tabletest::TableDriver;
using testsupport::ScriptedAdService;

// Looks for the button under the root's Panel child. A missing root, panel, child or component
// gives null, so a caller that dereferences the result relies on the popup being built.
engine::Button* PopupButton(engine::GameObject* root, const char* name) {
  engine::GameObject* o = root ? root->Find("Panel") : nullptr;
  o = o ? o->Find(name) : nullptr;
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

engine::GameObject* OutOfChips(TableDriver& t) { return t.gpc->chipFinishPopUp->Find("Root"); }
engine::GameObject* LevelUpPopUp(TableDriver& t) { return t.gpc->canvas->Find("LevelUpPopUp"); }

// The books of the run hold on every frame: the free chips and the stakes
// are the opening plus credits less losses, and the events say the same.
void WatchTheBooks(TableDriver& t, int& faults) {
  // Copied once, so the watch must start before any chips move; every later event is added to this
  // figure.
  const double opening = t.profile->ledger.opening;
  // The callback keeps references to the driver and the counter, so both must live as long as
  // frames are run.
  t.afterEveryFrame = [&t, &faults, opening] {
    const auto& l = t.profile->ledger;
    double byEvents = opening;
    for (auto& e : t.ResourceEvents())
      byEvents += e.flow == platform::ResourceFlow::Source ? e.amount : -e.amount;
    // The comparison is exact, which works because the amounts used here are whole chips or
    // halves. After a rescue from 3 chips, 153 + 0 staked must equal 3 + 150 credited - 0 lost,
    // and also 3 plus the one event of 150.
    if (t.profile->chips + l.staked != opening + l.credited - l.lost || t.profile->chips != byEvents)
      ++faults;
  };
}

struct ScriptedTable {
  explicit ScriptedTable(double chips, const std::function<void(game::UltimateController&)>& more = {})
      : t([&](game::UltimateController& p) {
          // The chips go in first, so the extra setup may override them.
          p.chips = chips;
          if (more) more(p);
          content::AddAdController(p.world(), service, "unit-1");
        }) {
    WatchTheBooks(t, faults);
  }
  // Initialised, with a video loaded and handed over.
  testsupport::ScriptedAd* VideoReady() {
    // The order matters: initialisation completes and a frame passes before the load is answered.
    // Two more frames then let the loaded video reach the popup's button, which is untappable
    // until then.
    service->CompleteInitialize();
    t.Frames(1);
    auto* ad = service->LoadSucceeds();
    t.Frames(2);
    return ad;
  }
  // Declared before the driver because members are built in this order: the driver's setup
  // callback hands this service to the ad controller. Destruction runs the other way, so the
  // service and the fault counter outlive the table that uses them.
  std::shared_ptr<ScriptedAdService> service = std::make_shared<ScriptedAdService>();
  int faults = 0;
  TableDriver t;
};

struct RescueCase {
  const char* name;
  bool themed;
  float level;
  double chips;
  double expected;  // the free chips after the video
  // googletest finds this by argument lookup and prints the row's name in place of its raw bytes.
  friend void PrintTo(const RescueCase& c, std::ostream* os) { *os << c.name; }
};

class TableRescueVideoTest : public ::testing::TestWithParam<RescueCase> {};

TEST_P(TableRescueVideoTest, AWatchedVideoPaysTheRescueOnceAndClosesThePopup) {
  const RescueCase& c = GetParam();
  ScriptedTable s(c.chips, [&](game::UltimateController& p) {
    p.level = c.level;
    if (c.themed) {
      // Setting the four bets makes 500 the table minimum that the themed row is topped up to.
      p.isTableGame = true;
      p.tableBet1 = 500, p.tableBet2 = 1000, p.tableBet3 = 2000, p.tableBet4 = 5000;
    }
  });
  TableDriver& t = s.t;
  engine::Button* video = PopupButton(OutOfChips(t), "VideoButton");
  ASSERT_TRUE(OutOfChips(t)->activeSelf());
  EXPECT_FALSE(video->interactable) << "no video loaded yet";
  auto* ad = s.VideoReady();
  ASSERT_TRUE(video->interactable);
  t.TapButton(video);
  ASSERT_EQ(ad->shows, 1);
  // The three callbacks arrive through FromAnotherThread, and just one frame is run before the
  // chips are read, so the credit has to land within that frame.
  ScriptedAdService::FromAnotherThread([&] {
    ad->Open();
    ad->EarnReward();
    ad->Close();
  });
  t.Frames(1);
  EXPECT_DOUBLE_EQ(t.profile->chips, c.expected);
  t.Seconds(0.5f);
  EXPECT_FALSE(OutOfChips(t)->activeSelf()) << "the popup closes once the player has chips again";
  EXPECT_TRUE(t.RackChip(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_DOUBLE_EQ(t.profile->chips, c.expected) << "paid once";
  const auto events = t.ResourceEvents();
  // Asserted before events[0] is read, and it also rules out a second payment reported under
  // another name.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip",
                                                float(c.expected - c.chips), "Ads", "InGameAd"}));
  // Every credit is saved at once.
  EXPECT_DOUBLE_EQ(game::ReadSaveFile(t.dir.path()).data.chips, c.expected);
  EXPECT_EQ(s.faults, 0);
}

// The quick play rows gain 150 times the level: 3 + 150 = 153 at level 1, 4.5 + 450 = 454.5 at
// level 3. The themed row is raised to its lowest bet instead, so 120 gains only 380.
INSTANTIATE_TEST_SUITE_P(Tables, TableRescueVideoTest,
                         ::testing::Values(RescueCase{"QuickPlayLevel1", false, 1, 3, 153},
                                           RescueCase{"QuickPlayLevel3", false, 3, 4.5, 454.5},
                                           RescueCase{"ThemedTopsUpToTheMinimum", true, 1, 120, 500}),
                         [](const ::testing::TestParamInfo<RescueCase>& info) {
                           // These become part of the test names, so each must be unique and made
                           // of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(TableVideoTest, AVideoClosedEarlyPaysNothingAndThePopupStaysForTheOtherWayOut) {
  ScriptedTable s(3);
  TableDriver& t = s.t;
  auto* ad = s.VideoReady();
  t.TapButton(PopupButton(OutOfChips(t), "VideoButton"));
  // Closed with no EarnReward before it, which is all that tells this from a watched video.
  ad->Close();
  t.Frames(2);
  EXPECT_DOUBLE_EQ(t.profile->chips, 3);
  EXPECT_TRUE(OutOfChips(t)->activeSelf());
  EXPECT_FALSE(PopupButton(OutOfChips(t), "VideoButton")->interactable) << "until the next video loads";
  EXPECT_EQ(s.service->loadCalls, 2) << "the next video is asked for at once";
  t.TapButton(PopupButton(OutOfChips(t), "LeaveButton"));
  // Leaving pays 50 of its own, 3 + 50 = 53, so the abandoned video has not used up that way out.
  EXPECT_DOUBLE_EQ(t.profile->chips, 53);
  EXPECT_EQ(s.faults, 0);
}

TEST(TableVideoTest, TheDoubledLevelUpBonusIsPaidOnceAndClosesThePopup) {
  ScriptedTable s(1000, [](game::UltimateController& p) { p.level = 12; });
  TableDriver& t = s.t;
  auto* ad = s.VideoReady();
  t.gpc->LevelUp();
  // Gives the popup time to open before its button is checked and tapped.
  t.Seconds(0.6f);
  engine::Button* twice = PopupButton(LevelUpPopUp(t), "DoubleButton");
  ASSERT_TRUE(LevelUpPopUp(t)->activeSelf());
  ASSERT_TRUE(twice->interactable);
  t.TapButton(twice);
  ad->EarnReward();
  ad->Close();
  t.Frames(2);
  EXPECT_DOUBLE_EQ(t.profile->chips, 1000 + 3600);
  EXPECT_FALSE(LevelUpPopUp(t)->activeSelf());
  EXPECT_FALSE(t.gpc->levelUpPending_);
  const auto events = t.ResourceEvents();
  ASSERT_EQ(events.size(), 1u);
  // A single event carries the whole 3600, so the doubled bonus is one credit and not a bonus with
  // a second payment on top.
  EXPECT_EQ(events[0],
            (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", 3600, "Ads", "LevelUp"}));
  // A second delivery (a late duplicate) finds nothing to pay.
  t.gpc->HandleLevelUp();
  // The pending flag is already down here, so neither the doubled nor the plain collection may
  // move the chips.
  t.gpc->CollectLevelUp();
  EXPECT_DOUBLE_EQ(t.profile->chips, 1000 + 3600);
  EXPECT_EQ(s.faults, 0);
}

TEST(TableVideoTest, WithoutAVideoTheOfferIsNotTappable) {
  ScriptedTable s(3);
  TableDriver& t = s.t;
  s.service->CompleteInitialize();
  t.Frames(1);
  s.service->LoadFails();
  t.Seconds(1.0f);
  engine::Button* video = PopupButton(OutOfChips(t), "VideoButton");
  EXPECT_FALSE(video->interactable);
  t.TapButton(video);
  t.Frames(2);
  // No click was counted, so the tap was stopped at the button itself and not by a handler that
  // found no video.
  EXPECT_EQ(video->clickCount(), 0);
  EXPECT_DOUBLE_EQ(t.profile->chips, 3);
}

TEST(TableVideoTest, AnAbsurdRescueIsRefusedAndLoggedNeverCredited) {
  // A damaged level would make the rescue worth more than the game ever pays.
  ScriptedTable s(3, [](game::UltimateController& p) { p.level = 1e30f; });
  TableDriver& t = s.t;
  auto* ad = s.VideoReady();
  // The tap, reward and close are those of a paid rescue, so only the size of the sum can stop the
  // credit.
  t.TapButton(PopupButton(OutOfChips(t), "VideoButton"));
  ad->EarnReward();
  ad->Close();
  t.Frames(2);
  EXPECT_DOUBLE_EQ(t.profile->chips, 3);
  // With no event either, the refused sum is absent from the reports as well as from the balance.
  EXPECT_TRUE(t.ResourceEvents().empty());
  EXPECT_EQ(s.faults, 0);
}

// --- The game's own service and its clip --------------------------------

struct LocalTable {
  // No ad controller is added in the setup, so the table runs on the one it brings itself. The
  // counter again stands before the driver, which holds a reference to it.
  LocalTable() : t([](game::UltimateController& p) { p.chips = 3; }) { WatchTheBooks(t, faults); }
  content::VideoOverlay* Overlay() { return t.world.FindObjectOfType<content::VideoOverlay>(); }
  int faults = 0;
  TableDriver t;
};

TEST(TableLocalVideoTest, AClipWatchedToItsEndRescuesThePlayer) {
  LocalTable l;
  TableDriver& t = l.t;
  engine::Button* video = PopupButton(OutOfChips(t), "VideoButton");
  // Waits on the button and not for a fixed time, since this load is not answered by the test.
  ASSERT_TRUE(t.RunUntil([&] { return video->interactable; }, 5.0f)) << "the local network loads a video";
  t.TapButton(video);
  content::VideoOverlay* overlay = l.Overlay();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->playing());
  EXPECT_NE(overlay->countdown->text.find('5'), std::string::npos) << overlay->countdown->text;
  // A tap on the table under the clip reaches nothing.
  t.TapButton(PopupButton(OutOfChips(t), "LeaveButton"));
  // Had the tap got through, leaving would have paid 50 and shown 53.
  EXPECT_DOUBLE_EQ(t.profile->chips, 3);
  ASSERT_TRUE(t.RunUntil([&] { return t.profile->chips != 3; }, 8.0f));
  EXPECT_DOUBLE_EQ(t.profile->chips, 153);
  EXPECT_TRUE(overlay->playing()) << "the clip lingers a moment after the reward";
  ASSERT_TRUE(t.RunUntil([&] { return !overlay->playing(); }, 2.0f));
  t.Seconds(0.5f);
  EXPECT_FALSE(OutOfChips(t)->activeSelf());
  // Read again after the clip has closed, so a second credit on closing would show.
  EXPECT_DOUBLE_EQ(t.profile->chips, 153);
  EXPECT_EQ(l.faults, 0);
}

TEST(TableLocalVideoTest, TheCloseButtonOrTheBackKeyEndTheClipWithoutAReward) {
  LocalTable l;
  TableDriver& t = l.t;
  engine::Button* video = PopupButton(OutOfChips(t), "VideoButton");
  // Both ways of closing run on one table, so the second pass also needs a new video to load after
  // the first was abandoned.
  for (bool byKey : {false, true}) {
    ASSERT_TRUE(t.RunUntil([&] { return video->interactable; }, 5.0f));
    t.TapButton(video);
    content::VideoOverlay* overlay = l.Overlay();
    ASSERT_TRUE(overlay->playing());
    // Long enough for the clip to be under way, yet short of the reward, which the countdown from
    // 5 puts later.
    t.Seconds(2.0f);
    if (byKey)
      t.PressKey(engine::Key::Escape);
    else
      t.TapButton(overlay->closeButton.get());
    EXPECT_FALSE(overlay->playing());
    // Another second passes so that a reward arriving after the close would still be seen.
    t.Seconds(1.0f);
    EXPECT_DOUBLE_EQ(t.profile->chips, 3);
    EXPECT_FALSE(t.gpc->leaving_) << "the back key closed the clip, not the table";
    EXPECT_TRUE(OutOfChips(t)->activeSelf());
  }
  EXPECT_EQ(l.faults, 0);
}

}  // namespace
