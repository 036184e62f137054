/*
 * Fills the window with a column of bars and, after each stage taken, adds one below the column
 * and starts the slide that moves it up. The slide and the card rebuild both run from delayed
 * calls, held as tweens so that a repeat or the window's end can cancel them.
 */
#include "game/Core/Offers/LineOffers/UI/LineOfferUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers::UI {

SnakeOfferItemsBar* LineOfferUI::SpawnInColumn(int position) {
  Engine::Transform* parent = itemsBarsLayout ? itemsBarsLayout->transform() : transform();
  return SpawnBar(parent, Engine::Vector3(0.0f, itemsBarsOffset * static_cast<float>(position), 0.0f));
}

void LineOfferUI::SpawnBars() {
  const int count = std::max(1, barsMaxCount);
  SnakeOfferItemsBar* first = SpawnInColumn(0);
  // The template's height, read off the first bar made from it.
  auto* rect = first ? dynamic_cast<Engine::UI::RectTransform*>(first->transform()) : nullptr;
  // Negative because the column grows downwards: a bar 200 high gives -200, so position 2 lies at
  // y -400. The first bar needs no offset, since position 0 multiplies it away.
  itemsBarsOffset = rect ? -rect->rect().height : 0.0f;
  for (int k = 1; k < count; ++k) SpawnInColumn(k);
}

void LineOfferUI::UpdateProducts(const std::string& price, int index, const std::vector<SnakeOfferData>& stages) {
  if (itemsBars.empty()) return;
  const int count = std::max(1, barsMaxCount);
  Sprite sprite = itemsBars.front() ? itemsBars.front()->UnderlaySprite() : nullptr;
  SnakeOfferItemsBar* bar = SpawnInColumn(count);
  // With three bars the new one starts at position 3 and slides up to position 2, hence the stage
  // offset of 2.
  const SnakeOfferData* stage = StageAt(stages, index, count - 1);
  if (bar && stage) bar->Init(*stage, price, sprite);
  Engine::Ptr<LineOfferUI> self(this);
  // An update arriving before the last delay has run out replaces that pending slide.
  slideStart_.Kill();
  slideStart_ = Engine::Tweening::DOVirtual::DelayedCall(
      0.05f,
      [self] {
        if (!self) return;
        auto finish = [self] {
          if (self) self->FinishSlide();
        };
        // Without an animator the slide still has to be finished, only at once.
        if (self->offerAnimator)
          self->offerAnimator->Animate(self->itemsBars, finish);
        else
          finish();
      },
      true);
}

void LineOfferUI::Show() {
  if (content) ::Extensions::Show(*content, 0.4f);
  cardsRebuild_.Kill();
  Engine::Ptr<LineOfferUI> self(this);
  cardsRebuild_ = Engine::Tweening::DOVirtual::DelayedCall(0.1f, [self] {
    if (!self) return;
    for (auto& bar : self->itemsBars)
      if (bar) bar->RebuildLayout();
  });
}

void LineOfferUI::RequestStage(const SnakeOfferData& stage, const std::function<void(::UICallback)>& callback) {
  LineOfferUIProvider::OnProductRequest.Invoke(stage, callback);
}

void LineOfferUI::CloseWindow() { LineOfferUIProvider::HideOffer(); }

void LineOfferUI::OnDestroy() {
  cardsRebuild_.Kill();
  slideStart_.Kill();
  StagedOfferUI::OnDestroy();
}

}  // namespace Core::Offers::UI
