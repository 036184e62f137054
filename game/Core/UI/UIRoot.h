#pragma once
// The one object every window is placed under. Windows are drawn in layers by draw order: each
// order in use gets a layer object under the root, made on first use, and a window registered
// under an order is attached to that order's layer. Callers go through the static operations.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/UI/UIProvider/IUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class UIRoot : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  // Set by the root's manual awake; reads as absent once the root's scene is gone.
  static inline Engine::Ptr<UIRoot> Instance;

  // Filled on demand and never emptied.
  std::map<int, Engine::Ptr<Engine::GameObject>> registeredUIParentsByOrder;
  // In registration order; an element registered twice is listed twice.
  std::vector<Engine::Ptr<Providers::IUIElement>> registeredUI;

  void ManualAwake() override { Instance = this; }

  // Without a root, both do nothing: the element stays where it was made.
  static void RegisterUI(int order, Providers::IUIElement* element);
  // Removes the first entry of the element; its object is neither moved nor destroyed.
  static void UnregisterUI(Providers::IUIElement* element);

  // The layer of the order, made on first use.
  Engine::Transform* GetLayer(int order);

 protected:
  void OnDestroy() override;
};

}  // namespace Core::UI
