#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

using ::Core::TaskSystem::DragToMoveTutorialUI;

void TutorialUIProvider::DragToMoveTutorialUI_Show() {
  if (!Instance) {
    Engine::Log::Warning("TutorialUIProvider is not awake; the drag-to-move hint is not shown.");
    return;
  }
  if (!Instance->spawnedDragToMoveTutorialUI) {
    auto hint = Engine::Instantiate<DragToMoveTutorialUI>(Instance->dragToMoveTutorialUIPrefab);
    if (!hint) {
      Engine::Log::Error("TutorialUIProvider has no drag-to-move hint template; the hint is not shown.");
      return;
    }
    Instance->spawnedDragToMoveTutorialUI = hint;
    UIRoot::RegisterUI(Instance->generalOrder, static_cast<Foundation::IConfigurableUIElement*>(hint.get()));
  }
  Instance->spawnedDragToMoveTutorialUI->Show();
}

void TutorialUIProvider::DragToMoveTutorialUI_Hide() {
  if (!Instance || !Instance->spawnedDragToMoveTutorialUI) return;
  Engine::Ptr<DragToMoveTutorialUI> hint = Instance->spawnedDragToMoveTutorialUI;
  hint->Hide([hint] {
    if (!hint) return;
    UIRoot::UnregisterUI(static_cast<Foundation::IConfigurableUIElement*>(hint.get()));
    if (Instance && Instance->spawnedDragToMoveTutorialUI.get() == hint.get()) Instance->spawnedDragToMoveTutorialUI = {};
    Engine::Object::Destroy(hint->gameObject());
  });
}

}  // namespace Core::UI::Providers
