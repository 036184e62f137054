/*
 * Turns the four flags into holds on shared blocks, with the provider's own address as the key
 * that Hold, Release and Forget have in common.
 */
#include "game/Core/UI/UIProvider/UIProviderBase.h"

#include "game/Core/UI/Foundation/WindowBlocks.h"

namespace Core::UI::Providers {

using Foundation::WindowBlocks;
using Block = WindowBlocks::Block;

// A provider gone while shown leaves its blocks as they are, but no longer holds them.
UIProviderBase::~UIProviderBase() { WindowBlocks::Forget(this); }

void UIProviderBase::OnShow() {
  if (disableBannerOnShow) WindowBlocks::Hold(Block::Banner, this);
  if (disableGameSoundsOnShow) WindowBlocks::Hold(Block::GameSounds, this);
  if (disableInterstitialOnShow) WindowBlocks::Hold(Block::Interstitial, this);
  if (disablePlayerInputOnShow) WindowBlocks::Hold(Block::PlayerInput, this);
}

// Reads the same flags as OnShow, so they must keep their values while the window is shown: a flag
// switched off in between would leave its hold in place.
void UIProviderBase::OnHide() {
  if (disableBannerOnShow) WindowBlocks::Release(Block::Banner, this);
  if (disableGameSoundsOnShow) WindowBlocks::Release(Block::GameSounds, this);
  if (disableInterstitialOnShow) WindowBlocks::Release(Block::Interstitial, this);
  if (disablePlayerInputOnShow) WindowBlocks::Release(Block::PlayerInput, this);
}

}  // namespace Core::UI::Providers
