// The menu's ambient effects: the shine behind the wheel button turns while
// the daily spin waits and the lit strip light's halo pulses, and neither
// takes a touch from what lies under it.
#include <gtest/gtest.h>

#include "content/MenuDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace {

bool Within(const engine::GameObject* o, const engine::GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

TEST(MenuAmbienceTest, TheWheelShineTurnsAndTheLitLightPulsesWithoutTakingATouch) {
  menutest::MenuDriver m;
  m.Frames(2);
  engine::GameObject* shine = m.Object("WheelButton")->Find("Shine");
  ASSERT_NE(shine, nullptr);
  ASSERT_TRUE(shine->activeInHierarchy()) << "the daily spin is ready on a first launch";
  int lit = 0;
  while (lit < 3 && !m.PageLit(lit)) ++lit;
  ASSERT_LT(lit, 3);
  engine::GameObject* halo = m.menu->ballLight[std::size_t(lit)]->Find("Halo");
  ASSERT_NE(halo, nullptr);
  const float turn = shine->localEulerAngles.z;
  const float glow = halo->GetComponent<engine::UiImage>()->color.a;
  m.Frames(20);
  EXPECT_NE(shine->localEulerAngles.z, turn);
  EXPECT_NE(halo->GetComponent<engine::UiImage>()->color.a, glow);

  // A touch on either finds what is under it, never the effect; on the
  // wheel inside the shine it still starts the spin.
  for (const engine::GameObject* effect : {shine, halo}) {
    // Its middle, and near its rim (on the shine, its rays).
    const float reach = effect->GetComponent<engine::RectTransform>()->size.x * 0.45f;
    const engine::Vec2 at = menutest::MenuDriver::ScreenOf(effect) + engine::Vec2{0, -reach};
    for (const engine::Vec2 p : {menutest::MenuDriver::ScreenOf(effect), at})
      EXPECT_FALSE(Within(m.world.events().RaycastUi(p), effect)) << effect->name;
  }
  m.Tap("WheelButton");
  m.Frames(30);
  EXPECT_TRUE(m.world.FindObject("WheelPopUp")->Find("Root")->activeInHierarchy());
}

}  // namespace
