#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers {

using ::UICallback;

Engine::UI::RectTransform* PickOneOfferUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void PickOneOfferUI::Init(const std::vector<PickOneOfferData>& data, ::Core::Helpers::Timer* timer) {
  for (size_t i = 0; i < bars.size(); ++i) {
    if (!bars[i]) continue;
    const bool hasProduct = i < data.size();
    bars[i]->gameObject()->SetActive(hasProduct);
    if (hasProduct) bars[i]->Initialize(data[i]);
  }
  if (timerUI && timer) timerUI->Init(timer);
  if (subscribed_) return;
  subscribed_ = true;
  if (closeButton) closeSubscription_ = closeButton->onClick.AddListener([this] { CloseButton_OnClick(); }, this);
  for (auto& bar : bars)
    barSubscriptions_.push_back(bar ? bar->OnSelected.Add(
                                          [this](PickOneOfferBar* selected, const std::function<void(UICallback)>& callback) {
                                            Bar_OnSelected(selected, callback);
                                          },
                                          this)
                                    : 0);
}

void PickOneOfferUI::Show() {
  if (content) ::Extensions::Show(*content, 0.4f);
  barsRebuild_.Kill();
  Engine::Ptr<PickOneOfferUI> self(this);
  barsRebuild_ = Engine::Tweening::DOVirtual::DelayedCall(0.05f, [self] {
    if (!self) return;
    for (auto& bar : self->bars)
      if (bar) bar->RebuildLayout();
  });
}

void PickOneOfferUI::Hide() {
  if (content) ::Extensions::Hide(*content, nullptr, 0.3f, 0.1f);
}

bool PickOneOfferUI::IsShown() const {
  return content && content->gameObject()->activeSelf() && content->interactable();
}

void PickOneOfferUI::Bar_OnSelected(PickOneOfferBar* bar, const std::function<void(UICallback)>& callback) {
  if (!bar || PickOneOfferUIProvider::OnPurchaseRequest.Empty()) return;
  Engine::Ptr<PickOneOfferUI> self(this);
  PickOneOfferUIProvider::OnPurchaseRequest.Invoke(bar->UniqueID(), [self, callback](UICallback result) {
    if (callback) callback(result);
    if (result != UICallback::Success || !self) return;
    self->delayedHide_.Kill();
    self->delayedHide_ = Engine::Tweening::DOVirtual::DelayedCall(self->hideDelay, [] { PickOneOfferUIProvider::HideAll(); });
  });
}

void PickOneOfferUI::CloseButton_OnClick() {
  PickOneOfferUIProvider::HideOffer();
  Engine::Haptics::Medium();
  for (auto key : clickSounds) ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
}

void PickOneOfferUI::Unsubscribe() {
  if (closeButton && closeSubscription_) closeButton->onClick.RemoveListener(closeSubscription_);
  for (size_t i = 0; i < bars.size() && i < barSubscriptions_.size(); ++i)
    if (bars[i] && barSubscriptions_[i]) bars[i]->OnSelected.Remove(barSubscriptions_[i]);
  barSubscriptions_.clear();
  subscribed_ = false;
}

void PickOneOfferUI::OnDestroy() {
  Unsubscribe();
  barsRebuild_.Kill();
}

}  // namespace Core::Offers
