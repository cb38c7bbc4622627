// AMF3 encoding and decoding of Value: the format of every stored file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/value/value.h"

namespace lf::amf {

// What the codec does beyond the plain types:
// - Encoding: Int and UInt in -2^28..2^28-1 are integers (0x04), anything else numeric is a
//   double; a container met twice (also through a cycle) is written once, then as a reference;
//   anonymous objects share one trait, written once then referenced; a member with an empty
//   name cannot be written and is skipped (with a warning trace); a date, XML or byte array
//   takes its slot in the object table like the reader expects.
// - Decoding: typed objects are read into an Object by their sealed member names (the class
//   name is dropped); externalizable objects and dictionaries (0x11) are errors; vectors
//   (0x0D-0x10) become dense Arrays. Sparse arrays: named entries whose key is an index ("3")
//   go to the dense part, past its end with holes in between; growth past the end is capped in
//   proportion to the input. A reference to a container still being read (a cycle) is an
//   error, as is a reference whose target is of another type. Copies of referenced strings and
//   trait member names are capped in proportion to the input (a bomb of references fails).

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
