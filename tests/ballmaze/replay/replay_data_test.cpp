/*
 * Covers the way replay data passes through files and streams, and the recorder that gathers it.
 * Reading and writing fail differently: a failed write is logged and swallowed, while a failed
 * read throws and leaves the old data untouched. The recorder tests call Record once a step with a
 * ball sample and a callable for the input, then look at the two lists it fills, of positions at
 * an interval and of inputs when they change.
 */
#include "ballmaze/model/replay_codec.h"
#include "ballmaze/play/gameplay_recorder.h"

#include "support/log_capture.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Marblo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

ReplayData shortRun() {
    return ReplayData("Hof", 42, {{0, {1, 2, 3}, {}, {}, {}}, {3, {2, 2, 3}, {}, {0, 0, 1}, {}}}, {{0, {8, 0}}});
}

TEST(Replays, GoThroughFilesAndStreamsWhole) {
    testing_support::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "hof.replay";
    shortRun().WriteToFile(file);
    ReplayData read;
    read.ReadFromFile(file);
    EXPECT_EQ(read, shortRun());

    std::stringstream stream;
    shortRun().Serialize(stream);
    EXPECT_EQ(ReplayData::CreateFromStream(stream), shortRun());
}

TEST(Replays, AFailedWriteIsLoggedAndNeverRaised) {
    testing_support::LogCapture log;
    testing_support::TemporaryFolder folder;
    std::ostringstream broken;
    // A stream already marked bad makes the first write fail, and the missing folder the second,
    // which accounts for the two errors expected.
    broken.setstate(std::ios::badbit);
    EXPECT_NO_THROW(shortRun().Serialize(broken));
    EXPECT_NO_THROW(shortRun().WriteToFile(folder.path() / "no such folder" / "hof.replay"));
    const std::vector<std::string> errors = log.takeErrors();
    ASSERT_EQ(errors.size(), 2);
    for (const std::string& error : errors)
        EXPECT_THAT(error, StartsWith("Serialization Exception caught.\n"));
}

TEST(Replays, AnUnreadableStreamLeavesTheReplayAsItWas) {
    ReplayData replay = shortRun();
    std::istringstream junk("not a replay");
    EXPECT_THROW(replay.Deserialize(junk), ReplayFormatError);
    EXPECT_EQ(replay, shortRun());

    // Longer than any replay: refused after the limit, not read to its end.
    std::istringstream huge(std::string(ReplayCodec::kMaxStreamBytes + 1, '\0'));
    EXPECT_THROW(replay.Deserialize(huge), ReplayFormatError);
    EXPECT_THROW(replay.ReadFromFile("/nonexistent/hof.replay"), ReplayFormatError);
    EXPECT_EQ(replay, shortRun());
}

TEST(Replays, ADownloadNeverFinishes) {
    const auto download = ReplayData::DownloadReplayRecordAsync("Hof/best.replay");
    // Timeout means the future has no result yet; a task put off until asked for would report
    // deferred instead.
    EXPECT_EQ(download.wait_for(std::chrono::milliseconds(1)), std::future_status::timeout);
}

// Counts how often it is asked. It is handed over with std::ref so that the recorder uses this
// object and the count and the current value are shared with the test.
struct Steering {
    engine::Vec2 now{0};
    int asked = 0;
    engine::Vec2 operator()() {
        ++asked;
        return now;
    }
};

BallSample at(float x) {
    BallSample ball;
    ball.position = {x, 0.5f, 0};
    ball.velocity = {1, 0, 0};
    return ball;
}

TEST(Recorder, SamplesEveryIntervalAndRecordsOnlyChangesOfInput) {
    GameplayRecorder recorder("Hof", 3);
    Steering steering;
    for (int step = 0; step < 8; ++step) {
        // The input is zero at steps 0 and 1, (8, 0) from 2 to 4, and from 5 on differs by a
        // millionth. Only step 2 counts as a change, as the input before the first step is taken
        // to be zero.
        steering.now = step < 2 ? engine::Vec2{0} : step < 5 ? engine::Vec2{8, 0} : engine::Vec2{8, 0.000001f};
        recorder.Record(step, at(static_cast<float>(step)), std::ref(steering));
    }
    std::vector<std::int32_t> sampled;
    for (const PositionDataEntry& entry : recorder.positionData)
        sampled.push_back(entry.timestamp);
    EXPECT_THAT(sampled, ElementsAre(0, 3, 6));
    EXPECT_EQ(recorder.positionData[1].position, SerializableVector3(3, 0.5f, 0));
    EXPECT_EQ(recorder.positionData[1].velocity, SerializableVector3(1, 0, 0));
    // A change below the engine's vector equality is no change.
    ASSERT_EQ(recorder.inputData.size(), 1);
    EXPECT_EQ(recorder.inputData[0].timestamp, 2);
    EXPECT_EQ(recorder.inputData[0].playerInputVector, SerializableVector2(8, 0));

    const ReplayData replay = recorder.CreateReplayData(-7);
    EXPECT_EQ(replay.mapId, "Hof");
    EXPECT_EQ(replay.mapHash, -7);
    EXPECT_EQ(replay.positionData, recorder.positionData);

    // Reset empties both lists and takes the new map's name, so one recorder can serve several
    // runs.
    recorder.Reset("Weiher");
    EXPECT_TRUE(recorder.positionData.empty());
    EXPECT_TRUE(recorder.inputData.empty());
    EXPECT_EQ(recorder.mapId, "Weiher");
    // The steering still has its value from step 7. It is recorded again only because the reset
    // forgot the previous input.
    recorder.Record(1, at(0), std::ref(steering));
    EXPECT_EQ(recorder.inputData.size(), 1) << "the previous input starts at zero again";
}

TEST(Recorder, StopsForGoodOnceAListIsFull) {
    GameplayRecorder recorder("Hof", 1);
    Steering steering;
    // With an interval of 1 a position is added at each step, so that list is full after steps 0
    // to 5999. The input list then has room for one more entry, but the full one stops both.
    for (int step = 0; step < 7000; ++step) {
        steering.now = {static_cast<float>(step % 2), 0};
        recorder.Record(step, at(0), std::ref(steering));
    }
    EXPECT_EQ(recorder.positionData.size(), GameplayRecorder::maxRecords);
    EXPECT_EQ(recorder.inputData.size(), 5999) << "step 0 brings no change from zero";
    EXPECT_EQ(steering.asked, 6000) << "a full recorder asks for no input";
}

TEST(Recorder, AnIntervalOfZeroSamplesAtTheDefault) {
    GameplayRecorder recorder("Hof", 0);
    for (int step = 0; step < 7; ++step)
        recorder.Record(step, at(0), [] { return engine::Vec2{0}; });
    // Steps 0 to 6 give three samples only with an interval of 3: at 0, 3 and 6. An interval of 2
    // would give four.
    EXPECT_EQ(recorder.positionData.size(), 3);
}

} // namespace
} // namespace Marblo
