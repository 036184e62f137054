#pragma once
// A reward good. Granting code adds it to the inventory, uses it and removes it again.
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::ConsumableItems {

class ConsumableItem : public Engine::DataAsset {
 public:
  std::string uniqueID;
  // The card text, with at most one placeholder.
  std::string descriptionFormat;
  // Authored name; the card shows the localized one of localizationText.
  std::string nameFormat;
  ::Core::Localization::LocalizationTextSetter localizationText;
  // The reward card's icon: a template whose root carries a ConsumableItemUI of the item's kind.
  Engine::Template iconTemplate;

  virtual void Init() {}
  virtual void Use() = 0;
  virtual std::string GetDescription() const { return descriptionFormat; }
  // Identity unless a kind says otherwise.
  virtual bool Equals(const ConsumableItem& other) const { return this == &other; }

  ::Core::Localization::LocalizationTextSetter& LocalizationText() { return localizationText; }
  const Engine::Template& IconTemplate() const { return iconTemplate; }
};

}  // namespace Core::ConsumableItems
