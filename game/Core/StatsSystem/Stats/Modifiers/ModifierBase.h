#pragma once
// A change a stat applies while it is active. Stats hold private copies of the authored assets
// (Clone, held in shared pointers) and find entries by Equals: id and save flag, plus what each kind adds.
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"

namespace Core::StatsSystem::Stats {

class StatBase;

class ModifierBase : public Engine::DataAsset, public std::enable_shared_from_this<ModifierBase> {
 public:
  std::string uniqueID;
  bool isSaveable = true;
  bool isVisbleModifier = true;
  StatBase* statModifierOwner = nullptr;

  virtual void OnAddedModifier(StatBase* stat) { statModifierOwner = stat; }
  virtual void OnRemovedModifier(StatBase*) { statModifierOwner = nullptr; }
  virtual std::string GetJson() const { return ""; }
  virtual void SetJson(const std::string&) {}

  virtual bool Equals(const ModifierBase& other) const {
    return uniqueID == other.uniqueID && isSaveable == other.isSaveable;
  }
  // A private copy with the authored fields; each kind says what else travels with it.
  virtual std::unique_ptr<ModifierBase> Clone() const = 0;

 protected:
  void CopyBaseTo(ModifierBase& copy) const {
    copy.SetName(name());
    copy.uniqueID = uniqueID;
    copy.isSaveable = isSaveable;
    copy.isVisbleModifier = isVisbleModifier;
  }
};

}  // namespace Core::StatsSystem::Stats
