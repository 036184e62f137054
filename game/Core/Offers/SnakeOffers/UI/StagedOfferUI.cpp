#include "game/Core/Offers/SnakeOffers/UI/StagedOfferUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers::UI {

Engine::UI::RectTransform* StagedOfferUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void StagedOfferUI::Init(const std::string& price, int index, const std::vector<SnakeOfferData>& stages,
                         ::Core::Helpers::Timer* timer) {
  while (!itemsBars.empty()) DestroyBar(itemsBars.back().get());
  SpawnBars();
  if (timerUI && timer) timerUI->Init(timer);
  for (size_t i = 0; i < itemsBars.size(); ++i) {
    const SnakeOfferData* stage = StageAt(stages, index, static_cast<int>(i));
    if (stage && itemsBars[i]) itemsBars[i]->Init(*stage, price, TakeSprite());
  }
  if (!itemsBars.empty() && itemsBars.front()) itemsBars.front()->Unlock();
  if (closeButton && !closeSubscribed_) {
    closeSubscription_ = closeButton->onClick.AddListener([this] { CloseButton_OnClick(); }, this);
    closeSubscribed_ = true;
  }
}

const SnakeOfferData* StagedOfferUI::StageAt(const std::vector<SnakeOfferData>& stages, int index, int position) const {
  if (stages.empty()) return nullptr;
  // Cycled before the position is added, which lands on the same stage: a progress near the
  // largest int must not overflow.
  const int count = static_cast<int>(stages.size());
  const int at = ::Extensions::ToCycledIndex(::Extensions::ToCycledIndex(index, count, cycleOffset) + position, count, cycleOffset);
  return at >= 0 && at < static_cast<int>(stages.size()) ? &stages[at] : nullptr;
}

Sprite StagedOfferUI::TakeSprite() {
  if (spritesPool.empty()) {
    Engine::Log::Warning("The staged offer window has no underlay sprite left; the bar shows none.");
    return nullptr;
  }
  Sprite sprite = spritesPool.front();
  spritesPool.erase(spritesPool.begin());
  return sprite;
}

SnakeOfferItemsBar* StagedOfferUI::SpawnBar(Engine::Transform* parent, const Engine::Vector3& localPosition) {
  auto object = Engine::Instantiate(itemsBarPrefab, parent);
  auto bar = object ? object->GetComponent<SnakeOfferItemsBar>() : Engine::Ptr<SnakeOfferItemsBar>();
  if (!bar) {
    Engine::Log::Error("<color=red>Something went wrong.. The staged offer window has no bar template.</color>");
    if (object) Engine::Object::Destroy(object.get());
    return nullptr;
  }
  object->transform()->SetLocalPosition(localPosition);
  bar->OnPurchaseRequest.Add(
      [this](SnakeOfferItemsBar* b, const std::function<void(::UICallback)>& callback) {
        RequestStage(b->Data(), callback);
      },
      this);
  itemsBars.push_back(bar);
  return bar.get();
}

void StagedOfferUI::DestroyBar(SnakeOfferItemsBar* bar) {
  if (!bar) {
    std::erase_if(itemsBars, [](const auto& b) { return !b; });
    return;
  }
  bar->OnPurchaseRequest.RemoveAll(this);
  if (bar->UnderlaySprite()) spritesPool.push_back(bar->UnderlaySprite());
  std::erase_if(itemsBars, [bar](const auto& b) { return b.get() == bar; });
  Engine::Object::Destroy(bar->gameObject());
}

void StagedOfferUI::FinishSlide() {
  if (itemsBars.empty()) return;
  DestroyBar(itemsBars.front().get());
  if (!itemsBars.empty() && itemsBars.front()) itemsBars.front()->UnlockAnimated();
}

void StagedOfferUI::Show() {
  if (content) ::Extensions::Show(*content, 0.4f);
  for (auto& bar : itemsBars)
    if (bar) bar->RebuildLayout();
}

void StagedOfferUI::Hide() {
  if (content) ::Extensions::Hide(*content, nullptr, 0.3f, 0.1f);
}

void StagedOfferUI::Interrupted() { Hide(); }

bool StagedOfferUI::IsShown() const {
  return content && content->gameObject()->activeSelf() && content->interactable();
}

void StagedOfferUI::CloseButton_OnClick() {
  CloseWindow();
  Engine::Haptics::Medium();
  for (auto key : clickSounds) ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
}

void StagedOfferUI::OnDestroy() {
  if (closeButton && closeSubscribed_) closeButton->onClick.RemoveListener(closeSubscription_);
  for (auto& bar : itemsBars)
    if (bar) bar->OnPurchaseRequest.RemoveAll(this);
}

}  // namespace Core::Offers::UI
