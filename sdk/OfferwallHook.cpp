/*
 * Holds one report function in a static built on first use; a later Install replaces it, and
 * installing an empty function turns the report off.
 */
#include "sdk/OfferwallHook.h"

#include <utility>

namespace OrvantaSpace {

namespace {
std::function<void(int)>& Installed() {
  static std::function<void(int)> send;
  return send;
}
}  // namespace

void OfferwallHook::Install(std::function<void(int level)> sendProgression) { Installed() = std::move(sendProgression); }

void OfferwallHook::SendProgressionAdjustEvent(int level) {
  if (Installed()) Installed()(level);
}

}  // namespace OrvantaSpace
