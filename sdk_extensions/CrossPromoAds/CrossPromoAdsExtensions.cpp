#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"

#include <cctype>

namespace Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsExtensions {

std::string FirstPartJoined(const std::string& input, char separator) {
  const std::string text = input.substr(0, input.find(':'));
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  size_t begin = 0, end = text.size();
  while (begin < end && space(text[begin])) ++begin;
  while (end > begin && space(text[end - 1])) --end;
  std::string out;
  bool inSpace = false;
  for (size_t i = begin; i < end; ++i) {
    if (space(text[i])) {
      if (!inSpace) out += separator;
      inSpace = true;
    } else {
      out += text[i];
      inSpace = false;
    }
  }
  return out;
}

std::string ConvertToUnderscoreFormat(const std::string& input) { return FirstPartJoined(input, '_'); }

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsExtensions
