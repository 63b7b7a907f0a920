#pragma once
// The hidden form of the objects' coordinates: a repeating-key XOR whose
// cipher text holds two upper-case hexadecimal digits per plain character.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel::viewer {

inline constexpr std::int16_t kEncrypt = -1;
inline constexpr std::int16_t kDecrypt = 0;

// Encrypts text with key when mode is not 0, decrypts it when mode is 0.
// Characters are taken by their 8-bit code. A pair of digits that is not
// hexadecimal repeats the previous pair's value; an odd last digit is ignored.
std::string CoordinateCipher(std::string_view text, std::string_view key, std::int16_t mode);

}  // namespace quorvel::viewer
