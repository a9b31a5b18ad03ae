/*
 * Converts between UTF-8 and wide strings and keeps track of the wide buffers it hands out.
 * KRVAllocWideString decodes the text, copies it to a new array and enters the pointer in a shared
 * set; KRVFreeWideString deletes just what it finds there, so a buffer made by the one has to go
 * back through the other. KRVUnicodeFromWide converts the opposite way and leaves its input with
 * the caller.
 */
#include "KRVWideString.h"

#include <cwchar>
#include <unordered_set>

#include "KRVJournal.h"

namespace {
std::unordered_set<const wchar_t*>& Live() {
  static std::unordered_set<const wchar_t*> live;
  return live;
}

// Decodes one UTF-8 sequence at `i`; an invalid one gives U+FFFD and skips one byte.
char32_t Decode(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  // Also catches a sequence cut off by the end of the text, before its missing bytes are read.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead: for the bytes C3 A9, C3 masked with 1F is 3, and the next
  // byte makes it E9, "é".
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Stepping over one byte alone lets the next character survive: 41 after a stray C3 still
      // decodes as "A".
      ++i;
      return 0xFFFD;
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return code;
}

void Encode(char32_t code, std::string& out) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}
}  // namespace

wchar_t* KRVAllocWideString(std::string_view utf8) {
  std::wstring wide;
  for (size_t i = 0; i < utf8.size();) wide += static_cast<wchar_t>(Decode(utf8, i));
  // The extra element holds the terminating null.
  auto* buffer = new wchar_t[wide.size() + 1];
  std::wmemcpy(buffer, wide.c_str(), wide.size() + 1);
  Live().insert(buffer);
  return buffer;
}

void KRVFreeWideString(wchar_t* text) {
  if (!text) return;
  if (Live().erase(text) == 0) {
    KRVJournal::Record("FreeUnknownWideString", "");
    return;
  }
  delete[] text;
}

long KRVLiveWideStringCount() {
  return static_cast<long>(Live().size());
}

KRVUnicodeString KRVUnicodeFromWide(const wchar_t* text) {
  std::string out;
  if (text)
    for (const wchar_t* p = text; *p; ++p) Encode(static_cast<char32_t>(*p), out);
  return KRVUnicodeString(std::move(out));
}
