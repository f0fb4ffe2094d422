// The dialogs' number fields on any typed text: a number a field accepts
// reads the same again once written in decimal, an unsigned field's number
// that fits an int is what the signed rule takes too, and the lenient read
// agrees with the strict one wherever that one accepts.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dialog_numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform;
  const std::string text(reinterpret_cast<const char*>(data), size);

  const auto unsignedValue = ParseUnsignedField(text);
  if (unsignedValue && ParseUnsignedField(std::to_string(*unsignedValue)) != unsignedValue)
    __builtin_trap();

  const auto signedValue = ParseSignedField(text);
  if (signedValue && ParseSignedField(std::to_string(*signedValue)) != signedValue)
    __builtin_trap();
  if (unsignedValue && *unsignedValue <= unsigned{INT_MAX} &&
      signedValue != static_cast<int>(*unsignedValue))
    __builtin_trap();

  // The lenient read stops at INT_MAX either way round.
  if (signedValue && *signedValue != INT_MIN && ReadSignedField(text) != *signedValue)
    __builtin_trap();
  return 0;
}
