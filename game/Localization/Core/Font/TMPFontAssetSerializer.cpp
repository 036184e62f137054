/*
 * Joins language code and font path with a bar into one saved byte record, and on reading gives
 * the path back only if the code in front matches the one asked for.
 */
#include "game/Localization/Core/Font/TMPFontAssetSerializer.h"

#include "engine/dotnet/UnicodeText.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::Localization {

using Core::Infrastructure::Saves::SaveLoadSystem;

void TMPFontAssetSerializer::SerializeFontPath(const std::string& languageCode, const std::string& fontPath) {
  // For "ja" and "/f/a.ttf" the record holds the bytes of "ja|/f/a.ttf".
  SavePathData data;
  // One byte per UTF-16 code unit, as an ASCII encoder writes them.
  for (char16_t unit : Engine::Unicode::ToUtf16(languageCode + "|" + fontPath))
    data.EncodePath.push_back(unit < 0x80 ? static_cast<uint8_t>(unit) : static_cast<uint8_t>('?'));
  SaveLoadSystem::Save(saveDataKey, data);
}

std::string TMPFontAssetSerializer::DeserializeFontPath(const std::string& languageCode) {
  const auto data = SaveLoadSystem::Load<SavePathData>(saveDataKey);
  if (data.EncodePath.empty()) return {};
  std::string decoded;
  for (uint8_t byte : data.EncodePath) decoded += byte < 0x80 ? static_cast<char>(byte) : '?';
  const auto first = decoded.find('|');
  // The whole code before the bar must match, so a note for "ja" does not answer "j".
  if (first == std::string::npos || decoded.substr(0, first) != languageCode) return {};
  const auto second = decoded.find('|', first + 1);
  return decoded.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace Core::Localization
