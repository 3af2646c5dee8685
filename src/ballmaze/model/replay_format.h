#pragma once

#include <cstdint>

/// The record kinds, member kinds and primitive kinds of the binary format that a replay uses, with their codes.
namespace Marblo::ReplayFormat {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,              ///< An instance of a class described earlier.
    ClassWithMembersAndTypes = 5, ///< A class's first instance, with its description.
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
};

enum class MemberKind : std::uint8_t { Primitive = 0, String = 1, Class = 4 };
enum class Primitive : std::uint8_t { Int32 = 8, Single = 11 };
/// A one-dimensional array with a lower bound of 0.
inline constexpr std::uint8_t kSingleArray = 0;

inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr const char* kLibraryName = "Marblo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

} // namespace Marblo::ReplayFormat
