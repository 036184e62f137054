// General JSON: dictionaries with text, integer and enumeration keys, and "$type" polymorphism.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FuzzInput.h"
#include "engine/data/Json.h"
#include "engine/dotnet/Dictionary.h"

namespace {
enum class Slot { A = 0, B = 1 };
// The virtual destructor makes the type polymorphic, so a shared_ptr<Shape> can hold a Circle or a
// Box.
struct Shape {
  virtual ~Shape() = default;
  int id = 0;
  ENGINE_JSON_FIELDS(Shape, id)
};
// Lists id again beside its own field, so the field list names the base member too.
struct Circle : Shape {
  float radius = 1.0f;
  ENGINE_JSON_FIELDS(Circle, id, radius)
};
struct Box : Shape {
  std::vector<int> sides;
  ENGINE_JSON_FIELDS(Box, id, sides)
};
// Covers three kinds of dictionary key and shared pointers both inside a list and alone; main
// starts null.
struct Data {
  std::map<std::string, int> byName;
  std::unordered_map<int, std::string> byNumber;
  Engine::Dictionary<Slot, double> bySlot;
  std::vector<std::shared_ptr<Shape>> shapes;
  std::shared_ptr<Shape> main;
  ENGINE_JSON_FIELDS(Data, byName, byNumber, bySlot, shapes, main)
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  // A static initialiser registers the names once per process, before the first read that may need
  // them, as in {"$type":"Game.Circle, Assembly","radius":2}.
  static const bool registered = [] {
    Engine::Json::RegisterType<Circle, Shape>("Game.Circle, Assembly");
    Engine::Json::RegisterType<Box, Shape>("Game.Box, Assembly");
    return true;
  }();
  (void)registered;
  auto read = Engine::GeneralJson::Deserialize<Data>(Fuzz::Text(data, size));
  if (!read) return 0;
  const std::string written = Engine::GeneralJson::Serialize(*read);
  // Asks that written text can be read again; the values themselves are not compared.
  Fuzz::Check(Engine::GeneralJson::Deserialize<Data>(written).has_value());
  return 0;
}
