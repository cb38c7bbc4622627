// Hand-written AMF3 bytes for test fixtures, spelled out from the format itself (markers, U29
// lengths, big-endian doubles), so that the fixtures do not depend on the encoder under test.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace lf::shell::testing {

class AmfBytes {
 public:
  std::vector<uint8_t> bytes;

  AmfBytes& raw(std::initializer_list<uint8_t> b) {
    bytes.insert(bytes.end(), b);
    return *this;
  }
  // U29: 7 bits per byte with a continuation bit; a fourth byte carries 8 bits.
  AmfBytes& u29(uint32_t v) {
    v &= 0x1FFFFFFF;
    if (v < 0x80) return raw({static_cast<uint8_t>(v)});
    if (v < 0x4000)
      return raw({static_cast<uint8_t>(0x80 | (v >> 7)), static_cast<uint8_t>(v & 0x7F)});
    if (v < 0x200000)
      return raw({static_cast<uint8_t>(0x80 | (v >> 14)),
                  static_cast<uint8_t>(0x80 | ((v >> 7) & 0x7F)), static_cast<uint8_t>(v & 0x7F)});
    return raw({static_cast<uint8_t>(0x80 | (v >> 22)),
                static_cast<uint8_t>(0x80 | ((v >> 15) & 0x7F)),
                static_cast<uint8_t>(0x80 | ((v >> 8) & 0x7F)), static_cast<uint8_t>(v & 0xFF)});
  }
  // An inline string without a marker (member names): U29 (length << 1 | 1), then UTF-8.
  AmfBytes& name(const std::string& s) {
    u29(static_cast<uint32_t>(s.size() << 1 | 1));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // A reference to the string table: U29 (index << 1).
  AmfBytes& nameRef(uint32_t index) { return u29(index << 1); }
  AmfBytes& str(const std::string& s) { return raw({0x06}).name(s); }
  AmfBytes& strRef(uint32_t index) { return raw({0x06}).nameRef(index); }
  AmfBytes& integer(int32_t v) { return raw({0x04}).u29(static_cast<uint32_t>(v)); }
  AmfBytes& dbl(double d) {
    raw({0x05});
    uint64_t u = std::bit_cast<uint64_t>(d);
    for (int i = 7; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(u >> (i * 8)));
    return *this;
  }
  AmfBytes& yes() { return raw({0x03}); }
  AmfBytes& no() { return raw({0x02}); }
  AmfBytes& null() { return raw({0x01}); }
  // An anonymous dynamic object with inline traits (0x0A 0x0B, empty class name)...
  AmfBytes& object() { return raw({0x0A, 0x0B, 0x01}); }
  // ...or one that refers to the traits of the first such object (U29 (0 << 2) | 1).
  AmfBytes& objectSameTraits() { return raw({0x0A, 0x01}); }
  // The end of an object's dynamic members, or of an array's associative part.
  AmfBytes& end() { return raw({0x01}); }
  // An array header: U29 (dense << 1 | 1); the associative part follows, then the dense values.
  AmfBytes& array(uint32_t dense) { return raw({0x09}).u29(dense << 1 | 1); }
};

}  // namespace lf::shell::testing
