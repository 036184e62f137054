/*
 * Keeps the list of shown windows and rebuilds their combined flags from scratch on every Add and
 * Remove. The result replaces a process-wide record, and comparing it with the previous record
 * decides which blocks are held or released and whether the unmask tutorial is interrupted or
 * resumed.
 */
#include "game/Core/UI/Foundation/UIConfigurationHelper.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Foundation/WindowBlocks.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"

namespace Core::UI::Foundation {

namespace {
// A function-local static, so the record exists on first use, starts all false and is never null.
std::shared_ptr<const UIConfig>& Current() {
  static std::shared_ptr<const UIConfig> current = std::make_shared<const UIConfig>();
  return current;
}

// The combined record is shared by every combiner, and so is its hold of the blocks.
const int kCombinedHolderTag = 0;
// Only the tag's address matters: it identifies the combined record among the holders and is the
// same for every combiner.
const void* const kCombinedHolder = &kCombinedHolderTag;

std::string ElementName(const IConfigurableUIElement* element) {
  Engine::Transform* handle = Providers::HandleOf(element);
  return handle ? handle->gameObject()->name() : std::string();
}
}  // namespace

std::shared_ptr<const UIConfig> UIConfigurationHelper::config() { return Current(); }

// Both parts must be reset together. Clearing only the record would leave the combined holder
// counted, and clearing only the holders would make the next comparison see no change.
void UIConfigurationHelper::ResetForNewRun() {
  Current() = std::make_shared<const UIConfig>();
  WindowBlocks::ResetForNewRun();
}

void UIConfigurationHelper::Add(IConfigurableUIElement* element) {
  if (!element) return;
  // Compared by address, so the check doesn't depend on the window still being alive.
  auto same = [element](const Element& e) { return e.identity == element; };
  if (std::any_of(elements.begin(), elements.end(), same)) {
    Engine::Log::Error("Something wrong: UIElement " + ElementName(element) + " has already been registered.");
    return;
  }
  elements.push_back(Element{element, Engine::Ptr<IConfigurableUIElement>(element), element->Config()});
  ApplyConfiguration();
}

// A window that isn't listed erases nothing, but the flags are still recombined, which also picks
// up changes the other windows made to their configs.
void UIConfigurationHelper::Remove(IConfigurableUIElement* element) {
  auto it = std::find_if(elements.begin(), elements.end(), [element](const Element& e) { return e.identity == element; });
  if (it != elements.end()) elements.erase(it);
  ApplyConfiguration();
}

void UIConfigurationHelper::ApplyConfiguration() {
  // Holding the old record keeps it alive for the comparisons after Current is replaced.
  std::shared_ptr<const UIConfig> previous = Current();
  auto next = std::make_shared<UIConfig>();
  for (Element& element : elements) {
    if (element.element) element.lastConfig = element.element->Config();
    const UIConfig& c = element.lastConfig;
    // Flags are joined by OR: if one window blocks sounds and another blocks input, both are
    // blocked, and removing the first frees only the sounds.
    next->disableInterstitial = next->disableInterstitial || c.disableInterstitial;
    next->disableGameSounds = next->disableGameSounds || c.disableGameSounds;
    next->disablePlayerInput = next->disablePlayerInput || c.disablePlayerInput;
    next->disableUnmaskTutorial = next->disableUnmaskTutorial || c.disableUnmaskTutorial;
  }
  // Published before the switches below, so code they call already reads the new combination.
  Current() = next;

  // Only a flag whose combined value changed reaches its service; the combination is one holder
  // of the counted blocks, so a provider's window shown meanwhile keeps its block.
  using Block = WindowBlocks::Block;
  const auto apply = [](Block block, bool now, bool before) {
    if (now == before) return;
    if (now)
      WindowBlocks::Hold(block, kCombinedHolder);
    else
      WindowBlocks::Release(block, kCombinedHolder);
  };
  apply(Block::Interstitial, next->disableInterstitial, previous->disableInterstitial);
  apply(Block::GameSounds, next->disableGameSounds, previous->disableGameSounds);
  apply(Block::PlayerInput, next->disablePlayerInput, previous->disablePlayerInput);
  // The tutorial isn't a counted block, so it is switched directly, and only when the combined
  // flag flips.
  if (next->disableUnmaskTutorial != previous->disableUnmaskTutorial) {
    if (next->disableUnmaskTutorial)
      Providers::TutorialUnmaskUIProvider::Interrupt();
    else
      Providers::TutorialUnmaskUIProvider::Resume();
  }
}

}  // namespace Core::UI::Foundation
