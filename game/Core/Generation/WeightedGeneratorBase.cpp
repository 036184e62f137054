// The generators the game closes over its value types, compiled once here.
#include "game/Core/Generation/WeightedGeneratorBase.h"

#include <string>

#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Features/LeaderBoard/ConsumableItems/ConsumableItemsBotBehavior.h"

namespace Core::Generation {

template class WeightedGeneratorBase<bool>;
template class WeightedGeneratorBase<int>;
template class WeightedGeneratorBase<std::string>;
template class WeightedGeneratorBase<ItemType>;
template class WeightedGeneratorBase<Engine::Ptr<ItemData>>;
template class WeightedGeneratorBase<Engine::Ptr<SkinPreset>>;
template class WeightedGeneratorBase<Engine::Ptr<Features::Leaderboard::ConsumableItems::ConsumableItemsBotBehavior>>;

}  // namespace Core::Generation
