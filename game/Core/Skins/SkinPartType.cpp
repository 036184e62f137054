/*
 * Turns a part kind into its name for messages.
 */
#include "game/Core/Skins/SkinPartType.h"

std::string ToString(SkinPartType type) {
  switch (type) {
    case SkinPartType::None: return "None";
    case SkinPartType::Hair: return "Hair";
    case SkinPartType::Hat: return "Hat";
    case SkinPartType::Glasses: return "Glasses";
    case SkinPartType::Body: return "Body";
    case SkinPartType::Outfit: return "Outfit";
    case SkinPartType::Pants: return "Pants";
    case SkinPartType::Boots: return "Boots";
  }
  // Reached by a number without an enumerator: 15, for example, gives "15".
  return std::to_string(static_cast<int>(type));
}
