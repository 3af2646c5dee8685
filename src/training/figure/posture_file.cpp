/*
 * Reads the reel of postures from its JSON file, once, when `PostureReel::get` is first called.
 * Entries are read in order, and each may build on an earlier one or add a mirrored twin, so their
 * order in the file matters. What an entry omits falls back to the posture it is like, or else to
 * the defaults.
 */
#include "engine/services/json.h"
#include "training/figure/posture.h"

namespace training {
namespace {

using engine::Json;

/// What the entry leaves out stays as it is in `pose`.
Pose readPose(const Json& entry, Pose pose) {
    if (!entry.exists())
        return pose;
    pose.pelvis = entry["pelvis"].vec3(pose.pelvis);
    pose.lean = entry["lean"].vec2(pose.lean);
    pose.head = entry["head"].number(pose.head);
    pose.tilt = entry["tilt"].vec2(pose.tilt);
    pose.feet = {entry["rightFoot"].vec3(pose.feet[rightSide]), entry["leftFoot"].vec3(pose.feet[leftSide])};
    // "hands" gives the right hand and mirrors it for the left: (10, -50, 5) puts the left at
    // (-10, -50, 5). It has to be read before "rightHand" and "leftHand", which can then replace
    // either one.
    if (entry["hands"].exists()) {
        const engine::Vec3 right = entry["hands"].vec3();
        pose.hands = {right, {-right.x, right.y, right.z}};
    }
    pose.hands = {entry["rightHand"].vec3(pose.hands[rightSide]), entry["leftHand"].vec3(pose.hands[leftSide])};
    return pose;
}

Stage readStage(const Json& entry, Stage stage) {
    stage.boards = {entry["board"].vec2(stage.boards[0]), entry["secondBoard"].vec2(stage.boards[1])};
    stage.chair = entry["chair"].vec2(stage.chair);
    stage.chairFacing = entry["chairFacing"].vec2(stage.chairFacing);
    // Without "holds" the hand taken over from the earlier posture stays on the chair.
    if (entry["holds"].exists())
        stage.holdingHand = entry["holds"].choice<Side>({{"right", rightSide}, {"left", leftSide}});
    stage.turn = entry["turn"].number(stage.turn);
    stage.zoom = entry["zoom"].number(stage.zoom);
    stage.centre = entry["centre"].number(stage.centre);
    return stage;
}

/// An entry starts from the stage and the resting pose of the earlier one that it is "like".
Posture readPosture(const Json& entry, const std::vector<Posture>& earlier) {
    Posture like;
    if (entry["like"].exists()) {
        const auto match = std::ranges::find(earlier, entry["like"].text(), &Posture::name);
        if (match == earlier.end())
            entry["like"].fail("no earlier posture has this name");
        like = *match;
    }
    // Only the stage and the resting pose carry over from `like`. The movements start from zero,
    // so an entry that should move has to list them itself.
    return {entry["name"].text(),         readStage(entry, like.stage),     readPose(entry, like.rest),
            readPose(entry["swing"], {}), readPose(entry["swingLate"], {}), readPose(entry["swingFast"], {}),
            readPose(entry["dip"], {})};
}

PostureReel load() {
    const Json list = Json::load("tasks/postures.json")["postures"];
    PostureReel reel;
    for (const Json& entry : list.items()) {
        const Posture posture = readPosture(entry, reel.postures);
        reel.postures.push_back(posture);
        // The twin goes in directly after its original under its own name, so later entries can be
        // "like" either of them.
        if (const Json twin = entry["mirror"]; twin.exists())
            reel.postures.emplace_back(posture.mirrored()).name = twin.text();
    }
    // `postureAt` relies on there being at least one posture.
    if (reel.postures.empty())
        list.fail("expected at least one posture");
    return reel;
}

} // namespace

const PostureReel& PostureReel::get() {
    // Initialised by the first call, even if several threads arrive together. If `load` throws,
    // nothing is kept and the next call tries again.
    static const PostureReel reel = load();
    return reel;
}

} // namespace training
