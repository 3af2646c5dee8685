#pragma once

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace Marblo {

/// A replay file that cannot be read: damaged, cut short, or holding something other than a replay.
class ReplayFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The stored forms of the engine's vectors and rotations: plain components, copied both ways.
struct SerializableVector3 {
    float x = 0, y = 0, z = 0;

    SerializableVector3() = default;
    SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    SerializableVector3(engine::Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    operator engine::Vec3() const { return {x, y, z}; }
    bool operator==(const SerializableVector3&) const = default;
};

struct SerializableVector2 {
    float x = 0, y = 0;

    SerializableVector2() = default;
    SerializableVector2(float x_, float y_) : x(x_), y(y_) {}
    SerializableVector2(engine::Vec2 v) : x(v.x), y(v.y) {}
    operator engine::Vec2() const { return {x, y}; }
    bool operator==(const SerializableVector2&) const = default;
};

struct SerializableQuaternion {
    float x = 0, y = 0, z = 0, w = 1;

    SerializableQuaternion() = default;
    SerializableQuaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    SerializableQuaternion(engine::Quat q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    operator engine::Quat() const { return engine::Quat(w, x, y, z); }
    bool operator==(const SerializableQuaternion&) const = default;
};

/// The ball's physical state at one physics step.
struct PositionDataEntry {
    std::int32_t timestamp = 0; ///< Physics steps since play began.
    SerializableVector3 position;
    SerializableQuaternion rotation;
    SerializableVector3 velocity;
    SerializableVector3 angularVelocity; ///< Radians a second.
    bool operator==(const PositionDataEntry&) const = default;
};

/// A change of the player's steering, from this physics step on.
struct InputDataEntry {
    std::int32_t timestamp = 0;
    SerializableVector2 playerInputVector;
    bool operator==(const InputDataEntry&) const = default;
};

/// One recorded run of the ball on a map. Both lists are in ascending timestamp order.
class ReplayData {
public:
    std::string mapId;
    std::int32_t mapHash = 0; ///< The hash of the map as it was played; a replay of another version still plays.
    std::vector<PositionDataEntry> positionData;
    std::vector<InputDataEntry> inputData;

    ReplayData() = default;
    ReplayData(std::string mapId_, std::int32_t mapHash_, std::vector<PositionDataEntry> positions,
               std::vector<InputDataEntry> inputs)
        : mapId(std::move(mapId_)), mapHash(mapHash_), positionData(std::move(positions)),
          inputData(std::move(inputs)) {}

    /// Writes the replay's object graph. Never throws: a failure is logged as an engine error.
    void Serialize(std::ostream& stream) const;
    /// Creates or truncates the file; a file that cannot be written is logged like any other write failure.
    void WriteToFile(const std::filesystem::path& path) const;
    /// Replaces this replay with the one in the stream, or throws `ReplayFormatError` and keeps this one.
    void Deserialize(std::istream& stream);
    void ReadFromFile(const std::filesystem::path& path);
    static ReplayData CreateFromStream(std::istream& stream);
    /// No download source is attached, so the result never becomes ready.
    static std::shared_future<ReplayData> DownloadReplayRecordAsync(const std::string& replayPath);

    bool operator==(const ReplayData&) const = default;
};

} // namespace Marblo
