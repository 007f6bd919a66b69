// Upper, lower and title case of UTF-8 texts under a culture's rules.
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/culture/Culture.h"
#include "platform/culture/CultureRules.h"

namespace platform {
namespace {

bool IsApostrophe(UChar32 c) { return c == 0x27 || c == 0x2019; }

// Letters, marks and digits start a word and continue it; an apostrophe only
// continues one, so a quoted 'word' still gets its capital.
bool StartsWord(UChar32 c) { return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0; }
bool ContinuesWord(UChar32 c) { return StartsWord(c) || IsApostrophe(c); }

icu::UnicodeString Unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
}

std::string TitleCaseIcu(std::string_view text, const icu::Locale& locale) {
  icu::UnicodeString in = Unicode(text);
  icu::UnicodeString out;
  int32_t i = 0;
  const int32_t n = in.length();
  while (i < n) {
    UChar32 c = in.char32At(i);
    if (!StartsWord(c)) {
      out.append(c);
      i += U16_LENGTH(c);
      continue;
    }
    int32_t start = i;
    bool hasLower = false;
    while (i < n && ContinuesWord(c = in.char32At(i))) {
      if (u_islower(c)) hasLower = true;
      i += U16_LENGTH(c);
    }
    icu::UnicodeString word(in, start, i - start);
    if (!hasLower) {
      out.append(word);  // all capitals, or nothing cased: left as written
      continue;
    }
    UChar32 first = word.char32At(0);
    int32_t firstLength = U16_LENGTH(first);
    icu::UnicodeString head(word, 0, firstLength);
    if (u_isalpha(first)) head.toUpper(locale);
    icu::UnicodeString rest(word, firstLength);
    rest.toLower(locale);
    out.append(head).append(rest);
  }
  return Utf8(out);
}

// The ASCII rules see bytes: letters A-Z and a-z change case, every byte of a
// multi-byte UTF-8 sequence counts as an uncased letter and is kept.
bool AsciiStartsWord(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string TitleCaseAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (!AsciiStartsWord((unsigned char)text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t start = i;
    bool hasLower = false;
    while (i < text.size() && (AsciiStartsWord((unsigned char)text[i]) || text[i] == '\'')) {
      if (text[i] >= 'a' && text[i] <= 'z') hasLower = true;
      ++i;
    }
    std::string_view word = text.substr(start, i - start);
    if (!hasLower) {
      out += word;
      continue;
    }
    out += AsciiUpper(word[0]);
    for (char c : word.substr(1)) out += AsciiLower(c);
  }
  return out;
}

}  // namespace

std::string Culture::ToUpper(std::string_view text) const {
  if (rules_->locale) return Utf8(Unicode(text).toUpper(*rules_->locale));
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

std::string Culture::ToLower(std::string_view text) const {
  if (rules_->locale) return Utf8(Unicode(text).toLower(*rules_->locale));
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

std::string Culture::ToTitleCase(std::string_view text) const {
  if (rules_->locale) return TitleCaseIcu(text, *rules_->locale);
  return TitleCaseAscii(text);
}

}  // namespace platform
