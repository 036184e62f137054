#include "game/Infrastructure/GameStates/UIEventsProvider.h"

namespace Infrastructure::GameStates {

Engine::Event<std::function<void()>>& UIEventsProvider::OnCharacterSelectionStart() {
  static Engine::Event<std::function<void()>> event;
  return event;
}

Engine::Event<Core::Stars::Star*>& UIEventsProvider::OnStarMovedToUI() {
  static Engine::Event<Core::Stars::Star*> event;
  return event;
}

void UIEventsProvider::InvokeCharacterSelectionStart(std::function<void()> onComplete) {
  OnCharacterSelectionStart().Invoke(std::move(onComplete));
}

void UIEventsProvider::InvokeOnStarMovedToUI(Core::Stars::Star* star) { OnStarMovedToUI().Invoke(star); }

}  // namespace Infrastructure::GameStates
