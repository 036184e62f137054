#pragma once
// One row of a translation file as named columns.
#include <string>

namespace Core::Localization {

struct CSVRowModel {
  std::string code;
  int max_length = 0;
  std::string en, ar, de, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
};

}  // namespace Core::Localization
