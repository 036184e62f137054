/*
 * Enabling paints the present state, starts the requirement's updates and subscribes to them;
 * disabling undoes the last two. Each status report then switches the text between the colour
 * saved in Awake and noGemsColor.
 */
#include "game/Core/UI/Helpers/GemsButtonHelper.h"

#include "engine/core/GameObject.h"
#include <string>

#include "engine/core/Transform.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Requirements/UpdatableRequirement.h"

using ::Core::Requirements::RequirementStatus;
using ::Core::Requirements::UpdatableRequirement;

void GemsButtonHelper::OnValidate() {
  if (!gemsText && transform()->parent())
    gemsText = transform()->parent()->GetComponentInChildren<Engine::UI::Text>(true);
  if (gemsText) gemsText->SetOverrideColorTags(true);
}

void GemsButtonHelper::Awake() {
  // Must be read before the first recolouring, or the warning colour could be saved as the normal
  // one.
  if (gemsText) defaultColor = gemsText->color();
}

void GemsButtonHelper::OnEnable() {
  if (!requirement) return;
  // Sets the colour at once, without waiting for the first update to arrive.
  CheckRequirements();
  requirement->StartUpdateRequirement();
  subscription_ = requirement->OnRequirementUpdated().Add(this, &GemsButtonHelper::Requirement_OnRequirementUpdated);
  // A currency price (the skip-advert kind included) is written without grouping or big-number format.
  if (auto* price = dynamic_cast<::Core::Requirements::CurrencyRequirement*>(requirement.get()); price && gemsText)
    gemsText->SetText(std::to_string(price->requiredCurrency.value));
}

void GemsButtonHelper::OnDisable() {
  if (!requirement) return;
  // Stop and removal go to the requirement held now, so it must not be exchanged while the
  // component is enabled.
  requirement->StopUpdateRequirement();
  requirement->OnRequirementUpdated().Remove(subscription_);
  subscription_ = 0;
}

void GemsButtonHelper::Requirement_OnRequirementUpdated(UpdatableRequirement* /*updated*/, RequirementStatus status) {
  // Any status other than Success counts as not affordable.
  if (status == RequirementStatus::Success) ApplyDefaultSettings();
  else ApplyNoGemsSettings();
}

void GemsButtonHelper::CheckRequirements() {
  // A missing requirement also gives the "no gems" colour.
  if (requirement && requirement->IsRequirementMet()) ApplyDefaultSettings();
  else ApplyNoGemsSettings();
}

void GemsButtonHelper::ApplyDefaultSettings() { SetTextColor(defaultColor); }

void GemsButtonHelper::ApplyNoGemsSettings() { SetTextColor(noGemsColor); }

void GemsButtonHelper::SetTextColor(const Engine::Color& color) {
  if (gemsText) gemsText->SetColor(color);
}
