#include "game/Extensions/Extensions.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/dotnet/Numeric.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace Extensions {

std::string DeclOfNum(int number, std::string_view title1, std::string_view title2, std::string_view title5,
                      std::string_view format) {
  // A negative count takes the form of its magnitude rather than indexing outside the table.
  const int64_t n = number < 0 ? -static_cast<int64_t>(number) : number;
  const int64_t lastTwo = n % 100;
  const int64_t last = n % 10;
  std::string_view title;
  if (lastTwo >= 5 && lastTwo <= 19) {
    title = title5;
  } else if (last == 0) {
    title = title5;
  } else if (last == 1) {
    title = title1;
  } else if (last >= 2 && last <= 4) {
    title = title2;
  } else {
    title = title5;
  }
  return Engine::Format(format, number, title);
}

std::string SetColor(std::string_view targetString, std::string_view color) {
  std::string out = "<color=";
  out.append(color).append(">").append(targetString).append("</color>");
  return out;
}

std::string SetColor(std::string_view targetString, const Engine::Color& color) {
  std::string out = "<color=#";
  out.append(Engine::ToHtmlStringRGB(color)).append(">").append(targetString).append("</color>");
  return out;
}

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// Decodes one UTF-8 code point at i and advances past it; a malformed byte reads as itself.
char32_t DecodeAt(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  const size_t extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : 0;
  if (extra == 0 || i + extra > s.size() - 1) {
    ++i;
    return b0;
  }
  char32_t cp = b0 & (0x3Fu >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return b0;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  i += extra + 1;
  return cp;
}

// First code points of the blocks of ten decimal digits in the basic multilingual plane.
constexpr std::array<char32_t, 37> kDigitBlocks{
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

bool IsDecimalDigit(char32_t cp) {
  for (char32_t start : kDigitBlocks)
    if (cp >= start && cp < start + 10) return true;
  return false;
}

}  // namespace

std::string TrimAll(std::string_view sourceString) {
  std::string out;
  size_t start = 0;
  while (start <= sourceString.size()) {
    size_t end = sourceString.find(' ', start);
    if (end == std::string_view::npos) end = sourceString.size();
    const std::string_view word = sourceString.substr(start, end - start);
    if (!word.empty()) {
      if (start > 0 && !out.empty()) out.push_back(' ');
      out.append(Trim(word));
    }
    start = end + 1;
  }
  while (!out.empty() && IsWhite(out.back())) out.pop_back();
  return out;
}

std::string Remove(std::string_view sourceString, std::string_view removeString) {
  std::string out(sourceString);
  const size_t at = out.find(removeString);
  if (at != std::string::npos) out.erase(at, removeString.size());
  return out;
}

std::string UppercaseWords(std::string_view value) {
  std::string out(value);
  for (size_t i = 0; i < out.size(); ++i) {
    if (i == 0 || out[i - 1] == ' ') {
      if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
    }
  }
  return out;
}

std::string RemoveNumbers(std::string_view input) {
  std::string out;
  out.reserve(input.size());
  size_t i = 0;
  while (i < input.size()) {
    const size_t from = i;
    const char32_t cp = DecodeAt(input, i);
    if (cp == U'-' || IsDecimalDigit(cp)) continue;
    out.append(input.substr(from, i - from));
  }
  return out;
}

std::string RemoveNumbersAndPunctuation(std::string_view input) {
  std::string out = RemoveNumbers(input);
  std::erase_if(out, [](char c) { return static_cast<unsigned char>(c) < 0x80 && std::ispunct(static_cast<unsigned char>(c)); });
  return out;
}

std::string FormatedDateTime(Engine::TimeSpan span, std::string_view spliter) {
  const std::string sep(spliter);
  const std::string minutes2 = Engine::Text::ToString(span.Minutes(), "00");
  const std::string seconds2 = Engine::Text::ToString(span.Seconds(), "00");
  if (span.Days() < 1) {
    if (span.Hours() < 1) return std::to_string(span.Minutes()) + sep + seconds2;
    return std::to_string(span.Hours()) + sep + minutes2 + sep + seconds2;
  }
  return std::to_string(span.Days()) + sep + std::to_string(span.Hours()) + sep + minutes2 + sep + seconds2;
}

int64_t InSeconds(Engine::DateTime dateTime) { return dateTime.Ticks() / Engine::TicksPerSecond; }

// ---- Objects and hierarchy

void SetActive(Engine::Component* component) {
  if (component && component->IsAlive() && component->gameObject()) component->gameObject()->SetActive(true);
}

void SetInactive(Engine::Component* component) {
  if (component && component->IsAlive() && component->gameObject()) component->gameObject()->SetActive(false);
}

void SetActive(Engine::GameObject* gameObject) {
  if (gameObject && gameObject->IsAlive()) gameObject->SetActive(true);
}

void SetInactive(Engine::GameObject* gameObject) {
  if (gameObject && gameObject->IsAlive()) gameObject->SetActive(false);
}

void ParentAndReset(Engine::Transform* transform, Engine::Transform* parent, bool resetPosition, bool resetRotation,
                    bool resetScale) {
  if (!transform) return;
  transform->SetParent(parent);
  if (resetPosition) transform->SetLocalPosition(Engine::Vec3::zero);
  if (resetRotation) transform->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  if (resetScale) transform->SetLocalScale(Engine::Vec3::one);
}

void DestroyAllChild(Engine::Transform* transform) {
  if (!transform) return;
  const auto children = transform->children();  // copy: destruction may edit the list
  for (Engine::Transform* child : children) Engine::Object::Destroy(child->gameObject());
}

int GetParentsCount(const Engine::Transform* transform) {
  int count = 0;
  for (const Engine::Transform* t = transform ? transform->parent() : nullptr; t; t = t->parent()) ++count;
  return count;
}

bool StopCoroutineSafe(Engine::Component* owner, const Engine::RoutineHandle& routine) {
  if (!routine.valid()) return false;
  if (owner && owner->IsAlive()) {
    owner->StopCoroutine(routine);
  } else {
    Engine::StopRoutine(routine);
  }
  return true;
}

void DrawLine(const Engine::Vector3& /*from*/, const Engine::Vector3& /*to*/, float /*width*/) {}

// ---- Rectangles and points

bool ContainsPoint(const Engine::Collider& collider, const Engine::Vector3& point) {
  return Engine::Distance(collider.ClosestPoint(point), point) <= Engine::Mathf::Epsilon;
}

bool Contains(const Engine::Rect& rect, const Engine::Transform& parent, const std::vector<Engine::Vector3>& worldPoints) {
  for (const auto& p : worldPoints) {
    const Engine::Vector3 local = parent.InverseTransformPoint(p);
    if (rect.Contains(Engine::Vector2(local.x, local.y))) return true;
  }
  return false;
}

bool Contains(const Engine::Rect& rect, const std::vector<Engine::Vector3>& localPoints) {
  for (const auto& p : localPoints)
    if (rect.Contains(Engine::Vector2(p.x, p.y))) return true;
  return false;
}

std::vector<Engine::Vector3>& TransformPoints(std::vector<Engine::Vector3>& localPoints, const Engine::Transform& parent) {
  for (auto& p : localPoints) p = parent.TransformPoint(p);
  return localPoints;
}

void GetLocalCorners(const Engine::Rect& rect, std::vector<Engine::Vector3>* fourCornersArray) {
  if (!fourCornersArray || fourCornersArray->size() < 4) {
    Engine::Log::Error("Calling GetLocalCorners with an array that is null or has less than 4 elements.");
    return;
  }
  auto& c = *fourCornersArray;
  c[0] = {rect.xMin(), rect.yMin(), 0.0f};
  c[1] = {rect.xMin(), rect.yMax(), 0.0f};
  c[2] = {rect.xMax(), rect.yMax(), 0.0f};
  c[3] = {rect.xMax(), rect.yMin(), 0.0f};
}

// ---- Vectors and numbers

namespace {
int FloorInt(float v) { return Engine::Numeric::TruncateToInt32(std::floor(static_cast<double>(v))); }
int CeilInt(float v) { return Engine::Numeric::TruncateToInt32(std::ceil(static_cast<double>(v))); }
int RoundInt(float v) { return Engine::Numeric::RoundToInt(v); }
}  // namespace

Engine::Vector2 Abs(const Engine::Vector2& v) { return {std::fabs(v.x), std::fabs(v.y)}; }
Engine::Vector3 Abs(const Engine::Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Engine::Vector2Int FloorToInt(const Engine::Vector2& v) { return {FloorInt(v.x), FloorInt(v.y)}; }
Engine::Vector3Int FloorToInt(const Engine::Vector3& v) { return {FloorInt(v.x), FloorInt(v.y), FloorInt(v.z)}; }
Engine::Vector2Int CeilToInt(const Engine::Vector2& v) { return {CeilInt(v.x), CeilInt(v.y)}; }
Engine::Vector3Int CeilToInt(const Engine::Vector3& v) { return {CeilInt(v.x), CeilInt(v.y), CeilInt(v.z)}; }
Engine::Vector2Int RoundToInt(const Engine::Vector2& v) { return {RoundInt(v.x), RoundInt(v.y)}; }
Engine::Vector3Int RoundToInt(const Engine::Vector3& v) { return {RoundInt(v.x), RoundInt(v.y), RoundInt(v.z)}; }

int ToCycledIndex(int index, int collectionSize, int cycleOffset) {
  if (index < collectionSize) return index;
  const int period = collectionSize - cycleOffset;
  // An empty cycle would divide by zero; the last entry is the only sensible answer.
  if (period <= 0) return collectionSize - 1;
  return cycleOffset + (index - cycleOffset) % period;
}

float GetClosest(const std::vector<float>& list, float targetValue) {
  if (list.empty()) throw std::logic_error("GetClosest: the list is empty");
  float best = list.front();
  float bestDistance = std::fabs(best - targetValue);
  for (size_t i = 1; i < list.size(); ++i) {
    const float d = std::fabs(list[i] - targetValue);
    if (d < bestDistance) {
      best = list[i];
      bestDistance = d;
    }
  }
  return best;
}

// ---- Layers

int GetLayerNumber(Engine::LayerMask mask) {
  const int value = mask.value;
  if (value <= 0) return 31;
  int layer = 0;
  for (int v = value; v > 1; v >>= 1) ++layer;
  return layer;
}

// ---- Navigation

bool IsOnNavMesh(const Engine::NavMeshAgent* agent) {
  return agent && agent->IsAlive() && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

bool HasDestination(const Engine::NavMeshAgent* agent) {
  if (!IsOnNavMesh(agent)) return false;
  if (agent->pathPending()) return false;
  if (!(agent->remainingDistance() <= agent->stoppingDistance)) return false;
  return !agent->hasPath() || Engine::SqrMagnitude(agent->velocity()) == 0.0f;
}

// ---- Randomness

float GetRandom(const Engine::Vector2& range) { return GetRandom(range, Engine::Random::generator()); }
int GetRandom(const Engine::Vector2Int& range) { return GetRandom(range, Engine::Random::generator()); }
float GetRandom(const Engine::Vector2& range, Engine::RandomGenerator& from) { return from.Range(range.x, range.y); }
int GetRandom(const Engine::Vector2Int& range, Engine::RandomGenerator& from) { return from.Range(range.x, range.y); }

bool RandomBool(float probability) { return Engine::Random::value() < Engine::Mathf::Clamp01(probability); }
int RandomSign(float probability) { return RandomBool(probability) ? 1 : -1; }

Engine::Color RandomColor() {
  const float r = Engine::Random::value();
  const float g = Engine::Random::value();
  const float b = Engine::Random::value();
  return {r, g, b, 1.0f};
}

int RandomRangeWithout(int min, int max, int exclusion) {
  if (exclusion >= min && exclusion < max) {
    int r = Engine::Random::Range(min, max - 1);
    if (r >= exclusion) ++r;
    return r;
  }
  return Engine::Random::Range(min, max);
}

}  // namespace Extensions
