// The animation states of every card: the deal family ("Player3", "Comp2'",
// "RSplitPlayer4'2", ...), the hole card's turn and the split moves. One
// controller serves the card designs and the card backs alike: tracks that
// name a child the object lacks (the face, the cover) are skipped.
#pragma once

#include <memory>

#include "engine/Animator.h"

namespace content::table {

// Child names of a card design object, in child order (0..2 face parts,
// 3..4 parts below the face).
inline constexpr const char* kCardEdge = "Edge";
inline constexpr const char* kCardFace = "Face";
inline constexpr const char* kCardCover = "Cover";  // the back, shown while the card flies face down
inline constexpr const char* kCardShadow = "Shadow";
inline constexpr const char* kCardContact = "Contact";

inline constexpr int kMaxHandCards = 7;
inline constexpr float kDealSeconds = 0.45f;
inline constexpr float kSlideSeconds = 0.3f;
inline constexpr float kTurnSeconds = 0.3f;

std::shared_ptr<engine::AnimatorController> MakeCardController();

}  // namespace content::table
