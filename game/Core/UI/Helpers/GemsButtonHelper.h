#pragma once
// Colours the price text of a pay-with-currency button by whether the player can afford it, and
// writes a currency price on it as plain digits. It watches the requirement only while enabled.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/Core/Requirements/RequirementStatus.h"

namespace Core::Requirements {
class UpdatableRequirement;
}

class GemsButtonHelper : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Text> gemsText;
  Engine::Color noGemsColor{1.0f, 0.0f, 0.0f, 1.0f};
  Engine::Ptr<::Core::Requirements::UpdatableRequirement> requirement;

  Engine::Color defaultColor = Engine::Color::white();

  void ApplyDefaultSettings();
  void ApplyNoGemsSettings();
  void SetTextColor(const Engine::Color& color);
  void CheckRequirements();
  // Takes an unset price text from the parent's children and lets its colour win over colour tags.
  void OnValidate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Requirement_OnRequirementUpdated(::Core::Requirements::UpdatableRequirement* updated,
                                        ::Core::Requirements::RequirementStatus status);
  Engine::SubscriptionId subscription_ = 0;
};
