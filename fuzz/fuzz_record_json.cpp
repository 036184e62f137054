// Saved records: record JSON read over defaults, written back, and read again.
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/data/Json.h"

namespace {
enum class Kind { Soft = 0, Hard = 1 };
struct Inner {
  int level = 1;
  std::string name = "a";
  ENGINE_JSON_FIELDS(Inner, level, name)
};
// One field of many supported kinds, several with defaults other than zero, so a member missing
// from the text leaves a recognisable value.
struct Record {
  Kind kind = Kind::Soft;
  uint64_t amount = 0;
  int32_t count = 0;
  int64_t ticks = -1;
  float speed = 1.5f;
  double ratio = 0.5;
  bool flag = false;
  std::string text;
  std::vector<int> numbers;
  std::vector<Inner> inners;
  std::optional<Inner> maybe;
  Engine::Decimal price;
  Engine::Vector3 position;
  Engine::Json::Value raw;
  ENGINE_JSON_FIELDS(Record, kind, amount, count, ticks, speed, ratio, flag, text, numbers, inners, maybe, price,
                     position, raw)
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  Record r;
  // A refused text ends the run, since r may then be partly filled.
  if (!Engine::RecordJson::FromJsonOverwrite(Fuzz::Text(data, size), r)) return 0;
  const std::string written = Engine::RecordJson::ToJson(r);
  // Starts from fresh defaults, so equal values below come from the written text or from defaults
  // that r still held.
  Record back;
  Fuzz::Check(Engine::RecordJson::FromJsonOverwrite(written, back));
  // Compares exact types only. An amount such as 9007199254740993 would differ here if it had
  // passed through a double.
  Fuzz::Check(back.amount == r.amount && back.count == r.count && back.text == r.text);
  return 0;
}
