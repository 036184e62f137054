#pragma once
// Combines the flags of every shown window and switches exactly the services whose combined flag
// changed. Reached only through UIRoot.AddConfiguration and RemoveConfiguration.
#include <memory>
#include <vector>

#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI::Foundation {

class UIConfigurationHelper {
 public:
  // The shown windows, in the order they were added.
  std::vector<IConfigurableUIElement*> elements;

  // The current combination, shared by every combiner and kept across roots; a fresh record at
  // every recombination, so a reference taken earlier keeps the old values.
  static std::shared_ptr<const UIConfig> config();
  // Back to all false without any service call (a new run).
  static void ResetForNewRun();

  void Add(IConfigurableUIElement* element);
  void Remove(IConfigurableUIElement* element);

 private:
  void ApplyConfiguration();
};

}  // namespace Core::UI::Foundation
