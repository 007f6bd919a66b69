// The table's rules card: a popup stating the rules of the table as it plays
// now (its shoe, its payouts). The content builds it hidden; anything at the
// table may open it (its button, the options panel).
#pragma once

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"

namespace game {

class RulesCard : public engine::Component<RulesCard> {
 public:
  // The card is this object's child "Root"; its animator brings it in with "Come".
  engine::Ref<engine::Text> body;

  // Writes the rules for the profile's shoe and brings the card in, over
  // everything else on its canvas.
  void Open();
  void Close();
  bool IsOpen() const;
};

}  // namespace game
