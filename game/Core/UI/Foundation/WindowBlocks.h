#pragma once
// What shown windows block, counted by holder: the configuration combiner is one holder, each
// provider base another. A block is switched on with every hold and off only when its last
// holder lets it go, so the first of two blocking windows to hide releases nothing.
#include <vector>

namespace Core::UI::Foundation {

class WindowBlocks {
 public:
  enum class Block { PlayerInput, Interstitial, GameSounds, Banner };

  // Switches the block on and counts the holder once, however often it holds.
  static void Hold(Block block, const void* holder);
  // Drops the holder; when no holder is left the block is switched off.
  static void Release(Block block, const void* holder);
  // Drops a holder that goes away, without switching anything.
  static void Forget(const void* holder);
  // No holders, without any service call (a new run).
  static void ResetForNewRun();

 private:
  static std::vector<const void*>& Holders(Block block);
  static void Switch(Block block, bool on);
};

}  // namespace Core::UI::Foundation
