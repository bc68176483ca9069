// Colours of the table and its texts, as red, green, blue.
#pragma once

#include <cstdint>

namespace velmora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kTableGreen{0, 112, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kMarkRed{255, 0, 0};
inline constexpr Rgb kNameRed{255, 15, 0};
inline constexpr Rgb kDarkRed{128, 0, 0};

}  // namespace velmora
