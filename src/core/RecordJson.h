#pragma once
// Tuning records to and from JSON through one field list per record, so reading and writing
// can never disagree on names or order:
//
//   struct UpgradeLevel {
//     float settingsValue = 0;
//     int cost = 0;
//     template <class V>
//     void VisitFields(V& v) {
//       v("settingsValue", settingsValue);
//       v("cost", cost);
//     }
//   };
//
// RecordReader is tolerant: absent keys keep the field, a value of the wrong kind keeps the
// field and is logged, an unknown key is logged (a misspelt key would otherwise be lost
// silently; keys starting with "_" are notes and are skipped). RecordWriter writes every
// field in order. Fields may be numbers, bools, strings, their arrays, engine::Vec2 and
// engine::Vec3 (objects of x, y, z), engine::Color and arrays of them ("#RRGGBB" or
// "#RRGGBBAA"), enums with an EnumNames specialisation, and records (or arrays of records)
// of their own.
#include <concepts>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/json/JsonRecord.h"

/// Names of an enum's values 0, 1, 2...: specialise with `static constexpr const char*
/// names[] = {...};`. Written as names, read as names or as their numbers.
template <class E>
struct EnumNames;

template <class T, class V>
concept VisitableBy = requires(T& record, V& visitor) {
  record.VisitFields(visitor);
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
  EnumNames<T>::names;
};

class RecordReader {
 public:
  /// `context` names the record in log lines ("tuning asset", "tuning asset: bonusTable[2]").
  RecordReader(const nlohmann::json& object, std::string context);

  template <class T>
  void operator()(const char* key, T& field) {
    _visited.emplace_back(key);
    if constexpr (NamedEnum<T>) {
      ReadEnum(key, field);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
      ReadVec3(key, field);
    } else if constexpr (std::is_same_v<T, engine::Vec2>) {
      ReadVec2(key, field);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
      ReadColor(key, field);
    } else if constexpr (std::is_same_v<T, std::vector<engine::Color>>) {
      ReadColors(key, field);
    } else if constexpr (VisitableBy<T, RecordReader>) {
      if (const nlohmann::json* v = _json.Find(key)) {
        if (!v->is_object()) return _json.Reject(key, "an object");
        RecordReader nested(*v, _context + ": " + key);
        field.VisitFields(nested);
        nested.ReportUnknownKeys();
      }
    } else if constexpr (IsRecordList<T>::value) {
      ReadList(key, field);
    } else {
      _json.Read(key, field);
    }
  }

  /// Logs every key of the object that no field asked for.
  void ReportUnknownKeys() const;

 private:
  template <class T>
  struct IsRecordList : std::false_type {};
  template <class R>
  struct IsRecordList<std::vector<R>> : std::bool_constant<VisitableBy<R, RecordReader>> {};

  template <class E>
  void ReadEnum(const char* key, E& field) {
    const nlohmann::json* v = _json.Find(key);
    if (!v) return;
    const int count = static_cast<int>(std::size(EnumNames<E>::names));
    for (int i = 0; i < count; ++i) {
      if (v->is_string() && v->get<std::string>() == EnumNames<E>::names[i]) {
        field = static_cast<E>(i);
        return;
      }
    }
    if (const std::optional<int> index = engine::JsonInt(*v, 0, count - 1)) {
      field = static_cast<E>(*index);
      return;
    }
    _json.Reject(key, EnumExpectation(EnumNames<E>::names, count).c_str());
  }

  template <class R>
  void ReadList(const char* key, std::vector<R>& field) {
    const nlohmann::json* v = _json.Find(key);
    if (!v) return;
    if (!v->is_array()) return _json.Reject(key, "an array of objects");
    std::vector<R> out;
    out.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
      if (!(*v)[i].is_object()) return _json.Reject(key, "an array of objects");
      R item{};
      RecordReader nested((*v)[i], _context + ": " + key + "[" + std::to_string(i) + "]");
      item.VisitFields(nested);
      nested.ReportUnknownKeys();
      out.push_back(std::move(item));
    }
    field = std::move(out);
  }

  void ReadVec3(const char* key, engine::Vec3& field);
  void ReadVec2(const char* key, engine::Vec2& field);
  void ReadColor(const char* key, engine::Color& field);
  void ReadColors(const char* key, std::vector<engine::Color>& field);
  static std::string EnumExpectation(const char* const* names, int count);

  const nlohmann::json& _object;
  std::string _context;
  engine::JsonReader _json;
  std::vector<std::string> _visited;
};

class RecordWriter {
 public:
  template <class T>
  void operator()(const char* key, const T& field) {
    _out[key] = Value(field);
  }

  engine::OrderedJson Take() { return std::move(_out); }

  template <class R>
  static engine::OrderedJson Write(const R& record) {
    RecordWriter writer;
    // VisitFields hands out mutable fields; the writer only reads them.
    const_cast<R&>(record).VisitFields(writer);
    return writer.Take();
  }

 private:
  /// The shortest decimal that reads back as the same float: 0.71f prints as 0.71.
  static double Value(float value);
  static engine::OrderedJson Value(const engine::Vec3& value);
  static engine::OrderedJson Value(const engine::Vec2& value);
  static std::string Value(const engine::Color& value);
  static engine::OrderedJson Value(const std::vector<float>& values);

  template <class T>
  static engine::OrderedJson Value(const T& value) {
    if constexpr (NamedEnum<T>) {
      const int index = static_cast<int>(value);
      const int count = static_cast<int>(std::size(EnumNames<T>::names));
      if (index >= 0 && index < count) return EnumNames<T>::names[index];
      return index;
    } else if constexpr (VisitableBy<T, RecordWriter>) {
      return Write(value);
    } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
      engine::OrderedJson array = engine::OrderedJson::array();
      for (const auto& element : value) array.push_back(Value(element));
      return array;
    } else {
      return value;
    }
  }

  engine::OrderedJson _out = engine::OrderedJson::object();
};

// Strict conversions for remote JSON values, where a wrong kind rejects the whole value.
// False (and `out` untouched) unless every element is a whole number from `lo` to `hi` /
// a number from `lo` to `hi` (by default: any a float can hold).
bool JsonToInts(const nlohmann::json& value, std::vector<int>& out, int lo = INT_MIN,
                int hi = INT_MAX);
bool JsonToFloats(const nlohmann::json& value, std::vector<float>& out, float lo = -FLT_MAX,
                  float hi = FLT_MAX);
