/*
 * Keeps the window that created this information line and forwards a close click to its HideOwner
 * while that window still exists.
 */
#include "game/Core/UI/StepsTutorialUI/StepsTutorialDownInfo.h"

#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"

namespace Core::UI {

void StepsTutorialDownInfo::Init(StepsTutorialUI* window) {
  owner = window;
  if (!closeButton) return;
  closeButton->onClick.AddListener(
      [this] {
        if (owner) owner->HideOwner();
      },
      this);
}

}  // namespace Core::UI
