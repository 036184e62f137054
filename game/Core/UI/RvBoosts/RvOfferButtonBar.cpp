#include "game/Core/UI/RvBoosts/RvOfferButtonBar.h"

#include "engine/core/GameObject.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"

namespace Core::UI {

namespace {
constexpr float kShowTime = 0.3f;
constexpr float kHideTime = 1.0f;
}  // namespace

RvOfferButtonBar::~RvOfferButtonBar() {
  if (openButton && listening_) openButton->onClick.RemoveListener(this, &RvOfferButtonBar::OpenButton_OnClick);
}

void RvOfferButtonBar::SetPressHandler(std::function<void()> onPress) {
  onPress_ = std::move(onPress);
  if (openButton && !listening_) {
    openButton->onClick.AddListener(this, &RvOfferButtonBar::OpenButton_OnClick);
    listening_ = true;
  }
}

void RvOfferButtonBar::ShowButtonBar() {
  if (gameObject()->activeSelf()) return;
  if (onScreenUIPart) onScreenUIPart->Show(kShowTime);
  gameObject()->SetActive(true);
}

void RvOfferButtonBar::HideButtonBar() {
  if (!gameObject()->activeSelf()) return;
  if (onScreenUIPart) onScreenUIPart->Hide(kHideTime);
  gameObject()->SetActive(false);
}

bool RvOfferButtonBar::IsShown() const { return gameObject()->activeSelf(); }

void RvOfferButtonBar::OpenButton_OnClick() {
  if (onPress_) onPress_();
}

}  // namespace Core::UI
