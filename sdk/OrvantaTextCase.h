#pragma once
// Lower- and upper-casing of the SDK's texts and of the names remote configuration compares
// (countries, campaign keywords): the letters of Latin, Greek and Cyrillic script that have a
// one-to-one case pair change; every other character, and any byte that is not UTF-8, stays.
#include <string>
#include <string_view>

namespace OrvantaSpace::Text {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace OrvantaSpace::Text
