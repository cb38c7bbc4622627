// AMF3 encoding and decoding of Value: the format of every stored file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/value/value.h"

namespace lf::amf {

// Encodes one value, byte-exact to AMF3 (string/object/trait reference tables, ints outside
// the 29-bit range as doubles, anonymous dynamic objects, dense + associative arrays).
std::vector<uint8_t> encode(const Value& v);

struct DecodeLimits {
  size_t maxDepth = 256;  // nesting of arrays / objects
};

struct DecodeResult {
  bool ok = false;
  Value value;          // the decoded value when ok
  std::string error;    // a clear reason when !ok ("truncated at byte 12: string length 40...")
  size_t consumed = 0;  // bytes used by the value when ok
};

// Decodes one value from outside bytes. Never reads out of bounds, never recurses past
// limits.maxDepth, never allocates in proportion to an unverified length field. Trailing bytes
// after the value are an error unless allowTrailing.
DecodeResult decode(std::span<const uint8_t> bytes, DecodeLimits limits = {},
                    bool allowTrailing = false);

}  // namespace lf::amf
