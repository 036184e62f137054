#pragma once
// Combines the flags of every shown window and switches exactly the services whose combined flag
// changed. Reached only through UIRoot.AddConfiguration and RemoveConfiguration.
#include <memory>
#include <vector>

#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "engine/core/Object.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI::Foundation {

class UIConfigurationHelper {
 public:
  struct Element {
    const IConfigurableUIElement* identity = nullptr;
    Engine::Ptr<IConfigurableUIElement> element;
    // Read while the window lives; a window destroyed while shown keeps blocking with its last
    // flags until it is removed.
    UIConfig lastConfig;
  };

  // The shown windows, in the order they were added.
  std::vector<Element> elements;

  // The current combination, shared by every combiner and kept across roots; a fresh record at
  // every recombination, so a reference taken earlier keeps the old values.
  static std::shared_ptr<const UIConfig> config();
  // Back to all false, with no window holding a block, without any service call (a new run).
  static void ResetForNewRun();

  void Add(IConfigurableUIElement* element);
  void Remove(IConfigurableUIElement* element);

 private:
  void ApplyConfiguration();
};

}  // namespace Core::UI::Foundation
