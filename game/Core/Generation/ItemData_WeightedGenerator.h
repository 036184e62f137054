#pragma once
// The item kind a customer asks for, a car needs or a step uses; item data compare by identity.
#include <memory>
#include <vector>

#include "game/Core/Generation/WeightedGeneratorBase.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::Generation {

class ItemData_WeightedGenerator : public WeightedGeneratorBase<Engine::Ptr<ItemData>> {
 public:
  ItemData_WeightedGenerator() = default;

  // Authored entries and rules keyed by item kind, kept with the asset; nothing reads them.
  std::vector<WeightedGenerationPartBase<ItemType>> default_DataToGenerationTemp;
  std::vector<std::shared_ptr<WeightedGeneratorRuleBase<ItemType>>> default_GenerationRulesTemp;
};

}  // namespace Core::Generation
