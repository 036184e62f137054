#include "game/Core/UI/DailyPass/DailyPassRewardCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Layout.h"

namespace Core::UI::DailyPass {

using ConsumableItems::ConsumableItemUI;

Engine::Ptr<ConsumableItemUI> SpawnRewardCard(::Core::ConsumableItems::ConsumableItem* item, Engine::Transform* parent,
                                              const ConsumableItems::Context& context) {
  if (!item) {
    Engine::Log::Warning("Something went wrong.. a daily pass level has no reward item.");
    return {};
  }
  auto icon = Engine::Instantiate(item->IconTemplate(), parent);
  auto card = icon ? icon->GetComponent<ConsumableItemUI>() : Engine::Ptr<ConsumableItemUI>();
  if (!card) {
    Engine::Log::Error("Something went wrong.. The item " + item->uniqueID + " has no card template.");
    if (icon) Engine::Object::Destroy(icon.get());
    return {};
  }
  card->Init(item, context);
  return card;
}

void RebuildLayoutThreeTimes(Engine::UI::RectTransform* slot) {
  if (!slot) return;
  Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(slot);
  Engine::Ptr<Engine::UI::RectTransform> target(slot);
  for (float delay : {0.1f, 0.2f})
    Engine::Tweening::DOVirtual::DelayedCall(
        delay,
        [target] {
          if (target) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(target.get());
        },
        true)
        .AddGuard(*slot);
}

bool NextRewardCard::Refresh(::Core::ConsumableItems::ConsumableItem* item, Engine::Transform* parent,
                             const ConsumableItems::Context& context) {
  if (card && item && madeFrom == item->IconTemplate()) return false;
  if (card) Engine::Object::Destroy(card->gameObject());
  card = SpawnRewardCard(item, parent, context);
  madeFrom = card ? item->IconTemplate() : Engine::Template();
  return static_cast<bool>(card);
}

}  // namespace Core::UI::DailyPass
