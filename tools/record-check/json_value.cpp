/*
 * Reads one JSON text by recursive descent into a tree of JsonValue. parseJson runs a Parser whose
 * value() picks a branch by the first character and calls itself for members and elements. All
 * steps share one read position; the first failure returns false through every level, and the
 * partial tree is dropped.
 */
#include "json_value.h"

#include <cctype>

namespace skat {

namespace {

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  bool parse(JsonValue& out) {
    if (!value(out, 0)) return false;
    skipSpace();
    return pos_ == text_.size();
  }

 private:
  static constexpr int kMaxDepth = 64;

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool literal(const char* word) {
    // Leaves the position alone on a mismatch, so value() can try one word after another.
    const std::string w = word;
    if (text_.compare(pos_, w.size(), w) != 0) return false;
    pos_ += w.size();
    return true;
  }
  bool string(std::string& out) {
    if (pos_ >= text_.size() || text_[pos_] != '"') return false;
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\') {
        // The character after a backslash is taken as it stands, so \n yields the letter n.
        if (++pos_ >= text_.size()) return false;
      }
      out += text_[pos_++];
    }
    if (pos_ >= text_.size()) return false;
    ++pos_;
    return true;
  }
  bool value(JsonValue& out, int depth) {
    // Bounds the recursion, and with it the stack: the outermost value has depth 0 and depth 65
    // fails.
    if (depth > kMaxDepth) return false;
    skipSpace();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') {
      out.kind = JsonValue::Kind::Object;
      ++pos_;
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == '}') return ++pos_, true;
      for (;;) {
        skipSpace();
        std::string key;
        if (!string(key)) return false;
        skipSpace();
        if (pos_ >= text_.size() || text_[pos_++] != ':') return false;
        if (!value(out.fields[key], depth + 1)) return false;
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        // Without a comma the object must close here. After a comma another key is required, so a
        // trailing comma fails.
        return pos_ < text_.size() && text_[pos_++] == '}';
      }
    }
    if (c == '[') {
      out.kind = JsonValue::Kind::Array;
      ++pos_;
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == ']') return ++pos_, true;
      for (;;) {
        out.items.emplace_back();
        if (!value(out.items.back(), depth + 1)) return false;
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        return pos_ < text_.size() && text_[pos_++] == ']';
      }
    }
    if (c == '"') {
      out.kind = JsonValue::Kind::String;
      return string(out.text);
    }
    if (literal("true")) {
      out.kind = JsonValue::Kind::Bool;
      out.boolean = true;
      return true;
    }
    if (literal("false")) {
      out.kind = JsonValue::Kind::Bool;
      return true;
    }
    if (literal("null")) return true;
    bool negative = false;
    if (c == '-') {
      negative = true;
      ++pos_;
    }
    const std::size_t start = pos_;
    // Eighteen digits always fit a long long. A further digit, or a fraction, stays unread and
    // makes the caller's next check fail.
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) && pos_ - start < 18) {
      out.number = out.number * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    if (pos_ == start) return false;
    if (negative) out.number = -out.number;
    out.kind = JsonValue::Kind::Number;
    return true;
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

const JsonValue kNull;

}  // namespace

// A missing key gives the shared null value, whose own lookups do the same, so chained lookups
// need no checks.
const JsonValue& JsonValue::operator[](const std::string& key) const {
  const auto found = fields.find(key);
  return found == fields.end() ? kNull : found->second;
}

std::optional<JsonValue> parseJson(const std::string& text) {
  JsonValue value;
  if (!Parser(text).parse(value)) return std::nullopt;
  return value;
}

}  // namespace skat
