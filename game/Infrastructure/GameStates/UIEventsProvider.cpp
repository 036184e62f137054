#include "game/Infrastructure/GameStates/UIEventsProvider.h"

namespace Infrastructure::GameStates {

Engine::Event<std::function<void()>>& UIEventsProvider::OnCharacterSelectionStart() {
  static Engine::Event<std::function<void()>> event;
  return event;
}

Engine::Event<Star*>& UIEventsProvider::OnStarMovedToUI() {
  static Engine::Event<Star*> event;
  return event;
}

void UIEventsProvider::InvokeCharacterSelectionStart(std::function<void()> onComplete) {
  OnCharacterSelectionStart().Invoke(std::move(onComplete));
}

void UIEventsProvider::InvokeOnStarMovedToUI(Star* star) { OnStarMovedToUI().Invoke(star); }

}  // namespace Infrastructure::GameStates
