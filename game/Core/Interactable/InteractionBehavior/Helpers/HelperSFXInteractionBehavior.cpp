#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperSFXInteractionBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/Core/Audio/AudioService.h"

namespace Core::Interactable::InteractionBehavior {

using ::Audio::AudioPlayer;
using ::Infrastructure::Services::AudioService;

void HelperSFXInteractionBehavior::OnStartInteraction(InteractionBehaviorBase* /*interactionBehavior*/) { Play(); }

void HelperSFXInteractionBehavior::OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) {
  if (playAtComplete) {
    Play();
  } else if (useBehaviorLife) {
    StopAll();
  }
}

void HelperSFXInteractionBehavior::Play() {
  if (isCanPlayJustOne && !activePlayers.empty()) return;
  Engine::Ptr<AudioPlayer> player;
  if (_audioKey != ::Audio::AudioKey::None) {
    player = AudioService::PlaySound(_audioKey, sourceObject.get());
  } else if (!audioData.empty()) {
    const int index = Engine::Random::presentation().Range(0, static_cast<int>(audioData.size()));
    player = AudioService::PlaySound(audioData[static_cast<size_t>(index)].get(), sourceObject.get());
  }
  if (!player) return;
  activePlayers.push_back(player);
  despawnHandlers_.emplace_back(player, player->onDespawn.Add([this](AudioPlayer* p) { AudioPlayer_OnDespawn(p); }, this));
}

void HelperSFXInteractionBehavior::AudioPlayer_OnDespawn(AudioPlayer* player) {
  Forget(player);
  std::erase(activePlayers, Engine::Ptr<AudioPlayer>(player));
}

void HelperSFXInteractionBehavior::Forget(AudioPlayer* player) {
  for (auto it = despawnHandlers_.begin(); it != despawnHandlers_.end(); ++it) {
    if (it->first.get() != player) continue;
    if (it->first) it->first->onDespawn.Remove(it->second);
    despawnHandlers_.erase(it);
    return;
  }
}

void HelperSFXInteractionBehavior::StopAll() {
  const auto players = activePlayers;
  for (const auto& player : players) {
    if (!player) continue;
    Forget(player.get());
    if (player->gameObject()->activeSelf()) player->Despawn();
  }
  activePlayers.clear();
  despawnHandlers_.clear();
}

void HelperSFXInteractionBehavior::OnDestroy() {
  for (auto& [player, id] : despawnHandlers_)
    if (player) player->onDespawn.Remove(id);
  despawnHandlers_.clear();
  activePlayers.clear();
  HelperBaseInteractionBehavior::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
