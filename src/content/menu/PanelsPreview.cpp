/*
 * Builds a small scene in which a plain main panel and two full-screen panels take turns on one
 * canvas. Each shell is made hidden and hands back only its back button, from which the scene
 * builder reaches the panel again to fill it. Opening hides the main panel and shows the chosen
 * one, and the shell's back listener reverses this.
 */
#include "content/menu/PanelsPreview.h"

#include <string>

#include "content/art/PlateArt.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/menu/SettingsPanel.h"
#include "content/menu/StatsPanel.h"
#include "content/shared/Profile.h"
#include "game/widgets/BackKeyStack.h"

namespace content::menu {
namespace {

using engine::GameObject;

// The shell of a panel; returns its back button.
engine::Button* Shell(engine::World& world, GameObject* root, const std::string& name,
                      const std::string& title, GameObject* main) {
  auto* panel = kit::UiObject(world, name, root, {0, 0}, {1080, 1920});
  kit::UiPicture(world, "Backdrop", panel, {0, 0}, {1080, 1920}, {}, engine::Color::Hex(0x0B2A19));
  // Heights count from the centre, y up: the bar spans 750 to 950 and the board -750 to 670, which
  // leaves 80 between them.
  kit::Picture(world, "TopBar", panel, {0, 850}, {1080, 200}, kit::kPlatePath);
  kit::TitleCaption(world, title, panel, {40, 850}, {760, 110}, 76);
  kit::Picture(world, "Board", panel, {0, -40}, {940, 1420}, kit::kPanelPath);
  auto* back = kit::PlateButton(world, "BackButton", panel, {-450, 850}, {112, 112}, kit::kRoundButtonPath);
  engine::Ref<GameObject> shown(panel), mainRef(main);
  // The listener holds engine references and tests each one, so a panel that is gone is skipped.
  back->AddListener([shown, mainRef] {
    if (auto* p = shown.get()) p->SetActive(false);
    if (auto* m = mainRef.get()) m->SetActive(true);
  });
  panel->SetActive(false);
  return back;
}

}  // namespace

engine::SceneDefinition PanelsPreviewSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Panels";
  def.build = [](engine::World& world) {
    kit::RegisterUiArt(world.resources);
    // Comes before the panels because BuildSettingsPanel reads the profile as it builds, to pick
    // the starting design and deck count.
    AddProfile(world);
    kit::MakeCamera(world, engine::Color::Hex(0x06140C));
    auto* root = kit::MakeCanvas(world, "canvas", 0);
    auto* main = kit::UiObject(world, "MainPanel", root, {0, 0}, {1080, 1920});
    auto* statsBack = Shell(world, root, "canvasStat", "statistics", main);
    auto* settingsBack = Shell(world, root, "canvasSettings", "settings", main);
    // Works only while the back button is a direct child of its panel, as Shell makes it.
    GameObject* statsPanel = statsBack->gameObject()->parent();
    GameObject* settingsPanel = settingsBack->gameObject()->parent();
    BuildStatsPanel(world, statsPanel, main, statsBack);
    BuildSettingsPanel(world, settingsPanel, main, settingsBack);
    const struct {
      const char* name;
      const char* key;
      float y;
      GameObject* panel;
    } opens[] = {{"OpenStats", "statistics", 150, statsPanel},
                 {"OpenSettings", "settings", -150, settingsPanel}};
    for (const auto& o : opens) {
      auto* b = kit::PlateButton(world, o.name, main, {0, o.y}, {560, 150},
                                 art::ButtonPlatePath(art::ButtonPlate::Deal));
      kit::Caption(world, o.key, b->gameObject(), {0, 4}, {500, 110}, 56);
      // Captured by value, since the table and its loop variable end with the build while the
      // listener stays on the button.
      engine::Ref<GameObject> panelRef(o.panel), mainRef(main);
      b->AddListener([panelRef, mainRef] {
        if (auto* m = mainRef.get()) m->SetActive(false);
        if (auto* p = panelRef.get()) p->SetActive(true);
      });
    }
    auto* keys = root->AddComponent<game::BackKeyStack>();
    keys->AddPanel(statsPanel, statsBack);
    keys->AddPanel(settingsPanel, settingsBack);
  };
  return def;
}

}  // namespace content::menu
