#pragma once

#include "ballmaze/model/replay_data.h"

#include <string>
#include <string_view>

/// Replays in the published MS-NRBF binary form: one object graph whose root is a `Marblo.ReplayData`. Only the
/// few record kinds and the six classes of a replay are known; anything else is refused.
namespace Marblo::ReplayCodec {

/// Streams beyond this are refused before they are read. A full replay of 6000 samples and inputs is under 1 MiB, and
/// this keeps what the most repetitive stream can unfold into (an array of references to one entry) to tens of MiB.
inline constexpr std::size_t kMaxStreamBytes = 4u << 20;

/// Lays the graph out in the format's customary order, byte for byte as other writers do: classes described at their
/// first instance, value records inline, entries referenced from their arrays and written after them.
std::string Write(const ReplayData& replay);

/// Throws `ReplayFormatError` naming the offset and the fault. Time and memory grow with the input's length alone.
ReplayData Read(std::string_view bytes);

} // namespace Marblo::ReplayCodec
