#include "game/Core/TaskSystem/Obsolete/SpendAreaTutorial.h"

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/SpendArea.h"

namespace Core::TaskSystem::Obsolete {

namespace {
// The marker floats just above the area's floor.
constexpr float kMarkerLift = 0.07f;
}  // namespace

void SpendAreaTutorial::MarkSpendArea() {
  RemoveMarker(marker);
  marker = PutMarker(spendingArea ? spendingArea->transform() : nullptr, kMarkerLift, transform());
  ShowBubbleAfter(text1, text1Delay);
}

}  // namespace Core::TaskSystem::Obsolete
