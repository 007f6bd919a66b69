// A stand-alone strip of the six themed tables: each centred table's button
// may be pressed and its light is on; its back control returns to the menu.
// What a table's button starts is the scene's business.
#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/ui/Ui.h"

namespace game {

class TablesController : public engine::Component<TablesController> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr int kTables = 6;
  static constexpr int kOverlayChild = 1;

  TablesController();

  std::array<ObjectRef, kTables> slidersTables;  // each a button, its overlay at child 1
  std::array<ObjectRef, kTables> ballsTables;
  ObjectRef scrollViewTables;  // the strip's content
  float boundary1Tables = 750.0f, boundary2Tables = 450.0f, boundary3Tables = 150.0f;
  float boundary4Tables = -150.0f, boundary5Tables = -450.0f, boundary6Tables = -750.0f;

  void Update() override;
  // Back to the main menu, a tenth of a second later.
  void MainMenu();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void LoadMenu();
};

}  // namespace game
