/*
 * Keeps one list of holders per block and turns changes in those lists into service calls. Hold
 * and Release edit a list and then switch the service, while Forget and ResetForNewRun edit the
 * lists alone. Holders are bare addresses that are compared and never dereferenced.
 */
#include "game/Core/UI/Foundation/WindowBlocks.h"

#include <algorithm>
#include <array>

#include "game/Core/Audio/AudioService.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "sdk/Orvanta.h"

namespace Core::UI::Foundation {

namespace {
using Block = WindowBlocks::Block;
// Its size also sets the number of holder lists, so a new Block value must be added here or its
// index would fall outside them.
constexpr std::array kBlocks{Block::PlayerInput, Block::Interstitial, Block::GameSounds, Block::Banner};
}  // namespace

std::vector<const void*>& WindowBlocks::Holders(Block block) {
  // The lists are static, shared by all callers, and indexed by the enum's numeric value.
  static std::array<std::vector<const void*>, kBlocks.size()> holders;
  return holders[static_cast<size_t>(block)];
}

void WindowBlocks::Hold(Block block, const void* holder) {
  auto& holders = Holders(block);
  if (std::find(holders.begin(), holders.end(), holder) == holders.end()) holders.push_back(holder);
  // Runs even for a repeated hold, so the service is told again that the block is on.
  Switch(block, true);
}

void WindowBlocks::Release(Block block, const void* holder) {
  auto& holders = Holders(block);
  holders.erase(std::remove(holders.begin(), holders.end(), holder), holders.end());
  // With two holders, the first release leaves one in the list and the service untouched; the
  // second empties the list and switches the block off.
  if (holders.empty()) Switch(block, false);
}

// A block held by this holder alone stays switched on in its service until a later Release finds
// the list empty.
void WindowBlocks::Forget(const void* holder) {
  for (Block block : kBlocks) {
    auto& holders = Holders(block);
    holders.erase(std::remove(holders.begin(), holders.end(), holder), holders.end());
  }
}

void WindowBlocks::ResetForNewRun() {
  for (Block block : kBlocks) Holders(block).clear();
}

void WindowBlocks::Switch(Block block, bool on) {
  using ::Infrastructure::Services::AdsProvider;
  using ::Infrastructure::Services::AudioService;
  using ::Infrastructure::Services::InputSystem;
  switch (block) {
    case Block::PlayerInput:
      // Inverted, because the block being on means input is off.
      InputSystem::InputEnable(!on);
      break;
    case Block::Interstitial:
      AdsProvider::IsInterstitialForceDisabled = on;
      break;
    case Block::GameSounds:
      if (on)
        AudioService::GameSoundsOff();
      else
        AudioService::GameSoundsOn();
      break;
    case Block::Banner:
      // The refresh stops before the banner hides and restarts before it shows again.
      if (on) {
        Orvanta::StopBannerAutoRefresh();
        Orvanta::HideBanner();
      } else {
        Orvanta::StartBannerAutoRefresh();
        Orvanta::ShowBanner();
      }
      break;
  }
}

}  // namespace Core::UI::Foundation
