/*
 * The switch is generated from DAWNPORT_ERROR_CODES, so two entries with the same value would not
 * compile.
 */
#include "proto/ErrorMsg.h"

namespace game {

std::string ErrorText(int code) {
  switch (code) {
#define DAWNPORT_CASE(name, value) \
  case (value):                    \
    return #name;
    DAWNPORT_ERROR_CODES(DAWNPORT_CASE)
#undef DAWNPORT_CASE
    default:
      return std::to_string(code);
  }
}

}  // namespace game
