#pragma once
// The markers layer: one screen-wide window holding one marker per world target. A removed marker
// fades out before it goes; the layer tells when its last marker is gone.
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/routines/Routine.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI::TargetUI {

class TargetUITargetBase;
class TargetUIPartBase;

class ScreenMarkersUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  using Callback = std::function<void(TargetUITargetBase*, TargetUIPartBase*)>;

  Engine::Event<> OnAllMarkersDestroy;
  // The container markers are made under; the layer itself when unset.
  Engine::Ptr<Engine::Transform> uiPartParrent;
  Foundation::UIConfig config;
  std::map<const TargetUITargetBase*, Engine::Ptr<TargetUIPartBase>> spawnedParts;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  // A new marker from the template on the target, replacing one it had (without a callback for
  // that one); nothing without a target or a template.
  void AddTarget(TargetUITargetBase* target, const Engine::Template& targetUIPrefab, const Callback& callback);
  // Drops the target's marker at once and destroys it once it has faded out.
  void RemoveTarget(TargetUITargetBase* target, const Callback& callback);
  void ShowAllMarkers();
  void Interrupted();
  TargetUIPartBase* MarkerOf(const TargetUITargetBase* target) const;

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine RemoveRoutine(Engine::Ptr<TargetUIPartBase> part);
  void Part_OnShowTargetClick(TargetUIPartBase* part, TargetUITargetBase* target);
};

}  // namespace Core::UI::TargetUI
