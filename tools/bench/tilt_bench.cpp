/*
 * Times the way of one sensor packet: parsed into a device object, read back as a clamped tilt
 * ratio, then smoothed. It runs once for a text packet and once for a binary one, each with its
 * own sensor model.
 */
#include "bench/frame_bench.h"
#include "input/board/ble_connect.h"
#include "input/tilt/accel_manager_new.h"
#include "input/tilt/sensor_noise_filters.h"

namespace {

/// From a notification's bytes to the smoothed tilt ratio.
void packetToSmoothedTilt(benchmark::State& state, const input::BLEdevice& model, std::string_view packet) {
    const drive::Session session;
    const auto board = std::make_shared<input::DeviceObject>("address", "name", model);
    // Copied before the loop, so only parsing is timed. Unsigned bytes keep values above 127
    // intact where char is signed.
    const std::vector<std::uint8_t> bytes(packet.begin(), packet.end());
    input::SensorNoiseFilters smoother;
    for ([[maybe_unused]] auto _ : state) {
        input::BLEconnect::parseDataPacket(*board, bytes);
        benchmark::DoNotOptimize(smoother.GlobalLowPass(input::AccelManagerNew::getClampedAngleAsRatio(board)));
    }
}
BENCHMARK_CAPTURE(packetToSmoothedTilt, text, input::ViMoSensorsList::vimo, "x:-356 y:711 z:4018");
BENCHMARK_CAPTURE(packetToSmoothedTilt, binary, input::ViMoSensorsList::vimoNew,
                  "A....\x9c\xfe....\xc7\x02....\xb2\x0f");

} // namespace
