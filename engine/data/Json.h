#pragma once
// JSON for saved records, the SDK's remote configuration and general dictionary-bearing data.
//
// A record declares its field list once, beside its fields:
//     struct Currency { CurrencyType type = CurrencyType::Soft; uint64_t amount = 0;
//                       ENGINE_JSON_FIELDS(Currency, type, amount) };
// (types that cannot be edited use ENGINE_JSON_EXTERNAL_FIELDS at global scope). The list drives
// writing and reading in three dialects:
//  - RecordJson: fields in declaration order, compact, exact key names; reading overwrites only the
//    keys present, ignores unknown keys, and an empty text changes nothing. Dictionaries are not
//    written or read.
//  - SdkJson: keys matched to fields without regard to case (so the camel-case form matches); an
//    explicit null empties a field; unmatched members go to an ExtensionData field when the record
//    has one.
//  - GeneralJson: as SdkJson, plus dictionaries and "$type" polymorphism for shared_ptr fields of
//    registered types; reading creates a new object.
// Enumerations are integers, 64-bit integers are exact, vectors are {"x","y","z"}. Malformed text
// never throws: the caller gets false or no value and a log line.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/JsonMacros.h"
#include "engine/dotnet/Decimal.h"
#include "engine/dotnet/Dictionary.h"
#include "engine/math/Vector.h"

namespace Engine::Json {

using Value = nlohmann::ordered_json;

// Bounds of every parse of saved or remote text: deeper or longer text is refused like any other
// malformed text, before it can exhaust the stack or the memory.
inline constexpr size_t kMaxDepth = 128;
inline constexpr size_t kMaxTextSize = size_t{8} << 20;

// Parses within those bounds; false and `why` (where and what kind of fault, never the text).
bool TryParse(std::string_view text, Value& out, std::string& why);

// Members of an object that match no field (SdkJson and GeneralJson), kept in text order and
// written back after the fields.
struct ExtensionData {
  Value members = Value::object();
};

template <class C, class M>
struct Field {
  const char* name;
  M C::*member;
};
template <class C, class M>
constexpr Field<C, M> MakeField(const char* name, M C::*member) {
  return {name, member};
}

// Field lists of types declared elsewhere: specialise with a static Get() returning the tuple.
template <class T>
struct ExternalFields;

#define ENGINE_JSON_FIELD_ITEM(Type, name) ::Engine::Json::MakeField(#name, &Type::name)
#define ENGINE_JSON_FIELDS(Type, ...)                                                      \
  static auto JsonFields() {                                                               \
    return std::make_tuple(ENGINE_JSON_FOR_EACH(ENGINE_JSON_FIELD_ITEM, Type, __VA_ARGS__)); \
  }
#define ENGINE_JSON_EXTERNAL_FIELDS(Type, ...)                                               \
  template <>                                                                                \
  struct Engine::Json::ExternalFields<Type> {                                                \
    static auto Get() {                                                                      \
      return std::make_tuple(ENGINE_JSON_FOR_EACH(ENGINE_JSON_FIELD_ITEM, Type, __VA_ARGS__)); \
    }                                                                                        \
  };

enum class Dialect { Record, Sdk, General };

struct ReadContext {
  Dialect dialect = Dialect::Record;
  // Where the text came from (a save key), named in the log lines of fields that are not read.
  std::string_view source = {};
};

namespace Detail {

void Warn(std::string_view text);
bool KeyEquals(std::string_view a, std::string_view b, bool ignoreCase);
Value FloatValue(float v);
Value DoubleValue(double v);
bool ReadDouble(const Value& j, double& out, bool lenient);
std::string_view TypeNameCore(std::string_view name);  // the part before the assembly name

template <class T>
concept HasMemberFields = requires { T::JsonFields(); };
template <class T>
concept HasExternalFields = requires { ExternalFields<T>::Get(); };
template <class T>
concept IsRecord = HasMemberFields<T> || HasExternalFields<T>;

template <class T>
auto FieldsOf() {
  if constexpr (HasMemberFields<T>) {
    return T::JsonFields();
  } else {
    return ExternalFields<T>::Get();
  }
}

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class K, class V, class H, class E>
struct IsMap<Engine::Dictionary<K, V, H, E>> : std::true_type {};
template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t L, class E, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, E, Q>> : std::true_type {};

template <class... Ts>
inline constexpr bool kAlwaysFalse = false;

}  // namespace Detail

// Polymorphic types written with "$type": register each concrete type with the name its texts
// use ("Namespace.Type, Assembly"); the part before the comma is what reading compares.
template <class Base>
class TypeRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<Base>()> create;
    std::function<void(const Value&, Base&, const ReadContext&)> read;
    std::function<void(const Base&, Value&, Dialect)> write;
  };
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
  static const Entry* FindByName(std::string_view name) {
    for (const auto& e : Entries()) {
      if (Detail::TypeNameCore(e.name) == Detail::TypeNameCore(name)) return &e;
    }
    return nullptr;
  }
  static const Entry* FindByType(std::type_index t) {
    for (const auto& e : Entries()) {
      if (e.type == t) return &e;
    }
    return nullptr;
  }
};

template <class T>
Value ToValue(const T& v, Dialect d);
template <class T>
bool FromValue(const Value& j, T& out, const ReadContext& ctx);
template <class T>
void WriteRecord(const T& obj, Value& into, Dialect d);
template <class T>
bool ReadRecord(const Value& j, T& obj, const ReadContext& ctx);

template <class Derived, class Base>
void RegisterType(std::string typeName) {
  static_assert(std::is_base_of_v<Base, Derived>);
  using Entry = typename TypeRegistry<Base>::Entry;
  auto& entries = TypeRegistry<Base>::Entries();
  for (auto& e : entries) {
    if (e.type == std::type_index(typeid(Derived))) {
      e.name = std::move(typeName);
      return;
    }
  }
  entries.push_back(Entry{
      std::move(typeName), std::type_index(typeid(Derived)),
      [] { return std::static_pointer_cast<Base>(std::make_shared<Derived>()); },
      [](const Value& j, Base& b, const ReadContext& ctx) { ReadRecord(j, static_cast<Derived&>(b), ctx); },
      [](const Base& b, Value& into, Dialect d) { WriteRecord(static_cast<const Derived&>(b), into, d); }});
}

// ---- writing --------------------------------------------------------------------------------

template <class K>
std::string KeyText(const K& k) {
  if constexpr (std::is_convertible_v<const K&, std::string_view>) {
    return std::string(std::string_view(k));
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(k));
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(k);
  } else {
    static_assert(Detail::kAlwaysFalse<K>, "dictionary keys must be text, integers or enumerations");
  }
}

template <class T>
void WriteRecord(const T& obj, Value& into, Dialect d) {
  if (!into.is_object()) into = Value::object();
  const ExtensionData* extra = nullptr;
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& field) {
          using M = std::remove_cvref_t<decltype(obj.*(field.member))>;
          if constexpr (std::is_same_v<M, ExtensionData>) {
            extra = &(obj.*(field.member));
          } else if constexpr (Detail::IsMap<M>::value) {
            if (d != Dialect::Record) into[field.name] = ToValue(obj.*(field.member), d);
          } else {
            into[field.name] = ToValue(obj.*(field.member), d);
          }
        };
        (one(f), ...);
      },
      Detail::FieldsOf<T>());
  if (extra && d != Dialect::Record && extra->members.is_object()) {
    for (auto it = extra->members.begin(); it != extra->members.end(); ++it) {
      if (!into.contains(it.key())) into[it.key()] = it.value();
    }
  }
}

template <class T>
Value ToValue(const T& v, Dialect d) {
  if constexpr (std::is_same_v<T, bool>) {
    return Value(v);
  } else if constexpr (std::is_enum_v<T>) {
    return ToValue(static_cast<std::underlying_type_t<T>>(v), d);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return Value(static_cast<int64_t>(v));
  } else if constexpr (std::is_integral_v<T>) {
    return Value(static_cast<uint64_t>(v));
  } else if constexpr (std::is_same_v<T, float>) {
    return Detail::FloatValue(v);
  } else if constexpr (std::is_same_v<T, double>) {
    return Detail::DoubleValue(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Value(v);
  } else if constexpr (std::is_same_v<T, Value>) {
    return v;
  } else if constexpr (std::is_same_v<T, Engine::Decimal>) {
    return Detail::DoubleValue(v.ToDouble());
  } else if constexpr (Detail::IsGlmVec<T>::value) {
    Value o = Value::object();
    const char* names[] = {"x", "y", "z", "w"};
    for (glm::length_t i = 0; i < T::length(); ++i) o[names[i]] = ToValue(v[i], d);
    return o;
  } else if constexpr (Detail::IsVector<T>::value) {
    Value a = Value::array();
    for (const auto& e : v) a.push_back(ToValue(e, d));
    return a;
  } else if constexpr (Detail::IsOptional<T>::value) {
    return v ? ToValue(*v, d) : Value(nullptr);
  } else if constexpr (Detail::IsShared<T>::value) {
    using E = typename T::element_type;
    if (!v) return Value(nullptr);
    Value o = Value::object();
    if constexpr (std::is_polymorphic_v<E>) {
      if (const auto* entry = TypeRegistry<E>::FindByType(std::type_index(typeid(*v)))) {
        if (d != Dialect::Record) o["$type"] = entry->name;
        entry->write(*v, o, d);
        return o;
      }
    }
    if constexpr (Detail::IsRecord<E>) {
      WriteRecord(*v, o, d);
      return o;
    } else {
      return ToValue(*v, d);
    }
  } else if constexpr (Detail::IsMap<T>::value) {
    Value o = Value::object();
    for (const auto& [k, val] : v) o[KeyText(k)] = ToValue(val, d);
    return o;
  } else if constexpr (Detail::IsRecord<T>) {
    Value o = Value::object();
    WriteRecord(v, o, d);
    return o;
  } else {
    static_assert(Detail::kAlwaysFalse<T>, "type has no JSON form; declare ENGINE_JSON_FIELDS");
  }
}

// ---- reading --------------------------------------------------------------------------------

template <class K>
bool KeyFromText(const std::string& text, K& out) {
  if constexpr (std::is_same_v<K, std::string>) {
    out = text;
    return true;
  } else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
    Value j;
    std::string why;
    if (!TryParse(text, j, why)) return false;
    ReadContext ctx{Dialect::General};
    return FromValue(j, out, ctx);
  } else {
    static_assert(Detail::kAlwaysFalse<K>, "dictionary keys must be text, integers or enumerations");
  }
}

template <class T>
bool ReadRecord(const Value& j, T& obj, const ReadContext& ctx) {
  if (!j.is_object()) return false;
  const bool ignoreCase = ctx.dialect != Dialect::Record;
  ExtensionData* extra = nullptr;
  std::vector<std::string_view> names;
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& field) {
          using M = std::remove_cvref_t<decltype(obj.*(field.member))>;
          if constexpr (std::is_same_v<M, ExtensionData>) {
            extra = &(obj.*(field.member));
            return;
          } else {
            names.push_back(field.name);
            if constexpr (Detail::IsMap<M>::value) {
              if (ctx.dialect == Dialect::Record) return;
            }
            auto it = j.find(field.name);
            if (it == j.end() && ignoreCase) {
              for (auto m = j.begin(); m != j.end(); ++m) {
                if (Detail::KeyEquals(m.key(), field.name, true)) {
                  it = m;
                  break;
                }
              }
            }
            if (it == j.end()) return;
            if (!FromValue(*it, obj.*(field.member), ctx)) {
              Detail::Warn((ctx.source.empty() ? std::string() : "\"" + std::string(ctx.source) + "\": ") +
                           "JSON member \"" + field.name + "\" has an unexpected type; value kept");
            }
          }
        };
        (one(f), ...);
      },
      Detail::FieldsOf<T>());
  if (extra && ctx.dialect != Dialect::Record) {
    extra->members = Value::object();
    for (auto m = j.begin(); m != j.end(); ++m) {
      bool matched = m.key() == "$type";
      for (auto n : names) matched = matched || Detail::KeyEquals(m.key(), n, true);
      if (!matched) extra->members[m.key()] = m.value();
    }
  }
  return true;
}

template <class T>
bool FromValue(const Value& j, T& out, const ReadContext& ctx) {
  const bool lenient = ctx.dialect != Dialect::Record;
  if (j.is_null()) {
    if (!lenient) return false;
    if constexpr (Detail::IsOptional<T>::value || Detail::IsShared<T>::value) {
      out.reset();
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      out.clear();
      return true;
    } else if constexpr (std::is_same_v<T, Value>) {
      out = j;
      return true;
    } else if constexpr (Detail::IsRecord<T> || Detail::IsVector<T>::value || Detail::IsMap<T>::value) {
      if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
        out = T{};
        return true;
      } else {
        return false;
      }
    } else {
      return false;
    }
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) {
      out = j.get<bool>();
      return true;
    }
    if (lenient && j.is_string()) {
      const auto& s = j.get_ref<const std::string&>();
      if (Detail::KeyEquals(s, "true", true)) { out = true; return true; }
      if (Detail::KeyEquals(s, "false", true)) { out = false; return true; }
    }
    if (lenient && (j.is_number_integer())) {
      out = j.get<int64_t>() != 0;
      return true;
    }
    return false;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> u{};
    if (!FromValue(j, u, ctx)) return false;
    out = static_cast<T>(u);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
      const uint64_t v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(L::max())) return false;
      out = static_cast<T>(v);
      return true;
    }
    if (j.is_number_integer()) {
      const int64_t v = j.get<int64_t>();
      if constexpr (std::is_signed_v<T>) {
        if (v < static_cast<int64_t>(L::min()) || v > static_cast<int64_t>(L::max())) return false;
      } else {
        if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(L::max())) return false;
      }
      out = static_cast<T>(v);
      return true;
    }
    if (j.is_number_float() || (lenient && j.is_string())) {
      Value parsed = j;
      if (j.is_string()) {
        std::string why;
        if (!TryParse(j.get_ref<const std::string&>(), parsed, why) || !parsed.is_number()) return false;
        if (!parsed.is_number_float()) return FromValue(parsed, out, ctx);
      }
      const double v = parsed.get<double>();
      if (!std::isfinite(v) || std::trunc(v) != v) return false;
      // max() + 1 is a power of two, exact in a double, so the cast below is always defined.
      if (v < static_cast<double>(L::min()) || v >= static_cast<double>(L::max()) + 1.0) return false;
      out = static_cast<T>(v);
      return true;
    }
    return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    double v;
    if (!Detail::ReadDouble(j, v, lenient)) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) {
      out = j.get<std::string>();
      return true;
    }
    if (lenient && (j.is_number() || j.is_boolean())) {
      out = j.dump();
      return true;
    }
    return false;
  } else if constexpr (std::is_same_v<T, Value>) {
    out = j;
    return true;
  } else if constexpr (std::is_same_v<T, Engine::Decimal>) {
    if (j.is_string()) return Engine::Decimal::TryParse(j.get_ref<const std::string&>(), out);
    if (j.is_number_integer()) {
      out = j.is_number_unsigned() ? Engine::Decimal(j.get<uint64_t>()) : Engine::Decimal(j.get<int64_t>());
      return true;
    }
    if (j.is_number_float()) {
      out = Engine::Decimal::FromDouble(j.get<double>());
      return true;
    }
    return false;
  } else if constexpr (Detail::IsGlmVec<T>::value) {
    if (!j.is_object()) return false;
    const char* names[] = {"x", "y", "z", "w"};
    for (glm::length_t i = 0; i < T::length(); ++i) {
      auto it = j.find(names[i]);
      if (it != j.end()) FromValue(*it, out[i], ctx);
    }
    return true;
  } else if constexpr (Detail::IsVector<T>::value) {
    if (!j.is_array()) return false;
    T result;
    result.reserve(j.size());
    for (const auto& e : j) {
      typename T::value_type item{};
      if (!FromValue(e, item, ctx)) Detail::Warn("JSON array element has an unexpected type; default used");
      result.push_back(std::move(item));
    }
    out = std::move(result);
    return true;
  } else if constexpr (Detail::IsOptional<T>::value) {
    typename T::value_type tmp = out ? *out : typename T::value_type{};
    if (!FromValue(j, tmp, ctx)) return false;
    out = std::move(tmp);
    return true;
  } else if constexpr (Detail::IsShared<T>::value) {
    using E = typename T::element_type;
    if (!j.is_object()) return false;
    if constexpr (std::is_polymorphic_v<E>) {
      auto t = j.find("$type");
      if (lenient && t != j.end() && t->is_string()) {
        const auto* entry = TypeRegistry<E>::FindByName(t->template get_ref<const std::string&>());
        if (!entry) {
          Detail::Warn("Unknown JSON type name \"" + t->template get<std::string>() + "\"");
          out.reset();
          return true;
        }
        std::shared_ptr<E> obj = entry->create();
        entry->read(j, *obj, ctx);
        out = std::move(obj);
        return true;
      }
    }
    if constexpr (std::is_default_constructible_v<E> && !std::is_abstract_v<E> && Detail::IsRecord<E>) {
      auto obj = std::make_shared<E>();
      ReadRecord(j, *obj, ctx);
      out = std::move(obj);
      return true;
    } else {
      Detail::Warn("JSON object without a known type for an abstract field");
      return false;
    }
  } else if constexpr (Detail::IsMap<T>::value) {
    if (!j.is_object()) return false;
    T result;
    for (auto m = j.begin(); m != j.end(); ++m) {
      std::remove_cvref_t<decltype(result.begin()->first)> key{};
      if (!KeyFromText(m.key(), key)) {
        Detail::Warn("JSON dictionary key \"" + m.key() + "\" has an unexpected form; entry skipped");
        continue;
      }
      std::remove_cvref_t<decltype(result.begin()->second)> val{};
      if (!FromValue(m.value(), val, ctx)) Detail::Warn("JSON dictionary value has an unexpected type");
      if constexpr (requires { result.Set(key, std::move(val)); }) {
        result.Set(key, std::move(val));
      } else {
        result[key] = std::move(val);
      }
    }
    out = std::move(result);
    return true;
  } else if constexpr (Detail::IsRecord<T>) {
    return ReadRecord(j, out, ctx);
  } else {
    static_assert(Detail::kAlwaysFalse<T>, "type has no JSON form; declare ENGINE_JSON_FIELDS");
  }
}

// ---- text -----------------------------------------------------------------------------------

// Parses a JSON text; malformed text gives no value and a warning naming `what` and saying where
// and what kind of fault (never the text).
std::optional<Value> Parse(std::string_view text, std::string_view what = "JSON");
// Values that make the parser refuse a whole text that is otherwise sound: a lone UTF-16 surrogate
// escape ("\ud800" without its pair) and a number beyond a double's range ("1e999").
struct MendedValue {
  enum class Kind { LoneSurrogate, NumberOutOfRange };
  // The JSON pointer of the value ("/localization/3/en"); a key that held a lone surrogate is
  // named by its object's pointer and the mended key.
  std::string pointer;
  Kind kind;
};
// The text with each such value mended in place, keeping the text's length: a lone surrogate
// escape becomes "\ufffd" (U+FFFD), an out-of-range number null. Each is appended to `mended`.
std::string MendUnreadableValues(std::string_view text, std::vector<MendedValue>& mended);
// Compact (no blanks) or indented by four spaces; invalid UTF-8 in strings is replaced.
std::string Dump(const Value& value, bool pretty = false);

// Builds one-line JSON objects (analytics contexts) with every string escaped.
class ObjectWriter {
 public:
  template <class T>
  ObjectWriter& Add(const std::string& name, const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      object_[name] = std::string(std::string_view(value));
    } else {
      object_[name] = ToValue(value, Dialect::General);
    }
    return *this;
  }
  ObjectWriter& AddRaw(const std::string& name, Value value) {
    object_[name] = std::move(value);
    return *this;
  }
  std::string ToString() const { return Dump(object_); }
  const Value& value() const { return object_; }

 private:
  Value object_ = Value::object();
};

}  // namespace Engine::Json

namespace Engine::RecordJson {

template <class T>
std::string ToJson(const T& obj, bool pretty = false) {
  return Json::Dump(Json::ToValue(obj, Json::Dialect::Record), pretty);
}

// Overwrites the fields named in `text`; an empty text changes nothing and succeeds. Malformed or
// non-object text changes nothing, logs, and returns false.
template <class T>
bool FromJsonOverwrite(std::string_view text, T& obj) {
  if (text.empty()) return true;
  auto v = Json::Parse(text, "record JSON");
  if (!v) return false;
  if (!v->is_object()) {
    Json::Detail::Warn("Record JSON is not an object");
    return false;
  }
  Json::ReadContext ctx{Json::Dialect::Record};
  return Json::ReadRecord(*v, obj, ctx);
}

// A new T with its defaults, overwritten from `text`.
template <class T>
T FromJson(std::string_view text) {
  T obj{};
  FromJsonOverwrite(text, obj);
  return obj;
}

}  // namespace Engine::RecordJson

namespace Engine::SdkJson {

// Overwrites `obj` from `text` with the SDK's matching rules; false (and a log) when malformed.
template <class T>
bool Populate(std::string_view text, T& obj) {
  auto v = Json::Parse(text, "SDK JSON");
  if (!v) return false;
  Json::ReadContext ctx{Json::Dialect::Sdk};
  return Json::FromValue(*v, obj, ctx);
}

// A new T read from `text`; no value when the text is empty, "null", malformed or of another shape.
template <class T>
std::optional<T> Deserialize(std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto v = Json::Parse(text, "SDK JSON");
  if (!v || v->is_null()) return std::nullopt;
  T obj{};
  Json::ReadContext ctx{Json::Dialect::Sdk};
  if (!Json::FromValue(*v, obj, ctx)) return std::nullopt;
  return obj;
}

template <class T>
std::string Serialize(const T& obj, bool pretty = false) {
  return Json::Dump(Json::ToValue(obj, Json::Dialect::Sdk), pretty);
}

}  // namespace Engine::SdkJson

namespace Engine::GeneralJson {

template <class T>
std::optional<T> Deserialize(std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto v = Json::Parse(text, "JSON");
  if (!v || v->is_null()) return std::nullopt;
  T obj{};
  Json::ReadContext ctx{Json::Dialect::General};
  if (!Json::FromValue(*v, obj, ctx)) {
    Json::Detail::Warn("JSON text does not have the expected shape");
    return std::nullopt;
  }
  return obj;
}

template <class T>
std::string Serialize(const T& obj, bool pretty = false) {
  return Json::Dump(Json::ToValue(obj, Json::Dialect::General), pretty);
}

}  // namespace Engine::GeneralJson
