/*
 * Answers the manager's Requested event by loading the current game's media one file after another
 * through the cache. Once the video is there, its local path goes to the player and ReadyToShow is
 * raised, which lets the manager's paced shows proceed.
 */
#include "sdk_extensions/CrossPromo/CrossPromoResourcesSetter.h"

#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"
#include "sdk_extensions/CrossPromo/CrossPromoIO.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

void CrossPromoResourcesSetter::Start() {
  CrossPromoEvents::OnRequested.Add(this, &CrossPromoResourcesSetter::OnRequested);
}

void CrossPromoResourcesSetter::OnDestroy() {
  CrossPromoEvents::OnRequested.Remove(this, &CrossPromoResourcesSetter::OnRequested);
}

void CrossPromoResourcesSetter::OnRequested() { StartCoroutine(LoadRoutine()); }

Engine::Routine CrossPromoResourcesSetter::LoadRoutine() {
  // The video callback tests this pointer instead of using the component directly, as the
  // component may be gone by then.
  Engine::Ptr<CrossPromoResourcesSetter> self(this);
  auto setImage = [](Engine::Ptr<Engine::UI::Image> widget, std::string path) {
    return [widget, path] {
      if (auto sprite = CrossPromoIO::LoadSprite(path); sprite && widget) widget->SetSprite(sprite);
    };
  };
  if (CrossPromoManager::CurrentCrossPromoItem) {
    // Copied because the static item may be replaced while the file is awaited; for the same
    // reason each step checks the current game anew.
    const std::string path = CrossPromoManager::CurrentCrossPromoItem->icon;
    Engine::Routine step = CrossPromoIO::LoadFile(path, true, setImage(icon, path), nullptr);
    co_await std::move(step);
  }
  if (CrossPromoManager::CurrentCrossPromoItem) {
    const std::string path = CrossPromoManager::CurrentCrossPromoItem->logo;
    Engine::Routine step = CrossPromoIO::LoadFile(path, true, setImage(logo, path), nullptr);
    co_await std::move(step);
  }
  if (CrossPromoManager::CurrentCrossPromoItem) {
    const std::string path = CrossPromoManager::CurrentCrossPromoItem->video;
    Engine::Routine step = CrossPromoIO::LoadFile(
        path, true,
        [self, path] {
          if (self && self->videoPlayer) self->videoPlayer->url = "file://" + CrossPromoIO::GetTemporaryCacheAssetPath(path);
          // Raised even when no player is attached, so the manager is not left waiting.
          CrossPromoEvents::ReadyToShow();
        },
        nullptr);
    co_await std::move(step);
  }
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo
