/*
 * Turns the board's roll into sickle positions and handles what the sickles touch. Each update,
 * the roll picks which sickle goes out and sets `reapingAllowed` in States, which the reaping code
 * reads before it cuts a crop. A trigger contact goes by its tag, crops to SickleReap and
 * obstacles to SickleTakeHit, while a scrape on the ground comes from the roll itself. A broken
 * sickle has 0 hit points, is hidden and cannot reap until its cooldown ends or `restoreSickles`
 * makes it whole.
 */
#include "games/crop/sickles.h"

#include "core/log/manager_script.h"
#include "engine/animation/shake.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider_3d.h"
#include "engine/services/log.h"
#include "engine/services/time.h"
#include "games/crop/cooldown.h"
#include "games/crop/helper.h"
#include "games/crop/proc_gen.h"
#include "games/crop/states.h"

#include <algorithm>

namespace games::crop {
namespace {

using engine::Object;
using engine::Vec3;
using GameState = States::GameState;

/// The bounds of a lean include a little slack, so that a board held at the limit still reaps.
constexpr float leanSlack = 0.25f;
constexpr float fullTurn = 360;

float now() {
    return static_cast<float>(engine::time().now());
}

// Without a States instance the field counts as standing, so a cooldown does not run down.
bool fieldStands() {
    return !States::Instance || States::Instance->currentGameSpeed == 0;
}

// The effects keep the order of the children, and TakeHit picks them by index: the first is for
// the ground, the second for an obstacle.
std::vector<engine::ParticleEmitter*> childEffects(Object& object) {
    std::vector<engine::ParticleEmitter*> effects;
    for (Object* child : object.children())
        if (auto* effect = child->get<engine::ParticleEmitter>())
            effects.push_back(effect);
    return effects;
}

} // namespace

void ShowSicklesOnAngle::onCreate() {
    if (rightSickle)
        rightSickle->setActive(true);
    else
        cropLog("Error! Could not find Right Sickle.");
    if (leftSickle)
        leftSickle->setActive(true);
    else
        cropLog("Error! Could not find Left Sickle.");
}

void ShowSicklesOnAngle::onUpdate() {
    const float delta = engine::time().delta();
    // The scrape timers run before the state check below, so they also fill up while a menu is
    // open. They stop counting once they reach the penalty time.
    for (Object* sickle : {rightSickle.get(), leftSickle.get()})
        if (auto* hits = sickle ? sickle->get<SickleTakeHit>() : nullptr)
            if (hits->timerGroundTouch < hits->timeTouchingGroundUntilNextPenalty)
                hits->timerGroundTouch += delta;
    States* states = States::Instance.get();
    if (!states || states->gameState == GameState::GameEnd || states->gameState == GameState::CustomMenu)
        return;
    const DifficultyLevel& level = Settings::Instance->current();
    const float z = engine::toEuler(object().localRotation()).z;
    // A roll to this side is read as an angle just below 360, a roll to the other side as one just
    // above 0. With a least angle of 10 and a greatest tilt of 40, this range is 319.75 to 350 and
    // the other one 10 to 40.25.
    if (z >= fullTurn - level.maxTiltAngleRL - leanSlack && z <= fullTurn - level.minAngleToReap) {
        leanWith(leftSickle.get(), targetLeftOut, rightSickle.get(), targetRightIn,
                 z < fullTurn - level.maxAngleToReap);
    } else if (z >= level.minAngleToReap && z <= level.maxTiltAngleRL + leanSlack) {
        leanWith(rightSickle.get(), targetRightOut, leftSickle.get(), targetLeftIn, z > level.maxAngleToReap);
    } else {
        // In neither range both sickles go in, and reaping is allowed again, so that a ban from an
        // earlier scrape does not linger.
        states->reapingAllowed = true;
        if (rightSickle)
            moveToward(*rightSickle, targetRightIn);
        if (leftSickle)
            moveToward(*leftSickle, targetLeftIn);
    }
}

// Uses `States::Instance` unchecked, so the caller must have found it set. Scraping bans reaping
// at once, while the sparks and the sound wait for the sickle's own timer.
void ShowSicklesOnAngle::leanWith(Object* out, Vec3 outTarget, Object* in, Vec3 inTarget, bool scraping) {
    if (out)
        moveToward(*out, outTarget);
    if (in)
        moveToward(*in, inTarget);
    States::Instance->reapingAllowed = !scraping;
    if (scraping && out)
        if (auto* hits = out->get<SickleTakeHit>())
            hits->TakeHit(nullptr, "ground");
}

void ShowSicklesOnAngle::moveToward(Object& sickle, Vec3 target) const {
    const Vec3 current = sickle.localPosition();
    // Covers a share of the remaining way, so the sickle slows as it arrives: at speed 10 a frame
    // of 0.02 s covers a fifth. The clamp makes a frame longer than 0.1 s land on the target
    // instead of overshooting it.
    sickle.setLocalPosition(current +
                            (target - current) * std::clamp(engine::time().delta() * animateSpeed, 0.0f, 1.0f));
}

// Called by `States::clearField`, so a sickle broken in one round does not carry its cooldown into
// the next.
void ShowSicklesOnAngle::restoreSickles() {
    for (Object* sickle : {rightSickle.get(), leftSickle.get()}) {
        if (!sickle)
            continue;
        sickle->setActive(true);
        if (auto* hits = sickle->get<SickleTakeHit>()) {
            hits->ResetHP();
            if (ShowBelowImages* icon = hits->icon())
                icon->HaltAnim();
        }
    }
}

void SickleTakeHit::onStart() {
    totalCooldownTime = 2.6f;
    // Starts full, so the first scrape is felt at once.
    timerGroundTouch = timeTouchingGroundUntilNextPenalty;
}

// A sickle without a SickleID counts as the right one.
ShowBelowImages* SickleTakeHit::icon() const {
    const auto* id = object().get<SickleID>();
    const bool right = !id || id->id == SickleID::ID::RightSickle;
    return right ? sickleCooldownUIRight.get() : sickleCooldownUILeft.get();
}

// Switches only the mesh and the collider. The object stays active, as its own `onUpdate` has to
// bring the sickle back.
void SickleTakeHit::showSickle(bool shown) {
    if (auto* mesh = object().getInChildren<engine::MeshView>(engine::Search::Everything))
        mesh->setEnabled(shown);
    if (auto* box = object().get<engine::Collider3D>())
        box->setEnabled(shown);
}

void SickleTakeHit::TakeHit(Object* other, std::string_view kind) {
    // A broken sickle takes no further hits, which keeps `hp` from going below 0 and the cooldown
    // from starting over.
    if (hp == 0)
        return;
    const auto effects = childEffects(object());
    if (kind == "obstacle") {
        if (effects.size() > 1)
            effects[1]->play();
        if (mainCamera)
            mainCamera->start(shakeAmt, shakeSeconds);
        // The obstacle's collider goes off, so one obstacle does not strike again.
        if (other) {
            if (auto* collider = other->get<engine::Collider3D>())
                collider->setEnabled(false);
            if (auto* burst = other->getInChildren<engine::ParticleEmitter>())
                burst->play();
            else
                cropLog("Failed to find ParticleSystem!");
        }
        DoHit();
    } else if (kind == "ground" && timerGroundTouch >= timeTouchingGroundUntilNextPenalty) {
        // A scrape costs no hit point; it only restarts the timer that spaces the sparks and
        // sounds.
        timerGroundTouch = 0;
        if (!effects.empty())
            effects.front()->play();
        engine::playOnce(scrapeSound);
    }
}

void SickleTakeHit::DoHit() {
    cropLog("Take Hit!");
    // Compares the old value and then lowers it, so 1 becomes 0 and the sickle disappears.
    if (hp-- == 1) {
        showSickle(false);
        if (ShowBelowImages* shown = icon())
            shown->Show();
    } else {
        cropLog("Error - Sickle HP was above 1!");
    }
    startTime = now();
}

void SickleTakeHit::onUpdate() {
    if (hp != 0)
        return;
    if (now() >= startTime + totalCooldownTime) {
        cropLog("got it back");
        hp = 1;
        showSickle(true);
    } else if (fieldStands()) {
        // Moving the start along with the clock pauses the cooldown. A break at second 10 with one
        // second of standing field ends at 10 + 1 + 2.6 = 13.6.
        startTime += engine::time().delta();
    }
}

void SickleTakeHit::ResetHP() {
    hp = 1;
    if (!object().getInChildren<engine::MeshView>(engine::Search::Everything))
        core::ManagerScript::logcat("noSickle");
    showSickle(true);
}

void SickleDetectCollisions::onTriggerEnter3D(engine::Collider3D& other) {
    const States* states = States::Instance.get();
    if (!states)
        return;
    const GameState state = states->gameState;
    // The two tutorial states pass as well, so the player can practise cutting; Reap leaves those
    // crops uncounted.
    if (state != GameState::TutorialFR && state != GameState::TutorialCG && !states->isPlaying())
        return;
    Object& touched = other.object();
    if (touched.tag == tags::corn || touched.tag == tags::wheat) {
        if (audioSource)
            audioSource->playOneShot(trimSound);
        if (auto* reap = object().get<SickleReap>())
            reap->Reap(touched, touched.tag);
    } else if (touched.tag == tags::obstacle) {
        if (audioSource)
            audioSource->playOneShot(bangSound);
        if (auto* hits = object().get<SickleTakeHit>())
            hits->TakeHit(&touched, tags::obstacle);
    }
}

void SickleReap::Reap(Object& crop, std::string_view tag) {
    const auto* hits = object().get<SickleTakeHit>();
    const States* states = States::Instance.get();
    // A sickle without a SickleTakeHit counts as whole.
    if ((hits && hits->hp <= 0) || !states || !states->reapingAllowed) {
        if (engine::log::infoEnabled())
            engine::log::info("No reaping");
        return;
    }
    cropLog("Reaping!");
    // The crop is hidden rather than destroyed, so its particle effects can still play.
    if (auto* mesh = crop.getInChildren<engine::MeshView>())
        mesh->setEnabled(false);
    for (engine::ParticleEmitter* effect : crop.getAllInChildren<engine::ParticleEmitter>())
        effect->play();
    if (!states->isPlaying() || !ProcGen::Instance)
        return;
    if (tag == tags::corn)
        ++ProcGen::Instance->totalCornReaped;
    else if (tag == tags::wheat)
        ++ProcGen::Instance->totalWheatReaped;
}

} // namespace games::crop
