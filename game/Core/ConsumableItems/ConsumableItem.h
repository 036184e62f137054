#pragma once
// A reward good. Granting code adds it to the inventory, uses it and removes it again.
#include <string>

#include "engine/core/DataAsset.h"

namespace Core::ConsumableItems {

class ConsumableItem : public Engine::DataAsset {
 public:
  std::string uniqueID;
  std::string descriptionFormat;
  std::string nameFormat;

  virtual void Init() {}
  virtual void Use() = 0;
  virtual std::string GetDescription() const { return descriptionFormat; }
};

}  // namespace Core::ConsumableItems
