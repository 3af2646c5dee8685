/*
 * Checks how bodies move: forces, rolling, bouncing, pushing, freezing and coming to rest. The
 * typed tests run once in 2D and once in 3D with the same numbers, and those after them cover what
 * only one of the two has. Objects are built with the fixture's helpers, then runSteps advances
 * the physics by single steps of 0.02 s, so that 50 steps are one second. Expected values follow
 * from simple mechanics, with tolerances for the error of stepping.
 */
#include "physics_fixture.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

template <class Space>
using BodyTest = PhysicsTest<Space>;
using Spaces = testing::Types<In2D, In3D>;
TYPED_TEST_SUITE(BodyTest, Spaces);

TYPED_TEST(BodyTest, ForcesAddUpForOneStepAndGravityPullsDown) {
    auto& body = this->ball({});
    body.mass = 2;
    // With a mass of 2 the impulse gives a speed of 1. The forces add up to 100 and act for one
    // step, 100 * 0.02 / 2, which gives 1 more. Forces that stayed on would make the body far
    // faster than 2.
    body.addImpulse(Vec3(2, 0, 0));
    body.addForce(Vec3(60, 0, 0));
    body.addForce(Vec3(40, 0, 0));
    auto& weightless = this->ball({9, 0, 0});
    weightless.mass = 0;
    // Speed settles where drag balances gravity, at 9.81 / 50. Drag times step is exactly 1 here,
    // where simply taking speed * drag * step away would wipe out all speed in each step.
    weightless.drag = 50;
    this->runSteps(50);
    EXPECT_THAT(body.velocity, IsNear(Vec3(2, -9.81f, 0), 0.001f));
    EXPECT_THAT(this->at(body), IsNear(Vec3(2, -5, 0), 0.01f));
    EXPECT_NEAR(weightless.velocity.y, -9.81f / 50, 0.001f);
}

TYPED_TEST(BodyTest, RollsClockwiseToTheRightEvenUnderAScaledMirroredParent) {
    this->ground();
    auto& body = this->ball({0, 0.5f, 3});
    Object& canvas = this->create("Canvas");
    // The parent shrinks everything to 1/72 and in 2D also mirrors it, yet speed and turning must
    // stay those of the world.
    canvas.setLocalScale(Vec3(std::is_same_v<TypeParam, In2D> ? -1 : 1, 1, 1) / 72.0f);
    body.object().setParent(&canvas);
    body.velocity.x = 1;
    this->runSteps(25);
    // The ball starts without spin, and friction turns part of its speed into rolling. A solid
    // disc keeps 2/3 of it and a solid sphere 5/7, so half a second covers 0.33 to 0.36.
    EXPECT_THAT(this->at(body), IsNear(Vec3(0.36f, 0.5f, 3), 0.04f));
    // The point that was on top has moved to the right of the centre, which means a clockwise
    // turn.
    EXPECT_GT(body.object().toWorld(axis::up).x, this->at(body).x + 0.3f);
}

TYPED_TEST(BodyTest, FastBallsBounceOffThinWalls) {
    this->block({5, 0, 0}, {0.02f, 9, 9}).bounciness = 1;
    // At 95 the ball covers 1.9 in a step, more than its own width plus the wall, so checking for
    // overlap only at the end of each step could miss the wall.
    for (const float speed : {7.0f, 33.0f, 95.0f}) {
        auto& body = this->ball({}, 0);
        auto& contacts = this->watch(body);
        body.velocity.x = speed;
        this->runSteps(50);
        EXPECT_NEAR(body.velocity.x, -speed, 0.3f);
        EXPECT_EQ(contacts.events, "Cc");
        // The next ball starts in the same place, so this one has to go first.
        body.object().destroy();
        this->runSteps();
    }
}

TYPED_TEST(BodyTest, MovedSceneryAndKinematicBodiesPush) {
    auto& lift = this->block({0, -0.5f, 0}, {2, 1, 2});
    auto& rider = this->ball({0, 0.5f, 0});
    auto& ram = this->block({10, 0, 0}, {1, 1, 1}).object().template add<typename TypeParam::Body>();
    ram.setKinematic(true);
    ram.velocity.x = 2;
    auto& rammed = this->ball({11.5f, 0, 0}, 0);
    for (int i = 0; i < 50; ++i) {
        // The lift has no body and is moved by its transform alone: 50 times 0.05 is 2.5, which
        // takes the rider from 0.5 to 3.
        lift.object().move({0, 0.05f, 0});
        this->runSteps();
    }
    EXPECT_NEAR(this->at(rider).y, 3, 0.05f);
    EXPECT_THAT(this->at(ram), IsNear(Vec3(12, 0, 0), 0.05f));
    EXPECT_NEAR(rammed.velocity.x, 2, 0.1f);

    // The ball still has the speed it got from the ram, and turning kinematic has to end that
    // motion.
    rammed.setKinematic(true);
    const Vec3 stopped = this->at(rammed);
    this->runSteps(5);
    EXPECT_EQ(this->at(rammed), stopped);
}

TYPED_TEST(BodyTest, IsDrawnEvenlyAndStillFollowsItsTransform) {
    auto& body = this->ball({}, 0);
    body.smooth = true;
    body.velocity.x = 6;
    this->runFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = this->at(body).x;
        this->runFrames();
        // At 6 units a second a frame of 1/60 s moves the ball 0.1. Undrawn smoothing would show
        // as jumps of 0.12 with frames of no movement between them.
        EXPECT_NEAR(this->at(body).x - before, 0.1f, 0.001f);
    }
    body.object().setPosition({-50, 4, 0});
    this->runFrames();
    // A place set from outside wins over the smoothing; the tolerance allows for one step of
    // travel, 0.12.
    EXPECT_THAT(this->at(body), IsNear(Vec3(-50, 4, 0), 0.13f));
}

TYPED_TEST(BodyTest, TheSameSceneRunsTheSameWay) {
    const auto run = [this] {
        std::vector<Body*> bodies;
        this->load(
            [&](Scene&) {
                this->ground();
                // The uneven offsets keep the balls from standing exactly on top of each other, so
                // a different order of contacts would show in where they end up.
                for (int i = 0; i < 12; ++i)
                    bodies.push_back(&this->ball({0.13f * (i % 3), 1 + 1.1f * i, 0.1f * (i % 2)}));
            },
            "Pile" + std::to_string(this->app.time.frame()));
        this->runSteps(150);
        // Places are copied out here because the bodies do not outlast the scene, which the next
        // run replaces.
        std::vector<Vec3> places;
        places.reserve(bodies.size());

        for (const Body* body : bodies)
            places.push_back(this->at(*body));
        return places;
    };
    const auto first = run();
    // Compared without tolerance: the two runs must agree to the last bit.
    EXPECT_EQ(run(), first);
}

using Body2DTest = PhysicsTest<In2D>;

TEST_F(Body2DTest, PositiveTorqueTurnsCounterClockwise) {
    auto& body = ball({}, 0);
    body.angularDrag = 0;
    // 0.125 is half the mass of 1 times the radius of 0.5 squared, a disc's resistance to turning.
    // Divided by the step, the torque gives a quarter turn a second in a single step. Angular
    // velocity is in degrees here, but in radians in 3D.
    body.addTorque(0.125f * toRadians(90) / Time::step);
    runSteps(50);
    EXPECT_NEAR(body.angularVelocity, 90, 0.01f);
    EXPECT_THAT(body.object().right(), IsNear(axis::up, 0.001f));
}

TEST_F(Body2DTest, AFrozenPaddleIsAsFirmAsAWall) {
    auto& surface = block({}, {4, 1, 1});
    surface.bounciness = 1;
    auto& paddle = surface.object().add<Body2D>();
    paddle.freezeY = paddle.freezeRotation = true;
    // The ball lands 1 off the centre, so a paddle that was not frozen would both sink and tilt,
    // and take speed from the bounce.
    auto& body = ball({1, 3, 0}, 0);
    body.velocity.y = -5;
    runSteps(50);
    EXPECT_NEAR(body.velocity.y, 5, 0.2f);
    EXPECT_THAT(at(paddle), IsNear(Vec3(), 0.001f));
    EXPECT_THAT(paddle.object().right(), IsNear(axis::right, 1e-6f));
}

TEST_F(Body2DTest, RingsAndChainsKeepABallInside) {
    std::vector<Vec2> ring;
    // Each circle repeats its first point to close. The polygon joins both circles into one
    // outline that encloses a band, while the chain takes just the first 41 points, the inner
    // circle.
    for (const float radius : {3.0f, 4.0f})
        for (int i = 0; i <= 40; ++i)
            ring.push_back(radius * Vec2(std::cos(2 * pi * i / 40), std::sin(2 * pi * i / 40)));
    auto& fence = create().add<Collider2D>();
    fence.bounciness = 1;
    auto& body = ball({});
    for (const Shape2D& shape :
         {Shape2D(shapes::Polygon{ring}), Shape2D(shapes::Chain{{ring.begin(), ring.begin() + 41}})}) {
        fence.shape = shape;
        body.velocity = {40, 13};
        float farthest = 0;
        for (int i = 0; i < 200; ++i) {
            runSteps();
            farthest = std::max(farthest, glm::length(at(body)));
        }
        // Inside a radius of 3 a ball of radius 0.5 can have its centre at most 2.5 out. The lower
        // limit proves that it did reach the fence.
        EXPECT_THAT(farthest, testing::AllOf(testing::Gt(2.3f), testing::Lt(2.52f)));
    }
}

using Body3DTest = PhysicsTest<In3D>;

TEST_F(Body3DTest, SpinAboutYTurnsForwardToTheRightAndFrozenAxesHold) {
    auto& body = ball({});
    body.angularDrag = 0;
    body.freezePosition.y = body.freezeRotation.x = true;
    // The turn about x is frozen, so only the quarter turn a second about y is left. The frozen y
    // position also holds against gravity.
    body.angularVelocity = {5, pi / 2, 0};
    runSteps(50);
    EXPECT_THAT(body.object().forward(), IsNear(axis::right, 0.001f));
    EXPECT_EQ(at(body), Vec3());
}

TEST_F(Body3DTest, ExplosionsFadeWithDistanceAndLift) {
    auto& body = ball({1, 0, 0});
    body.addExplosionImpulse(8, {}, 0.9f);
    // Reach is measured to the centre of the body: at a distance of 1 it is outside 0.9, although
    // the ball's surface is at 0.5.
    EXPECT_EQ(body.velocity, Vec3());
    body.addExplosionImpulse(8, {}, 4, 1);
    // At 1 out of a reach of 4 three quarters are left, so 8 becomes 6. The lift of 1 tilts the
    // push as if it came from 1 lower, but does not weaken it.
    EXPECT_THAT(body.velocity, IsNear(6.0f * direction(Vec3(1, 1, 0)), 0.001f));
}

TEST_F(Body3DTest, ABallRollsOverTilesAndTrianglesWithoutABump) {
    for (int x = 0; x < 30; ++x) {
        // The two rows meet at z = 0, right beside the ball's path at 0.02, so it passes along one
        // seam and across all the others.
        for (const float z : {-0.5f, 0.5f}) {
            auto& tile = block({x, -0.5f, z}, {1, 1, 1});
            if (x >= 15)
                tile.shape = shapes::Triangles{{{-0.5, 0.5, -0.5}, {0.5, 0.5, -0.5}, {0.5, 0.5, 0.5}, {-0.5, 0.5, 0.5}},
                                               {0, 1, 2, 0, 2, 3}};
        }
    }
    auto& body = ball({0, 0.5f, 0.02f});
    for (int i = 0; i < 400 && at(body).x < 28; ++i) {
        body.addForce({3, 0, 0});
        runSteps();
        // Catching on an inner edge between tiles would show as a sudden speed up or down.
        ASSERT_NEAR(body.velocity.y, 0, 0.02f) << "at " << at(body).x;
    }
    EXPECT_THAT(at(body), IsNear(Vec3(28.1f, 0.5f, 0.02f), 0.15f));
}

TEST_F(Body3DTest, EveryShapeComesToRest) {
    ground();
    const std::vector<Vec3> pyramid{{-1, -0.5, -1}, {1, -0.5, -1}, {1, -0.5, 1}, {-1, -0.5, 1}, {0, 1, 0}};
    std::vector<Body3D*> bodies;
    for (const Shape3D& shape :
         std::vector<Shape3D>{shapes::Box{}, shapes::Capsule{0.5f, 2, 0}, shapes::Hull{pyramid}}) {
        // Each body starts as a ball and gets its real shape on the next line. All three shapes
        // reach 0.5 below their centre, so one expected height fits them all.
        bodies.push_back(&ball({4.0f * bodies.size(), 1, 0}));
        bodies.back()->object().require<Collider3D>().shape = shape;
        watch(*bodies.back());
    }
    runSteps(150);
    for (const Body3D* body : bodies) {
        EXPECT_NEAR(at(*body).y, 0.5f, 0.02f);
        EXPECT_NEAR(body->object().require<Collider3D>().bounds().min.y, 0, 0.02f);
        EXPECT_LT(glm::length(body->velocity), 0.1f);
        // One entry and no exit: a body that hopped while settling would have logged more.
        EXPECT_EQ(body->object().require<ContactLog>().events, "C");
    }
}

} // namespace
} // namespace engine
