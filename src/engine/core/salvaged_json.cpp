/*
 * Parses JSON by recursive descent into an ordered nlohmann value, and puts a binary value with a
 * telling subtype where a part cannot be represented. SalvageJson runs one Salvager over one text;
 * its methods share the cursor at_, and each leaves it just past what it consumed, so the caller
 * goes on from there. Broken syntax ends the whole read with a DataError, while damage inside a
 * text, a name, a number or an overly deep value is recorded and reading continues. DamageOf goes
 * the other way, from the subtype to words.
 */
#include "engine/core/salvaged_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace engine {
namespace {

using Value = nlohmann::ordered_json;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The length of the well-formed UTF-8 sequence that starts `text`, or 0.
size_t SequenceLength(std::string_view text) {
  // A byte past the end reads as 0, which is no continuation byte, so a sequence cut off by the
  // end of the text yields 0 without a separate length check.
  const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const auto continues = [&](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    return byte(i) >= low && byte(i) <= high;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After E0, a second byte below A0 would encode a character that fits in two bytes; after ED,
    // one above 9F would encode a surrogate. So ED A0 80 yields 0.
    const bool second = lead == 0xE0 ? continues(1, 0xA0) : lead == 0xED ? continues(1, 0x80, 0x9F) : continues(1);
    return second && continues(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // After F0, a second byte below 90 would be an overlong form; after F4, one above 8F would lie
    // beyond U+10FFFF.
    const bool second = lead == 0xF0 ? continues(1, 0x90) : lead == 0xF4 ? continues(1, 0x80, 0x8F) : continues(1);
    return second && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

/// Each ill-formed byte becomes U+FFFD.
std::string Readable(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const size_t length = SequenceLength(bytes);
    text += length ? bytes.substr(0, length) : kReplacement;
    // An ill-formed lead costs one byte only, and reading resumes at the next: E2 82 41 becomes
    // two U+FFFD and then "A".
    bytes.remove_prefix(std::max<size_t>(length, 1));
  }
  return text;
}

// Spreads the code over the payload bits of one to four bytes: 20AC gives E2 82 AC. Surrogates are
// not checked here; ReadEscape must keep them out.
void AppendUtf8(std::string& text, uint32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | code >> 18);
    text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

Value Damaged(JsonDamage damage, std::string_view bytes = {}) {
  return Value::binary(std::vector<uint8_t>(bytes.begin(), bytes.end()), static_cast<uint8_t>(damage));
}

/// A recursive descent that recurses no deeper than the nesting allows, and steps over what lies deeper.
class Salvager {
 public:
  Salvager(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  Value Document() {
    if (text_.starts_with(kBom)) at_ = kBom.size();
    Value document = ReadValue(1);
    SkipSpace();
    // A NUL byte ends the text for nlohmann's parser too, as it may end a file cut short by a power cut.
    if (at_ < text_.size() && text_[at_] != '\0') Fail("the end of the document");
    return document;
  }

 private:
  Value ReadValue(int depth) {
    SkipSpace();
    const char next = Peek();
    if (next == '{' || next == '[') {
      // The outermost value has depth 1, so an array at depth 64 is still read and one at 65 is
      // stepped over.
      if (depth > kDeepestNesting) {
        StepOverNested();
        return Damaged(JsonDamage::NestedTooDeeply);
      }
      return next == '{' ? ReadObject(depth) : ReadArray(depth);
    }
    if (next == '"') return ReadText();
    if (next == '-' || IsDigit(next)) return ReadNumber();
    if (Take("true")) return true;
    if (Take("false")) return false;
    if (Take("null")) return nullptr;
    Fail("a value");
  }

  Value ReadObject(int depth) {
    ++at_;
    Value object = Value::object();
    SkipSpace();
    if (Take("}")) return object;
    // A comma commits to another member, so `{"a":1,}` fails at the brace for want of a name.
    do {
      SkipSpace();
      if (Peek() != '"') Fail("a name in quotes");
      const Value name = ReadText();
      SkipSpace();
      Expect(":");
      Value value = ReadValue(depth + 1);
      if (name.is_string()) {
        // A repeated name keeps its first place in the order and takes the last value.
        object[name.get<std::string>()] = std::move(value);
      } else {
        const std::vector<uint8_t>& bytes = name.get_binary();
        // The member's value has been read by now, which moved the cursor past it, but it is
        // replaced by the damage mark.
        object[Readable({reinterpret_cast<const char*>(bytes.data()), bytes.size()})] =
            Damaged(JsonDamage::IllFormedName);
      }
      SkipSpace();
    } while (Take(","));
    Expect("}");
    return object;
  }

  Value ReadArray(int depth) {
    ++at_;
    Value array = Value::array();
    SkipSpace();
    if (Take("]")) return array;
    do {
      array.push_back(ReadValue(depth + 1));
      SkipSpace();
    } while (Take(","));
    Expect("]");
    return array;
  }

  // Starts on the opening quote. Damage only clears a flag: reading goes on to the closing quote,
  // so that the caller can continue after the text.
  Value ReadText() {
    ++at_;
    std::string bytes;
    bool wellFormed = true;
    while (true) {
      if (at_ >= text_.size()) Fail("the end of a text");
      const char next = text_[at_++];
      if (next == '"') break;
      if (next == '\\') {
        // `&=` calls ReadEscape even after earlier damage; `&&` would skip the call and leave the
        // escape unread.
        wellFormed &= ReadEscape(bytes);
      } else {
        wellFormed &= static_cast<unsigned char>(next) >= 0x20;
        bytes += next;
      }
    }
    // Checked once the escapes are resolved. A genuine U+FFFD in the text passes through Readable
    // unchanged, so it does not count as damage.
    if (wellFormed && Readable(bytes) == bytes) return bytes;
    return Damaged(JsonDamage::IllFormedText, bytes);
  }

  /// False for a lone surrogate, which nothing can encode.
  bool ReadEscape(std::string& bytes) {
    const char kind = Peek();
    ++at_;
    switch (kind) {
      case '"':
      case '\\':
      case '/':
        bytes += kind;
        return true;
      case 'b':
        bytes += '\b';
        return true;
      case 'f':
        bytes += '\f';
        return true;
      case 'n':
        bytes += '\n';
        return true;
      case 'r':
        bytes += '\r';
        return true;
      case 't':
        bytes += '\t';
        return true;
      case 'u':
        break;
      default:
        // Steps back so that the error names the byte after the backslash.
        --at_;
        Fail("an escape such as \\n");
    }
    const uint32_t code = ReadCodeUnit();
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code < 0xD800 || code > 0xDBFF) {
      AppendUtf8(bytes, code);
      return true;
    }
    if (!Take("\\u")) return false;
    const uint32_t low = ReadCodeUnit();
    if (low < 0xDC00 || low > 0xDFFF) return false;
    // Each surrogate carries ten bits: D83D DE00 gives 10000 + F400 + 200 = 1F600, all in
    // hexadecimal.
    AppendUtf8(bytes, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
    return true;
  }

  uint32_t ReadCodeUnit() {
    uint32_t code = 0;
    const char* from = text_.data() + at_;
    const char* to = from + std::min<size_t>(4, text_.size() - at_);
    const auto [end, error] = std::from_chars(from, to, code, 16);
    // Fewer than four digits stop the conversion early and leave `end` short of from + 4. The
    // error is tested first, so `*from` is not read when the text ends here.
    if (error != std::errc() || end != from + 4 || *from == '+' || *from == '-') Fail("four hexadecimal digits");
    at_ += 4;
    return code;
  }

  Value ReadNumber() {
    const size_t start = at_;
    Take("-");
    // Nothing more is taken after a leading zero, so "01" reads as 0 and the caller then fails on
    // the "1".
    if (!Take("0")) {
      if (!IsDigit(Peek())) Fail("a digit");
      SkipDigits();
    }
    bool whole = true;
    if (Take(".")) {
      whole = false;
      if (!IsDigit(Peek())) Fail("a digit");
      SkipDigits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      whole = false;
      ++at_;
      if (!Take("+")) Take("-");
      if (!IsDigit(Peek())) Fail("a digit");
      SkipDigits();
    }
    // strtod needs a terminating NUL, which a view into the text does not have.
    const std::string number(text_.substr(start, at_ - start));
    const char* end = number.data() + number.size();
    if (whole && number[0] == '-') {
      int64_t integer = 0;
      if (std::from_chars(number.data(), end, integer).ec == std::errc()) return integer;
    } else if (whole) {
      // Unsigned, so that 18446744073709551615 stays exact; one more no longer fits and falls
      // through to the double.
      uint64_t integer = 0;
      if (std::from_chars(number.data(), end, integer).ec == std::errc()) return integer;
    }
    // Beyond 64 bits, or with a fraction: as a double, where only an overflow is out of range.
    const double value = std::strtod(number.c_str(), nullptr);
    // 1e999 overflows to infinity and is kept as its own characters; 1e-999 underflows to a finite
    // value and is not damage.
    if (!std::isfinite(value)) return Damaged(JsonDamage::NumberOutOfRange, number);
    return value;
  }

  /// Over an array or object, texts and all, with no more recursion than for a text.
  void StepOverNested() {
    // The closing brackets still owed, innermost last: after `[{` it holds "]}". The first
    // character is an opening bracket, so it is not empty when back() is called.
    std::string closers;
    do {
      const char next = Peek();
      if (next == '"') {
        // Brackets inside quotes must not count. ReadText has already moved the cursor, and
        // `continue` avoids moving it again.
        ReadText();
        continue;
      }
      if (next == '{' || next == '[') {
        closers += next == '{' ? '}' : ']';
      } else if (next == '}' || next == ']') {
        if (next != closers.back()) Fail(fmt::format("\"{}\"", closers.back()));
        closers.pop_back();
      } else if (next == '\0' && at_ >= text_.size()) {
        Fail(fmt::format("\"{}\"", closers.back()));
      }
      ++at_;
    } while (!closers.empty());
  }

  void SkipDigits() {
    while (IsDigit(Peek())) ++at_;
  }
  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Take(std::string_view word) {
    if (!text_.substr(at_).starts_with(word)) return false;
    at_ += word.size();
    return true;
  }
  void Expect(std::string_view word) {
    if (!Take(word)) Fail(fmt::format("\"{}\"", word));
  }
  [[noreturn]] void Fail(std::string_view expected) const {
    // Bytes are counted from 1 and include a leading byte order mark.
    throw DataError(fmt::format("{}: not JSON: {} expected at byte {}", source_, expected, at_ + 1));
  }

  std::string_view text_;
  // Held by reference, so the caller's string must outlive the Salvager.
  const std::string& source_;
  size_t at_ = 0;
};

}  // namespace

Value SalvageJson(std::string_view text, const std::string& source) { return Salvager(text, source).Document(); }

std::optional<std::string_view> DamageOf(const Value& value) {
  if (!value.is_binary() || !value.get_binary().has_subtype()) return std::nullopt;
  switch (static_cast<JsonDamage>(value.get_binary().subtype())) {
    case JsonDamage::IllFormedText:
      return "holds an ill-formed byte";
    case JsonDamage::NumberOutOfRange:
      return "is a number out of range";
    case JsonDamage::NestedTooDeeply:
      return "is nested too deeply";
    case JsonDamage::IllFormedName:
      return "has a name with an ill-formed byte";
  }
  return std::nullopt;
}

}  // namespace engine
