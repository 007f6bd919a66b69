/*
 * Holds one number per thread; nested scopes set it and put back what they found.
 */
#include "engine/DrawingDetail.h"

namespace engine {
namespace {
thread_local float currentDetail = 1.0f;
}  // namespace

float DrawingDetail() { return currentDetail; }

DrawingDetailScope::DrawingDetailScope(float detail) : previous_(currentDetail) {
  // Zero, negative and NaN details become 1.
  currentDetail = detail > 0.0f ? detail : 1.0f;
}

DrawingDetailScope::~DrawingDetailScope() { currentDetail = previous_; }

}  // namespace engine
