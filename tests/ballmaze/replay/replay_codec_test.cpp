/*
 * Holds the replay codec to a byte format that separate programs also write and read. A stored
 * sample from another writer must read as the expected data and be written back with the same
 * bytes, and a Python script must understand what the codec writes. The rest damages that sample
 * by cutting it short or patching a few bytes, and expects a ReplayFormatError. The expected data
 * in threeSamples and the sample file have to change together, since several tests compare one
 * with the other.
 */
#include "ballmaze/model/replay_codec.h"

#include "support/log_capture.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <bit>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace Marblo {
namespace {

using testing::HasSubstr;
using namespace std::string_view_literals;

const std::filesystem::path kTestDir = VIMO_REPLAY_TEST_DIR;

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, which is why the first test asserts that the sample is not empty.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// What the independent writer stored in its sample: three samples and two inputs. Its zeros are all positive.
ReplayData threeSamples() {
    ReplayData replay;
    replay.mapId = "Prüfstrecke 1";
    replay.mapHash = -123456789;
    for (int i = 0; i < 3; ++i) {
        // The z value is written as 0.0f - f / 4 because -f / 4 would be negative zero at i = 0.
        // That equals zero as a number but has other bytes, and the byte comparison would fail.
        const auto f = static_cast<float>(i);
        replay.positionData.push_back({3 * i, {f, 0.5f, 0.0f - f / 4}, {0, 0, 0, 1}, {1, 0, -0.25f}, {0, f, 0}});
    }
    replay.inputData = {{0, {8, 0}}, {5, {8, -1}}};
    return replay;
}

/// The sample with its first occurrence of `from` replaced.
std::string patched(std::string_view from, std::string_view to) {
    std::string bytes = fileBytes(kTestDir / "three_samples.replay");
    // Only the first match is replaced, so a pattern must be long enough to hit the intended
    // record. If it is absent, the expectation fails and replace then throws std::out_of_range.
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "the sample lacks the bytes to patch";
    return bytes.replace(at, from.size(), to);
}

// Gives the four bytes of the value, lowest first: 1 becomes 01 00 00 00 and -1 becomes four bytes
// of ff. The cast to unsigned keeps the sign bit from being smeared by the shift.
std::string i32(std::int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
    return bytes;
}

TEST(ReplayCodec, ReadsTheIndependentWritersSampleExactlyAndWritesItByteForByte) {
    const std::string sample = fileBytes(kTestDir / "three_samples.replay");
    ASSERT_FALSE(sample.empty());
    EXPECT_EQ(ReplayCodec::Read(sample), threeSamples());
    EXPECT_EQ(ReplayCodec::Write(threeSamples()), sample);
}

TEST(ReplayCodec, WhatItWritesReadsBackEqual) {
    ReplayData odd;
    odd.mapId = std::string(300, 'x') + "ü"; // A length of more than seven bits.
    odd.mapHash = std::numeric_limits<std::int32_t>::min();
    odd.positionData.push_back({7,
                                {-0.0f, std::numeric_limits<float>::denorm_min(), 1e30f},
                                {0.5f, -0.5f, 0.5f, 0.5f},
                                {std::numeric_limits<float>::infinity(), 0, 0},
                                {0, 0, -1}});
    odd.inputData.push_back({7, {0.25f, -8}});
    odd.inputData.push_back({7, {0, 0}});
    for (const ReplayData& replay : {ReplayData{}, odd, threeSamples()}) {
        const std::string bytes = ReplayCodec::Write(replay);
        const ReplayData back = ReplayCodec::Read(bytes);
        EXPECT_EQ(back, replay);
        // Writing the result again also catches differences that a comparison of values would let
        // through.
        EXPECT_EQ(ReplayCodec::Write(back), bytes);
    }
    // Negative zero compares equal to zero as a float, so its sign is checked separately.
    EXPECT_TRUE(std::signbit(ReplayCodec::Read(ReplayCodec::Write(odd)).positionData[0].position.x));
}

TEST(ReplayCodec, AnIndependentReaderReadsWhatItWrites) {
    testing_support::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "run.replay";
    ReplayData replay = threeSamples();
    replay.mapId = "Zweite Strecke";
    replay.positionData.push_back({9, {3, 0.5f, -0.75f}, {0, 0.6f, 0, 0.8f}, {0, 0, 0}, {0, 0, 0}});
    replay.inputData.push_back({9, {0, 0}});
    replay.WriteToFile(file);

    // The quotes keep paths with spaces whole, and -B stops Python from leaving bytecode files
    // beside the script.
    const std::string command =
        std::string(VIMO_PYTHON) + " -B '" + (kTestDir / "read_replay.py").string() + "' '" + file.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    // The pipe is read to its end before pclose waits for the script; a script blocked on a full
    // pipe would never exit.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    ASSERT_EQ(pclose(pipe), 0) << output;

    const nlohmann::json root = nlohmann::json::parse(output);
    EXPECT_EQ(root["$class"], "Marblo.ReplayData");
    EXPECT_EQ(root["mapId"], "Zweite Strecke");
    EXPECT_EQ(root["mapHash"], -123456789);
    ASSERT_EQ(root["positionData"].size(), 4);
    ASSERT_EQ(root["inputData"].size(), 3);
    const nlohmann::json& last = root["positionData"][3];
    EXPECT_EQ(last["$class"], "Marblo.PositionDataEntry");
    EXPECT_EQ(last["timestamp"], 9);
    EXPECT_EQ(last["position"]["z"], -0.75);
    EXPECT_EQ(last["rotation"]["$class"], "Marblo.SerializableQuaternion");
    // Compared as a float because 0.8f, widened to double, is not the double 0.8. The -0.75 above
    // is exact in both and can be compared directly.
    EXPECT_FLOAT_EQ(last["rotation"]["w"].get<float>(), 0.8f);
    EXPECT_EQ(root["positionData"][2]["angularVelocity"]["y"], 2);
    EXPECT_EQ(root["inputData"][1]["playerInputVector"]["$class"], "Marblo.SerializableVector2");
    EXPECT_EQ(root["inputData"][1]["playerInputVector"]["y"], -1);
}

TEST(ReplayCodec, RefusesEveryCutOfTheSample) {
    const std::string sample = fileBytes(kTestDir / "three_samples.replay");
    // Stops one short of the full size, since the whole sample is valid.
    for (std::size_t length = 0; length < sample.size(); ++length)
        EXPECT_THROW(ReplayCodec::Read(std::string_view(sample).substr(0, length)), ReplayFormatError) << length;
}

TEST(ReplayCodec, RefusesDamagedAndHostileStreamsWithAnError) {
    // One byte followed by four integers, so they start at offsets 1, 5, 9 and 13; the cases below
    // use these offsets to replace a single integer. The explicit length is needed because a plain
    // "\0" literal would make an empty string.
    const std::string header = std::string("\0", 1) + i32(1) + i32(-1) + i32(1) + i32(0);
    // A position sample nested in the position of the one before, far deeper than any replay.
    std::string nested = fileBytes(kTestDir / "three_samples.replay");
    // Cuts the sample just before the first object's nested value, so that the loop can go on
    // nesting from there.
    nested.resize(nested.find(std::string("\x05") + i32(-11)));
    for (int depth = 0; depth < 100; ++depth)
        nested += std::string("\x01") + i32(100 + depth) + i32(6) + i32(0);

    // Each entry pairs a piece of the expected message with the stream that must cause it.
    // Replacements have the length of what they replace, so that the named fault is the one met
    // and later bytes keep their places. Patterns with zero bytes inside are built with a length,
    // by i32 or as string views, because a C string would end at the first zero.
    const std::pair<const char*, std::string> cases[]{
        {"does not fit in the stream", header + "\x0c" + i32(2) + "\xff\xff\xff\xff\x07"},
        {"a count of", patched(std::string("\x07") + i32(4) + '\0' + i32(1) + i32(3),
                               std::string("\x07") + i32(4) + '\0' + i32(1) + i32(0x7fffffff))},
        {"not the Marblo.PositionDataEntry", patched(std::string("\x09") + i32(6), std::string("\x09") + i32(4))},
        {"not the Marblo.ReplayData", patched(header, header.substr(0, 1) + i32(4) + header.substr(5))},
        {"referred to but absent", patched(std::string("\x09") + i32(5), std::string("\x09") + i32(99))},
        {"record type 21", patched(std::string("\x00\x00\x80\xbf\x0b", 5), std::string("\x00\x00\x80\xbf\x15", 5))},
        {"bytes follow the end", fileBytes(kTestDir / "three_samples.replay") + '\0'},
        {"class \"Marblo.InputDataEntrz\" is not part",
         patched("Marblo.InputDataEntry\x02\0\0\0\x09timestamp"sv, "Marblo.InputDataEntrz\x02\0\0\0\x09timestamp"sv)},
        {"other members", patched("mapHash", "mapHasz")},
        {"goes back in time",
         patched(std::string("\x01") + i32(7) + i32(6) + i32(3), std::string("\x01") + i32(7) + i32(6) + i32(9))},
        {"is zero or taken", patched(std::string("\x01") + i32(7) + i32(6), std::string("\x01") + i32(6) + i32(6))},
        {"nest too deeply", nested},
        {"version 2.0", header.substr(0, 9) + i32(2) + header.substr(13)},
    };
    for (const auto& [fault, bytes] : cases) {
        try {
            ReplayCodec::Read(bytes);
            ADD_FAILURE() << "read despite " << fault;
        } catch (const ReplayFormatError& error) {
            // The message is checked too: a stream refused for a different reason than the one it
            // was made for fails the test.
            EXPECT_THAT(error.what(), HasSubstr(fault));
        }
    }
}

} // namespace
} // namespace Marblo
