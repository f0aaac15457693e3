/*
 * Converts between code page 1250 bytes and Unicode code points and decodes UTF-8. Bytes below
 * 0x80 map to themselves, and the upper half goes through a 128-entry table in which 0 marks an
 * unused byte. The letter test maps a byte to its code point and checks ranges. The UTF-8 decoder
 * reads the lead byte with Utf8Lead, adds six bits from each continuation byte, and rejects the
 * result through Utf8Valid.
 */
#include "framework/text/cp1250.h"

namespace texts {

namespace {

// Bytes 0x80..0xFF; 0 marks a byte without a character.
constexpr char32_t kUpperHalf[128] = {
    // 0x80
    0x20AC,
    0,
    0x201A,
    0,
    0x201E,
    0x2026,
    0x2020,
    0x2021,  //
    0,
    0x2030,
    0x0160,
    0x2039,
    0x015A,
    0x0164,
    0x017D,
    0x0179,
    // 0x90
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,  //
    0,
    0x2122,
    0x0161,
    0x203A,
    0x015B,
    0x0165,
    0x017E,
    0x017A,
    // 0xA0
    0x00A0,
    0x02C7,
    0x02D8,
    0x0141,
    0x00A4,
    0x0104,
    0x00A6,
    0x00A7,  //
    0x00A8,
    0x00A9,
    0x015E,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x017B,
    // 0xB0
    0x00B0,
    0x00B1,
    0x02DB,
    0x0142,
    0x00B4,
    0x00B5,
    0x00B6,
    0x00B7,  //
    0x00B8,
    0x0105,
    0x015F,
    0x00BB,
    0x013D,
    0x02DD,
    0x013E,
    0x017C,
    // 0xC0
    0x0154,
    0x00C1,
    0x00C2,
    0x0102,
    0x00C4,
    0x0139,
    0x0106,
    0x00C7,  //
    0x010C,
    0x00C9,
    0x0118,
    0x00CB,
    0x011A,
    0x00CD,
    0x00CE,
    0x010E,
    // 0xD0
    0x0110,
    0x0143,
    0x0147,
    0x00D3,
    0x00D4,
    0x0150,
    0x00D6,
    0x00D7,  //
    0x0158,
    0x016E,
    0x00DA,
    0x0170,
    0x00DC,
    0x00DD,
    0x0162,
    0x00DF,
    // 0xE0
    0x0155,
    0x00E1,
    0x00E2,
    0x0103,
    0x00E4,
    0x013A,
    0x0107,
    0x00E7,  //
    0x010D,
    0x00E9,
    0x0119,
    0x00EB,
    0x011B,
    0x00ED,
    0x00EE,
    0x010F,
    // 0xF0
    0x0111,
    0x0144,
    0x0148,
    0x00F3,
    0x00F4,
    0x0151,
    0x00F6,
    0x00F7,  //
    0x0159,
    0x016F,
    0x00FA,
    0x0171,
    0x00FC,
    0x00FD,
    0x0163,
    0x02D9,
};

}  // namespace

// This is a linear search of the table. Code point 0 returns on the branch above, so the table's 0
// entries never match, and an unused byte is never produced.
std::optional<unsigned char> ToCp1250(char32_t code_point) {
  if (code_point < 0x80) return static_cast<unsigned char>(code_point);
  for (int i = 0; i < 128; ++i) {
    if (kUpperHalf[i] == code_point) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

char32_t FromCp1250(unsigned char byte) {
  // An unused byte, such as 0x81, gives 0 here.
  return byte < 0x80 ? byte : kUpperHalf[byte - 0x80];
}

bool IsCp1250LetterOrDigit(unsigned char byte) {
  // ORing 0x20 folds upper case onto lower case: 'A' (0x41) becomes 0x61, 'a'.
  if (byte < 0x80) return (byte >= '0' && byte <= '9') || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
  // The upper half's letters are all Latin letters of U+00C0..U+02AF; the two
  // arithmetic signs in that range are the only non-letters there.
  const char32_t c = FromCp1250(byte);
  // Unused bytes give 0, which lies below 0xC0, so they are never letters.
  return c >= 0xC0 && c < 0x2B0 && c != 0xD7 && c != 0xF7;
}

// A continuation byte (0x80..0xBF) and 0xF8..0xFF match no mask and give 0. For example, 0xC3
// gives c = 0x03, min = 0x80 and length 2.
int Utf8Lead(unsigned char lead, char32_t& c, char32_t& min) {
  if (lead < 0x80) {
    c = lead, min = 0;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    c = lead & 0x1F, min = 0x80;
    return 2;
  }
  if ((lead & 0xF0) == 0xE0) {
    c = lead & 0x0F, min = 0x800;
    return 3;
  }
  if ((lead & 0xF8) == 0xF0) {
    c = lead & 0x07, min = 0x10000;
    return 4;
  }
  return 0;
}

int DecodeUtf8(std::string_view s, size_t at, char32_t& c) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  char32_t min;
  const int length = Utf8Lead(byte(at), c, min);
  // The length is checked against the string before any continuation byte is read. The lead byte
  // itself requires `at` to lie inside `s`.
  if (length == 0 || at + length > s.size()) return 0;
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // For C3 A9: (0x03 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  // For C0 80, c = 0 lies below min 0x80, so the overlong sequence gives 0.
  return Utf8Valid(c, min) ? length : 0;
}

}  // namespace texts
