// A small reader for the JSON of the game records: objects, arrays, strings
// (without escapes beyond \" and \\), integers, true, false and null.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skat {

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  long long number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> fields;

  bool has(const std::string& key) const { return fields.count(key) != 0; }
  // The field, or a null value when it is missing.
  const JsonValue& operator[](const std::string& key) const;
  int asInt() const { return static_cast<int>(number); }
};

// Parses one JSON text; nullopt when it is not valid.
std::optional<JsonValue> parseJson(const std::string& text);

}  // namespace skat
