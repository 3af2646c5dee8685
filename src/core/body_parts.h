#pragma once

#include <array>

namespace core {

/// What a task trains. The values index `BodyPartFlags`.
enum class bodyPartsEnum { Ankle_Right, Ankle_Left, Knee_Right, Knee_Left, Hip_Right, Hip_Left, Brain };

constexpr std::size_t indexOf(bodyPartsEnum part) {
    return static_cast<std::size_t>(part);
}

inline constexpr std::size_t bodyPartCount = indexOf(bodyPartsEnum::Brain) + 1;
using BodyPartFlags = std::array<bool, bodyPartCount>;

} // namespace core
