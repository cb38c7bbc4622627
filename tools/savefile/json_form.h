// A stored file's value as JSON and back, for people reading and mending saves by hand.
//
// Plain JSON where it says enough: null, true/false, integers (the codec's 29-bit and 32-bit
// ints), numbers with a fraction or exponent (doubles, so 3.0 stays a double), strings, arrays
// without named members, objects whose keys do not start with '$'. Everything else is an
// object with one '$' key (or two):
//   {"$undefined": true}            undefined (also an array's hole)
//   {"$uint": 4000000000}           a 32-bit unsigned int
//   {"$number": "NaN"}              NaN, "Infinity", "-Infinity"
//   {"$text_hex": "c3"}             a string that is not UTF-8, as its bytes
//   {"$array": [...], "$named": {}} an array with named members
//   {"$object": {...}}              an object with a key that starts with '$'
//   {"$bytes": "00ff"}              a byte array
//   {"$date": 1700000000000}        a date (ms since 1970 UTC; "NaN" for an invalid one)
//   {"$xml": "<a/>", "$legacy": false}
//   {"$ref": 2}                     the container met third (arrays, objects and byte arrays
//                                   are counted in the order they first appear), shared again
// So a file the game wrote comes back byte for byte from its JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/value/value.h"

namespace lf::savefile {

using Json = nlohmann::ordered_json;

Json toJson(const Value& v);

// The value a JSON form describes; false with the reason (and the JSON path) in *error.
bool fromJson(const Json& j, Value& out, std::string* error);

}  // namespace lf::savefile
