#pragma once
// The one object every window and HUD element is placed under. Windows are drawn in layers by
// draw order: each order in use gets a layer object under the root, made on first use, and a
// window registered under an order is attached to that order's layer. HUD elements go to the HUD's
// panels instead. The root also owns the combiner of what shown windows block. Callers go through
// the static operations.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfigurationHelper.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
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
  Foundation::UIConfigurationHelper configurationHelper;

  void ManualAwake() override { Instance = this; }

  // Without a root, these do nothing: the element stays where it was made.
  static void RegisterUI(int order, Providers::IUIElement* element);
  // A window's configuration is not applied here: it is added when the window is shown.
  static void RegisterUI(int order, Foundation::IConfigurableUIElement* element);
  // No layer: the HUD places it into its panel.
  static void RegisterUI(Providers::IOnScreenUIElement* element);
  // Removes the first entry of the element; its object is neither moved nor destroyed, and a
  // window's configuration stays until RemoveConfiguration.
  static void UnregisterUI(Providers::IUIElement* element);
  static void UnregisterUI(Providers::IOnScreenUIElement* element);

  static void AddConfiguration(Foundation::IConfigurableUIElement* element);
  static void RemoveConfiguration(Foundation::IConfigurableUIElement* element);

  // The layer of the order, made on first use.
  Engine::Transform* GetLayer(int order);

 protected:
  void OnDestroy() override;

 private:
  static void Attach(Engine::Transform* layer, Providers::IUIElement* element);
  bool Remove(Providers::IUIElement* element);
};

}  // namespace Core::UI
