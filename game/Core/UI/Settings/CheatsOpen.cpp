/*
 * Collects a sequence of keys while the component is enabled. OnEnable subscribes the button and
 * the toggles, their events all end in Append, and OnDisable forgets both the sequence and the
 * listeners.
 */
#include "game/Core/UI/Settings/CheatsOpen.h"

#include "engine/console/DebugConsole.h"

namespace Core::UI {

void CheatsOpen::OnEnable() {
  Unbind();
  if (versionButton) versionId_ = versionButton->onClick.AddListener([this] { Append(versionButtonKey); }, this);
  // The toggle's new state is ignored, so switching on and switching off append the same key.
  auto bindToggle = [this](Engine::Ptr<Engine::UI::Toggle>& toggle, Engine::SubscriptionId& id, const std::string* key) {
    if (toggle) id = toggle->onValueChanged.AddListener([this, key](bool) { Append(*key); }, this);
  };
  bindToggle(firstToggle, firstId_, &firstToggleKey);
  bindToggle(secondToggle, secondId_, &secondToggleKey);
  bindToggle(thirdToggle, thirdId_, &thirdToggleKey);
}

void CheatsOpen::OnDisable() {
  currentPassword_.clear();
  Unbind();
}

void CheatsOpen::Append(const std::string& key) {
  currentPassword_ += key;
  // The whole sequence is compared, not its end, so one extra key at the front prevents a match.
  if (!password.empty() && currentPassword_ == password) Engine::Console::DebugConsole::Current().SetIsTriggerEnabled(true);
}

void CheatsOpen::Unbind() {
  // An id of 0 means not subscribed, which makes repeated calls harmless.
  if (versionButton && versionId_) versionButton->onClick.RemoveListener(versionId_);
  if (firstToggle && firstId_) firstToggle->onValueChanged.RemoveListener(firstId_);
  if (secondToggle && secondId_) secondToggle->onValueChanged.RemoveListener(secondId_);
  if (thirdToggle && thirdId_) thirdToggle->onValueChanged.RemoveListener(thirdId_);
  versionId_ = firstId_ = secondId_ = thirdId_ = 0;
}

}  // namespace Core::UI
