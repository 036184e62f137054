#pragma once
// Name forms of the cross-promotion: the campaign form of the product name and a short title.
#include <string>

namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoExtensions {

// "Business Tycoon: Idle" -> "Business_Tycoon".
std::string ConvertToUnderscoreFormat(const std::string& input);
// "Business  Tycoon: Idle" -> "Business Tycoon".
std::string GetShortTitle(const std::string& input);

}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoExtensions
