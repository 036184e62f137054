// Remote CSV tables: options from the first byte, the separator from the first part, numbers in cells.
#include <string>

#include "FuzzInput.h"
#include "engine/data/Csv.h"
#include "engine/dotnet/Numeric.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  if (size == 0) return 0;
  Engine::Csv::Options options;
  options.dropHeader = data[0] & 1;
  options.stripQuotes = data[0] & 2;
  options.skipEmptyLines = data[0] & 4;
  auto parts = Fuzz::Parts(Fuzz::Text(data + 1, size - 1), 2);
  if (parts.size() == 2) options.separator = std::string(parts[0].substr(0, 4));
  for (const auto& row : Engine::Csv::Parse(parts.back(), options)) {
    for (const auto& cell : row) {
      int32_t i;
      double d;
      float f;
      Engine::Numeric::TryParseInt32(cell, i);
      Engine::Numeric::TryParseDouble(cell, d);
      Engine::Numeric::TryParseFloat(cell, f);
    }
  }
  return 0;
}
