#pragma once
// Screen markers that follow world targets: the markers layer is made with the first target and
// goes once its last marker has faded out. Listeners learn through the static events which marker
// stands for which target; the removed event comes as the marker starts to fade.
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::TargetUI {
class TargetUITargetBase;
class TargetUIPartBase;
class ScreenMarkersUI;
}  // namespace Core::UI::TargetUI

namespace Core::UI::Providers {

class ScreenMarkersUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  using Target = ::Core::UI::TargetUI::TargetUITargetBase;
  using Part = ::Core::UI::TargetUI::TargetUIPartBase;

  static inline ScreenMarkersUIProvider* Instance = nullptr;
  static inline Engine::Event<Target*, Part*> TargetUI_OnAddTargetComplete;
  static inline Engine::Event<Target*, Part*> TargetUI_OnRemoveTargetComplete;

  Engine::Template screenMarkersUIPrefab;
  int generalOrder = 1;
  Engine::Ptr<::Core::UI::TargetUI::ScreenMarkersUI> spawnedScreenMarkersUI;

  ~ScreenMarkersUIProvider() override;
  void ManualAwake() override { Instance = this; }

  // A marker from the template on the target; every marker fades in again.
  static void AddTarget(Target* target, const Engine::Template& targetUIPrefab);
  // Nothing when the target has no marker.
  static void RemoveTarget(Target* target);
  Part* MarkerOf(const Target* target) const;

 private:
  void ScreenMarkersUI_OnAllMarkersDestroy();
};

}  // namespace Core::UI::Providers
