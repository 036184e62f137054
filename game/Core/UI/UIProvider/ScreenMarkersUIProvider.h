#pragma once
// Screen markers that follow world targets: one marker per target, made from the caller's
// template. Listeners learn through the static events which marker stands for which target.
#include <map>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::TargetUI {
class TargetUITargetBase;
class TargetUIPartBase;
}  // namespace Core::UI::TargetUI

namespace Core::UI::Providers {

class ScreenMarkersUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  using Target = ::Core::UI::TargetUI::TargetUITargetBase;
  using Part = ::Core::UI::TargetUI::TargetUIPartBase;

  static inline ScreenMarkersUIProvider* Instance = nullptr;
  static inline Engine::Event<Target*, Part*> TargetUI_OnAddTargetComplete;
  static inline Engine::Event<Target*, Part*> TargetUI_OnRemoveTargetComplete;

  int generalOrder = 1;

  ~ScreenMarkersUIProvider() override;
  void ManualAwake() override { Instance = this; }

  // The template must carry a TargetUIPartBase; a target that has a marker keeps it.
  static void AddTarget(Target* target, const Engine::Template& targetUIPrefab);
  // Nothing when the target has no marker.
  static void RemoveTarget(Target* target);
  Part* MarkerOf(const Target* target) const;

 private:
  std::map<const Target*, Engine::Ptr<Part>> spawnedParts;
};

}  // namespace Core::UI::Providers
