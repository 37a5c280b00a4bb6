/*
 * Checks how agents in a navigation world walk, avoid and follow one another, and how the world
 * handles its places and bad input. A test adds agents, gives them destinations and advances the
 * world in fixed frames, so no real time is involved and runs can be repeated. Arrival tests step
 * until a condition holds within a frame limit, and many conditions also record what they see on
 * the way. Positions are compared exactly where nothing may move and with a tolerance where motion
 * is integrated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/navigation/NavigationWorld.hpp"

using Engine::AgentHandle;
using Engine::AgentParams;
using Engine::NavigationSettings;
using Engine::NavigationWorld;
using Engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Sets position, speed and radius and leaves the rest at the defaults of AgentParams. Tests that
// need another acceleration, stopping distance or flag change the result before adding it.
AgentParams At(float x, float y, float speed = 3.5f, float radius = 0.5f) {
  AgentParams params;
  params.position = Vector3{x, y, 0.0f};
  params.speed = speed;
  params.radius = radius;
  return params;
}

// Leaves z out, since agents move in the x-y plane.
float PlanarDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Frames stepped at 1/60 until the predicate holds (checked before each frame), or -1.
int StepUntil(NavigationWorld& world, const std::function<bool()>& done, int maxFrames) {
  // The condition is evaluated once for each state of the world, the starting one included, so
  // conditions that count frames or track a maximum do not count a state twice.
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return frame;
    world.Update(kFrame);
  }
  // The state after the last frame has not been looked at yet. Arriving in exactly that frame
  // returns maxFrames and not -1.
  return done() ? maxFrames : -1;
}

void StepFrames(NavigationWorld& world, int frames, double dt = kFrame) {
  for (int i = 0; i < frames; ++i) world.Update(dt);
}

}  // namespace

// Compares the frames taken with the time worked out from speed and acceleration. For 10 units at
// speed 3.5 and acceleration 8 that is 2.857 + 0.4375 - 0.05 = 3.245 s, about 195 frames.
TEST(NavigationAgent, ReachesItsDestinationInTheTimeItsSpeedAllows) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float speed;
    float acceleration;
  };
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 3.5f, 8.0f},
      {{-10, -5, 0}, {10, 10, 0}, 2.0f, 1000.0f},
      {{5, 5, 0}, {5, -15, 0}, 6.0f, 20.0f},
      {{30, 30, 0}, {-30, -30, 0}, 1.0f, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " acceleration " << c.acceleration);
    NavigationWorld world;
    AgentParams params = At(c.from.x, c.from.y, c.speed);
    params.acceleration = c.acceleration;
    const AgentHandle agent = world.Add(params);
    world.SetDestination(agent, c.to);
    // The slowest case walks about 85 units at speed 1, some 5,100 frames, so the limit is met
    // only by an agent that never arrives.
    const int frames = StepUntil(world, [&] { return world.HasReachedDestination(agent); }, 100000);
    ASSERT_GE(frames, 0);
    // Speeding up to full speed and braking from it each take speed / acceleration seconds and
    // together lose the distance of one of them at full speed; arrival counts 0.01 short of the
    // point, which saves the last sqrt(2 * 0.01 / acceleration) seconds of braking.
    const double distance = PlanarDistance(c.from, c.to);
    const double expected =
        distance / c.speed + c.speed / c.acceleration - std::sqrt(2 * 0.01 / c.acceleration);
    // Allows 2 percent plus three frames, because motion advances in whole frames while the
    // formula is continuous.
    EXPECT_NEAR(frames * kFrame, expected, 0.02 * expected + 3 * kFrame);
    // Arrival counts within 0.01 of the point; the extra 0.001 is for float rounding.
    EXPECT_LE(PlanarDistance(world.GetPosition(agent), c.to), 0.011f);
    EXPECT_EQ(world.GetPosition(agent).z, 0.0f);
  }
}

TEST(NavigationAgent, ComesToRestAtTheStoppingDistance) {
  NavigationWorld world;
  AgentParams params = At(0, 0);
  params.stoppingDistance = 2.0f;
  const AgentHandle agent = world.Add(params);
  world.SetDestination(agent, Vector3{10, 0, 0});
  ASSERT_GE(StepUntil(world, [&] { return world.HasReachedDestination(agent); }, 600), 0);
  StepFrames(world, 60);  // and stays there
  // The destination at x = 10 less the stopping distance of 2 gives 8. Checked after another
  // second, so an agent that reports arrival and then creeps on would fail.
  EXPECT_NEAR(world.GetPosition(agent).x, 8.0f, 0.011f);
  EXPECT_TRUE(world.HasReachedDestination(agent));
}

TEST(NavigationAgent, FollowsScaledTime) {
  const auto startWalking = [](NavigationWorld& world) {
    const AgentHandle agent = world.Add(At(0, 0, 2.0f));
    world.SetDestination(agent, Vector3{40, 0, 0});
    return agent;
  };
  NavigationWorld normal;
  const AgentHandle a = startWalking(normal);
  StepFrames(normal, 30);
  const Vector3 halfSecond = normal.GetPosition(a);
  // Makes sure the agent has really moved, or the standstill check below would prove nothing.
  ASSERT_GT(halfSecond.x, 0.5f);
  // A delta of 0 is valid input and must leave the position exactly as it was.
  StepFrames(normal, 10, 0.0);  // time scale 0
  EXPECT_EQ(normal.GetPosition(a), halfSecond);
  StepFrames(normal, 30);
  const Vector3 oneSecond = normal.GetPosition(a);

  NavigationWorld doubled;  // time scale 2: the same game time in half the frames
  const AgentHandle b = startWalking(doubled);
  // 30 frames of 1/30 s are again one second. Longer steps integrate a little differently, hence
  // the tolerance of 0.05.
  StepFrames(doubled, 30, 2 * kFrame);
  EXPECT_NEAR(doubled.GetPosition(b).x, oneSecond.x, 0.05f);

  NavigationWorld oneCall;  // a long delta runs in sub-steps
  const AgentHandle c = startWalking(oneCall);
  oneCall.Update(1.0);
  EXPECT_NEAR(oneCall.GetPosition(c).x, oneSecond.x, 0.05f);
  EXPECT_EQ(oneCall.GetPosition(c).y, 0.0f);
}

TEST(NavigationAgent, SpeedCanChangeOnTheWay) {
  NavigationWorld world;
  AgentParams params = At(-40, 0, 2.0f);
  // High enough to reach each new speed in a few hundredths of a second, well inside the ten
  // frames allowed for settling.
  params.acceleration = 100.0f;
  const AgentHandle agent = world.Add(params);
  // 80 units away, of which the whole test covers about ten, so braking for arrival never disturbs
  // the measured speeds.
  world.SetDestination(agent, Vector3{40, 0, 0});
  const auto speedOverOneSecond = [&] {
    StepFrames(world, 10);  // settle on the new speed
    const float before = world.GetPosition(agent).x;
    StepFrames(world, 60);
    return world.GetPosition(agent).x - before;
  };
  EXPECT_NEAR(speedOverOneSecond(), 2.0f, 0.02f);
  world.SetSpeed(agent, 5.0f);
  EXPECT_EQ(world.GetSpeed(agent), 5.0f);
  EXPECT_NEAR(speedOverOneSecond(), 5.0f, 0.05f);
  // Speed 0 holds the agent at once, without gliding on, and keeps its destination: setting a
  // speed again is enough to make it walk on.
  world.SetSpeed(agent, 0.0f);
  const Vector3 held = world.GetPosition(agent);
  StepFrames(world, 30);
  EXPECT_EQ(world.GetPosition(agent), held);
  world.SetSpeed(agent, 1.0f);
  EXPECT_NEAR(speedOverOneSecond(), 1.0f, 0.02f);
}

// Stop takes effect at once, with no braking distance. The destination can still be read but is
// not pursued, and the agent does not count as having arrived.
TEST(NavigationAgent, StopHaltsAndKeepsTheDestination) {
  NavigationWorld world;
  const AgentHandle agent = world.Add(At(0, 0));
  world.SetDestination(agent, Vector3{10, 0, 0});
  StepFrames(world, 30);
  world.Stop(agent);
  const Vector3 stopped = world.GetPosition(agent);
  StepFrames(world, 30);
  EXPECT_EQ(world.GetPosition(agent), stopped);
  EXPECT_FALSE(world.HasReachedDestination(agent));
  EXPECT_EQ(world.GetDestination(agent), (Vector3{10, 0, 0}));

  // Setting the same point again is not ignored as a repeat: it sets the stopped agent going.
  world.SetDestination(agent, Vector3{10, 0, 0});
  EXPECT_GE(StepUntil(world, [&] { return world.HasReachedDestination(agent); }, 600), 0);
}

// A new agent's destination is its own position, so it counts as arrived before the first update
// and stays put.
TEST(NavigationAgent, NewAgentHasReachedWhereItStands) {
  NavigationWorld world;
  const AgentHandle agent = world.Add(At(3, -2));
  EXPECT_TRUE(world.HasReachedDestination(agent));
  EXPECT_EQ(world.GetDestination(agent), (Vector3{3, -2, 0}));
  EXPECT_EQ(world.GetPosition(agent), (Vector3{3, -2, 0}));
  StepFrames(world, 30);
  EXPECT_EQ(world.GetPosition(agent), (Vector3{3, -2, 0}));
}

TEST(NavigationAgent, DestinationsOutsideTheBoundsAreClampedAndReached) {
  NavigationWorld world;
  const AgentHandle agent = world.Add(At(45, 45, 5.0f));
  world.SetDestination(agent, Vector3{80, 47, 3});
  // Each coordinate is clamped on its own: x goes from 80 to the bound at 50, y stays at 47, and z
  // is flattened to 0. The clamped point is the one the agent has to reach.
  EXPECT_EQ(world.GetDestination(agent), (Vector3{50, 47, 0}));
  EXPECT_GE(StepUntil(world, [&] { return world.HasReachedDestination(agent); }, 600), 0);
}

// Warp changes the position and drops the speed, but leaves the destination in force.
TEST(NavigationAgent, WarpMovesAtOnceAndKeepsGoing) {
  NavigationWorld world;
  const AgentHandle agent = world.Add(At(0, 0));
  world.SetDestination(agent, Vector3{10, 0, 0});
  StepFrames(world, 30);
  world.Warp(agent, Vector3{-10, 5, 0});
  EXPECT_EQ(world.GetPosition(agent), (Vector3{-10, 5, 0}));
  world.Update(kFrame);
  // From rest: one frame of acceleration is far less than a frame at full speed.
  EXPECT_LT(PlanarDistance(world.GetPosition(agent), Vector3{-10, 5, 0}), 3.5f * kFrame * 0.5f);
  EXPECT_GE(StepUntil(world, [&] { return world.HasReachedDestination(agent); }, 1200), 0);
}

// Values come back exactly as set, so plain equality is used. The last check shows that an agent
// is enabled unless told otherwise.
TEST(NavigationAgent, RadiusAndOtherSettingsReadBack) {
  NavigationWorld world;
  const AgentHandle agent = world.Add(At(0, 0));
  world.SetRadius(agent, 0.8f);
  world.SetAcceleration(agent, 12.0f);
  world.SetStoppingDistance(agent, 0.3f);
  world.SetAvoidanceEnabled(agent, false);
  EXPECT_EQ(world.GetRadius(agent), 0.8f);
  EXPECT_EQ(world.GetAcceleration(agent), 12.0f);
  EXPECT_EQ(world.GetStoppingDistance(agent), 0.3f);
  EXPECT_FALSE(world.IsAvoidanceEnabled(agent));
  EXPECT_TRUE(world.IsEnabled(agent));
}

// Sends two agents across each other's path and requires both to arrive. The exactly head-on cases
// matter most, since their symmetry offers no side to turn to, and the offset case hints at one.
TEST(NavigationAvoidance, AgentsCrossingPathsBothArriveWithoutOverlapping) {
  struct Case {
    const char* name;
    Vector3 aFrom, aTo, bFrom, bTo;
    float bSpeed;
  };
  const Case cases[] = {
      {"head-on swap", {-5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {-5, 0, 0}, 3.5f},
      {"head-on, slightly offset", {-5, 0.1f, 0}, {5, 0.1f, 0}, {5, -0.1f, 0}, {-5, -0.1f, 0}, 3.5f},
      {"head-on, one faster", {-5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {-5, 0, 0}, 6.0f},
      {"crossing at right angles", {-5, 0, 0}, {5, 0, 0}, {0, -5, 0}, {0, 5, 0}, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavigationWorld world;
    const AgentHandle a = world.Add(At(c.aFrom.x, c.aFrom.y));
    const AgentHandle b = world.Add(At(c.bFrom.x, c.bFrom.y, c.bSpeed));
    world.SetDestination(a, c.aTo);
    world.SetDestination(b, c.bTo);
    // Half the sum of the radii: with two radii of 0.5 the agents touch at a distance of 1.0 and
    // count as overlapping below 0.5. A light brush is thus accepted, and a deep overlap for three
    // frames at most.
    const float overlap = (world.GetRadius(a) + world.GetRadius(b)) * 0.5f;
    int overlappingFrames = 0;
    const int frames = StepUntil(
        world,
        [&] {
          if (PlanarDistance(world.GetPosition(a), world.GetPosition(b)) < overlap) ++overlappingFrames;
          return world.HasReachedDestination(a) && world.HasReachedDestination(b);
        },
        1200);
    EXPECT_GE(frames, 0);
    EXPECT_LE(overlappingFrames, 3);
  }
}

// Avoidance is switched off for the walker alone. It must keep to its line, so the sideways drift
// stays near 0, while the bystander, which has no errand of its own, has to be moved out of the
// way.
TEST(NavigationAvoidance, WithoutAvoidanceAnAgentWalksThroughAndOthersMakeWay) {
  NavigationWorld world;
  AgentParams walkerParams = At(-3, 0);
  walkerParams.avoidance = false;
  const AgentHandle walker = world.Add(walkerParams);
  const AgentHandle bystander = world.Add(At(0, 0));
  world.SetDestination(walker, Vector3{3, 0, 0});
  float walkerDrift = 0.0f;
  float bystanderMoved = 0.0f;
  const int frames = StepUntil(
      world,
      [&] {
        walkerDrift = std::max(walkerDrift, std::fabs(world.GetPosition(walker).y));
        bystanderMoved = std::max(bystanderMoved, PlanarDistance(world.GetPosition(bystander), Vector3{}));
        return world.HasReachedDestination(walker);
      },
      600);
  EXPECT_GE(frames, 0);
  EXPECT_LT(walkerDrift, 1e-3f);
  EXPECT_GT(bystanderMoved, 0.3f);
}

TEST(NavigationAvoidance, DisabledAgentsStayPutAndAreIgnored) {
  NavigationWorld world;
  const AgentHandle walker = world.Add(At(-3, 0));
  // Stands at the origin, right on the walker's line, so any avoidance of it would show as drift.
  AgentParams parked = At(0, 0);
  parked.enabled = false;
  const AgentHandle disabled = world.Add(parked);
  world.SetDestination(walker, Vector3{3, 0, 0});
  // A disabled agent accepts a destination and remembers it, but does not move until it is
  // enabled.
  world.SetDestination(disabled, Vector3{0, 10, 0});
  float walkerDrift = 0.0f;
  EXPECT_GE(StepUntil(
                world,
                [&] {
                  walkerDrift = std::max(walkerDrift, std::fabs(world.GetPosition(walker).y));
                  return world.HasReachedDestination(walker);
                },
                600),
            0);
  EXPECT_LT(walkerDrift, 1e-3f);
  EXPECT_EQ(world.GetPosition(disabled), (Vector3{0, 0, 0}));
  EXPECT_FALSE(world.IsEnabled(disabled));

  world.SetEnabled(disabled, true);  // takes up its destination again
  EXPECT_GE(StepUntil(world, [&] { return world.HasReachedDestination(disabled); }, 600), 0);
}

TEST(NavigationFollow, RetargetsTheFollowedAgentEveryUpdate) {
  NavigationWorld world;
  const AgentHandle target = world.Add(At(0, 0, 2.0f));
  AgentParams followerParams = At(-5, -3, 4.0f);
  followerParams.stoppingDistance = 1.5f;
  const AgentHandle follower = world.Add(followerParams);
  world.SetDestination(target, Vector3{10, 0, 0});
  world.Follow(follower, target);
  EXPECT_EQ(world.GetFollowTarget(follower), target);
  // Follow sets the destination to the target's position at once, without waiting for an update.
  EXPECT_EQ(world.GetDestination(follower), world.GetPosition(target));

  for (int frame = 0; frame < 400; ++frame) {
    // The follower's destination is taken from the target before the agents move, so after an
    // update it equals the target's previous position and trails it by one frame.
    const Vector3 targetBefore = world.GetPosition(target);
    world.Update(kFrame);
    ASSERT_EQ(world.GetDestination(follower), targetBefore) << "frame " << frame;
  }
  // 400 frames are about 6.7 s. The target needs a little over 5 s for its 10 units at speed 2,
  // which leaves the follower time to close up.
  EXPECT_TRUE(world.HasReachedDestination(target));
  EXPECT_TRUE(world.HasReachedDestination(follower));
  EXPECT_LE(PlanarDistance(world.GetPosition(follower), world.GetPosition(target)), 1.5f + 0.011f);

  world.Follow(follower, AgentHandle{});  // none: the destination stays where it was
  const Vector3 last = world.GetDestination(follower);
  // Sends the former target away, so a follower still attached would see its destination move.
  world.SetDestination(target, Vector3{10, 10, 0});
  StepFrames(world, 60);
  EXPECT_EQ(world.GetDestination(follower), last);
  EXPECT_FALSE(world.GetFollowTarget(follower).IsSet());
}

// Each case ends the following in its own way. Afterwards the follow target must be unset and the
// destination must hold still while the target, if it still exists, walks on.
TEST(NavigationFollow, EndsWithStopADestinationOrTheTargetsRemoval) {
  struct Case {
    const char* name;
    std::function<void(NavigationWorld&, AgentHandle follower, AgentHandle target)> end;
    // True when the target's last known position stays as the destination, false when the case
    // sets a point of its own.
    bool keepsDestination;
  };
  const Case cases[] = {
      {"stop", [](NavigationWorld& w, AgentHandle f, AgentHandle) { w.Stop(f); }, true},
      {"a point", [](NavigationWorld& w, AgentHandle f, AgentHandle) { w.SetDestination(f, Vector3{-8, 8, 0}); },
       false},
      {"target removed", [](NavigationWorld& w, AgentHandle, AgentHandle t) { w.Remove(t); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavigationWorld world;
    const AgentHandle target = world.Add(At(0, 0, 2.0f));
    const AgentHandle follower = world.Add(At(-5, 0));
    // The target walks down the y axis at speed 2, so after one second its y lies below -1. A
    // destination reset to the origin or to the follower's own place would fail the check at the
    // end.
    world.SetDestination(target, Vector3{0, -20, 0});
    world.Follow(follower, target);
    StepFrames(world, 60);
    c.end(world, follower, target);
    EXPECT_FALSE(world.GetFollowTarget(follower).IsSet());
    const Vector3 destination = world.GetDestination(follower);
    StepFrames(world, 20);
    EXPECT_EQ(world.GetDestination(follower), destination);
    if (c.keepsDestination) {
      EXPECT_LT(destination.y, -1.0f);  // where the target was, not reset
    }
  }
}

// A removed agent is refused like one that never existed. A refused call leaves the follower
// without a target and does not set up half a follow.
TEST(NavigationFollow, RefusesItselfAndUnknownAgents) {
  NavigationWorld world;
  const AgentHandle agent = world.Add(At(0, 0));
  const AgentHandle other = world.Add(At(1, 1));
  EXPECT_THROW(world.Follow(agent, agent), std::invalid_argument);
  world.Remove(other);
  EXPECT_THROW(world.Follow(agent, other), std::invalid_argument);
  EXPECT_FALSE(world.GetFollowTarget(agent).IsSet());
}

TEST(NavigationWorld, RemoveAndClear) {
  NavigationSettings settings;
  // A small limit makes the world easy to fill: the fifth agent is refused with length_error and
  // not squeezed in.
  settings.maxAgents = 4;
  NavigationWorld world(settings);
  std::vector<AgentHandle> agents;
  for (int i = 0; i < 4; ++i) agents.push_back(world.Add(At(static_cast<float>(i) * 2, 0)));
  EXPECT_EQ(world.AgentCount(), 4);
  EXPECT_THROW(world.Add(At(0, 5)), std::length_error);

  // Remove reports whether there was something to remove. A second call with the same handle
  // returns false, while reading through that handle throws.
  EXPECT_TRUE(world.Remove(agents[1]));
  EXPECT_FALSE(world.Remove(agents[1]));
  EXPECT_FALSE(world.Contains(agents[1]));
  EXPECT_THROW(world.GetPosition(agents[1]), std::invalid_argument);
  EXPECT_EQ(world.AgentCount(), 3);

  // The freed place is reused, but the old handle does not reach the new agent.
  const AgentHandle reused = world.Add(At(0, 8));
  // The slot number is the same, so the slot alone cannot tell two agents apart; the handle also
  // has to show which of its occupants it meant.
  EXPECT_EQ(reused.slot, agents[1].slot);
  EXPECT_FALSE(world.Contains(agents[1]));
  EXPECT_EQ(world.GetPosition(reused), (Vector3{0, 8, 0}));
  EXPECT_EQ(world.GetPosition(agents[2]), (Vector3{4, 0, 0}));

  // Clearing ends the handles of agents still present as well as those removed before, and gives
  // back the places for the four new agents below.
  world.Clear();
  EXPECT_EQ(world.AgentCount(), 0);
  for (AgentHandle agent : agents) EXPECT_FALSE(world.Contains(agent));
  EXPECT_FALSE(world.Contains(reused));
  for (int i = 0; i < 4; ++i) world.Add(At(0, static_cast<float>(i) * 2));  // all places free again
  world.Update(kFrame);
}

// Same walk as with the disabled agent, but here the obstacle is removed before the first update.
// Any drift would mean that it had left a trace in the avoidance.
TEST(NavigationWorld, RemovedAgentsNoLongerBlock) {
  NavigationWorld world;
  const AgentHandle walker = world.Add(At(-3, 0));
  const AgentHandle blocker = world.Add(At(0, 0));
  world.Remove(blocker);
  world.SetDestination(walker, Vector3{3, 0, 0});
  float drift = 0.0f;
  EXPECT_GE(StepUntil(
                world,
                [&] {
                  drift = std::max(drift, std::fabs(world.GetPosition(walker).y));
                  return world.HasReachedDestination(walker);
                },
                600),
            0);
  EXPECT_LT(drift, 1e-3f);
}

// Spoils one value at a time in otherwise valid input, so the exception can be put down to that
// value. Afterwards it checks that the refused calls left no agent behind and no setting changed.
TEST(NavigationWorld, BadInputIsRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct ParamsCase {
    const char* name;
    std::function<void(AgentParams&)> spoil;
  };
  const ParamsCase paramsCases[] = {
      {"outside the bounds", [](AgentParams& p) { p.position = Vector3{51, 0, 0}; }},
      {"position not a number", [=](AgentParams& p) { p.position = Vector3{nan, 0, 0}; }},
      {"negative radius", [](AgentParams& p) { p.radius = -0.5f; }},
      {"radius above the maximum", [](AgentParams& p) { p.radius = 2.5f; }},
      {"negative speed", [](AgentParams& p) { p.speed = -1.0f; }},
      {"speed not a number", [=](AgentParams& p) { p.speed = nan; }},
      {"negative acceleration", [](AgentParams& p) { p.acceleration = -1.0f; }},
      {"negative stopping distance", [](AgentParams& p) { p.stoppingDistance = -1.0f; }},
  };
  NavigationWorld world;
  for (const ParamsCase& c : paramsCases) {
    SCOPED_TRACE(c.name);
    AgentParams params = At(0, 0);
    c.spoil(params);
    EXPECT_THROW(world.Add(params), std::invalid_argument);
  }
  // One world took all the refused calls, so a place used up by a failed Add would show here.
  EXPECT_EQ(world.AgentCount(), 0);

  const AgentHandle agent = world.Add(At(0, 0));
  EXPECT_THROW(world.SetSpeed(agent, -1.0f), std::invalid_argument);
  EXPECT_THROW(world.SetRadius(agent, 3.0f), std::invalid_argument);
  EXPECT_THROW(world.SetAcceleration(agent, nan), std::invalid_argument);
  EXPECT_THROW(world.SetStoppingDistance(agent, -0.1f), std::invalid_argument);
  // Warp refuses a point outside the bounds, whereas SetDestination clamps it and refuses only
  // what cannot be clamped, such as a NaN.
  EXPECT_THROW(world.Warp(agent, Vector3{0, -60, 0}), std::invalid_argument);
  EXPECT_THROW(world.SetDestination(agent, Vector3{nan, 0, 0}), std::invalid_argument);
  // Time may stand still but not run backwards, and an endless delta could never be worked through
  // in sub-steps.
  EXPECT_THROW(world.Update(-kFrame), std::invalid_argument);
  EXPECT_THROW(world.Update(std::numeric_limits<double>::infinity()), std::invalid_argument);
  EXPECT_THROW(world.GetPosition(AgentHandle{}), std::invalid_argument);
  // Names a slot that was never given out, so the lookup must check the range before it reads the
  // place.
  EXPECT_THROW(world.GetPosition(AgentHandle{500, 1}), std::invalid_argument);
  EXPECT_EQ(world.GetSpeed(agent), 3.5f);  // the refused values changed nothing
  EXPECT_EQ(world.GetRadius(agent), 0.5f);

  struct SettingsCase {
    const char* name;
    std::function<void(NavigationSettings&)> spoil;
  };
  // A crowded count of 0 is valid and switches the crowded avoidance off, so only a negative one
  // is listed here.
  const SettingsCase settingsCases[] = {
      {"empty width", [](NavigationSettings& s) { s.maxX = s.minX; }},
      {"inverted height", [](NavigationSettings& s) { std::swap(s.minY, s.maxY); }},
      {"bound not a number", [=](NavigationSettings& s) { s.minX = nan; }},
      {"no agents", [](NavigationSettings& s) { s.maxAgents = 0; }},
      {"negative crowded count", [](NavigationSettings& s) { s.crowdedAgents = -1; }},
      {"no radius", [](NavigationSettings& s) { s.maxAgentRadius = 0.0f; }},
  };
  for (const SettingsCase& c : settingsCases) {
    SCOPED_TRACE(c.name);
    NavigationSettings settings;
    c.spoil(settings);
    EXPECT_THROW(NavigationWorld{settings}, std::invalid_argument);
  }
}

namespace {

// Agents on a ring of this radius around the origin, each sent to the point opposite: they all
// meet in the middle and have to avoid one another.
std::vector<AgentHandle> AddCrossingRing(NavigationWorld& world, int count, float ringRadius) {
  std::vector<AgentHandle> agents;
  // Spaces the agents evenly. With 4 agents and radius 5 they stand at (5, 0), (0, 5), (-5, 0) and
  // (0, -5), and the first is sent to (-5, 0).
  for (int i = 0; i < count; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    const float x = ringRadius * std::cos(angle);
    const float y = ringRadius * std::sin(angle);
    agents.push_back(world.Add(At(x, y)));
    world.SetDestination(agents.back(), Vector3{-x, -y, 0.0f});
  }
  return agents;
}

// Keeps the order of the handles, so the results of two runs can be compared index by index. The
// handles must still be valid, since GetPosition throws for a removed agent.
std::vector<Vector3> Positions(const NavigationWorld& world, const std::vector<AgentHandle>& agents) {
  std::vector<Vector3> positions;
  for (AgentHandle agent : agents) positions.push_back(world.GetPosition(agent));
  return positions;
}

// Compares x and y within a few float rounding steps. The size check comes first because the loop
// indexes both lists by the length of the first; when it fails, just this helper returns and the
// calling test goes on.
void ExpectSamePositions(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_FLOAT_EQ(a[i].x, b[i].x) << "agent " << i;
    EXPECT_FLOAT_EQ(a[i].y, b[i].y) << "agent " << i;
  }
}

}  // namespace

// Past the places the crowd starts with, the world grows, up to maxAgents; agents keep moving
// through the growth as if nothing happened, and the agent past maxAgents is refused.
TEST(NavigationWorld, GrowsPastItsFirstPlacesUpToMaxAgents) {
  NavigationSettings settings;
  settings.maxAgents = 300;
  NavigationWorld world(settings);
  std::vector<AgentHandle> agents;
  for (int i = 0; i < 300; ++i) {
    // Rows of 30 agents, 3 apart, with 9 between rows: the last one, i = 299, stands at (42, 36).
    // Each walks 4 up, which stays inside the bounds and short of the next row.
    agents.push_back(world.Add(At(-45.0f + static_cast<float>(i % 30) * 3.0f, -45.0f + static_cast<float>(i / 30) * 9.0f)));
    world.SetDestination(agents.back(), world.GetPosition(agents.back()) + Vector3{0.0f, 4.0f, 0.0f});
    // Updates after every seventh agent, so that growth meets a crowd partly in motion and not one
    // at rest.
    if (i % 7 == 0) world.Update(kFrame);  // some are under way when the crowd grows
  }
  EXPECT_EQ(world.AgentCount(), 300);
  EXPECT_TRUE(world.IsFull());
  // Caught by hand because the message is checked too; it has to name the configured limit.
  try {
    world.Add(At(0, 0));
    ADD_FAILURE() << "the agent past maxAgents was taken";
  } catch (const std::length_error& error) {
    EXPECT_STREQ(error.what(), "NavigationWorld: all 300 agent places are taken");
  }
  // Three seconds, enough for 4 units at speed 3.5 with starting and braking.
  StepFrames(world, 180);
  for (AgentHandle agent : agents) EXPECT_TRUE(world.HasReachedDestination(agent));
  // A place freed is taken again.
  world.Remove(agents[5]);
  EXPECT_FALSE(world.IsFull());
  EXPECT_TRUE(world.Contains(world.Add(At(0, 0))));

  // An agent under way when the crowd grows goes on exactly as in a world that had room. Both
  // fill the first 128 places with parked (disabled) agents besides four crossing ones; the
  // roomy one frees a place before the next agent comes, the other grows for it.
  NavigationWorld growing;
  NavigationWorld roomy;
  std::vector<AgentHandle> inGrowing = AddCrossingRing(growing, 4, 5.0f);
  std::vector<AgentHandle> inRoomy = AddCrossingRing(roomy, 4, 5.0f);
  // These agents share one point, which is harmless because disabled agents are ignored by the
  // others. They just fill places.
  AgentParams parked = At(40, 40);
  parked.enabled = false;
  AgentHandle freed;
  for (int i = 4; i < 128; ++i) {
    growing.Add(parked);
    freed = roomy.Add(parked);
  }
  // Gets the four crossing agents moving, so that a speed or destination lost during growth would
  // show in their later positions.
  StepFrames(growing, 20);
  StepFrames(roomy, 20);
  roomy.Remove(freed);
  // The 129th agent forces the growth here. The one added to the other world takes the freed
  // place, and both stand at (30, 30), well away from the ring.
  growing.Add(At(30, 30));
  roomy.Add(At(30, 30));
  EXPECT_EQ(growing.AgentCount(), 129);
  StepFrames(growing, 40);
  StepFrames(roomy, 40);
  ExpectSamePositions(Positions(growing, inGrowing), Positions(roomy, inRoomy));
}

// Up to crowdedAgents agents steer with the fine avoidance, the same as with the crowded one
// switched off; above it all switch to the cheaper one, and still get through without lasting
// overlap.
TEST(NavigationWorld, TheCrowdedAvoidanceStartsAboveCrowdedAgents) {
  // Runs the same ring for 240 frames with just the threshold changed, so a difference between two
  // results with equal agent counts comes from the avoidance in use.
  auto run = [](int agents, int crowdedAgents) {
    NavigationSettings settings;
    settings.crowdedAgents = crowdedAgents;
    NavigationWorld world(settings);
    const std::vector<AgentHandle> handles = AddCrossingRing(world, agents, 20.0f);
    StepFrames(world, 240);
    return Positions(world, handles);
  };
  const int crowded = NavigationSettings{}.crowdedAgents;
  // Exactly as many agents as the threshold is not yet above it, so this run must match the one
  // with the crowded avoidance switched off.
  ExpectSamePositions(run(crowded, crowded), run(crowded, 0));

  const std::vector<Vector3> cheaper = run(crowded + 36, crowded);
  const std::vector<Vector3> fine = run(crowded + 36, 0);
  bool differs = false;
  // A difference in one coordinate of one agent is enough. Without it the larger crowd would have
  // been steered by the same method in both runs.
  for (size_t i = 0; i < cheaper.size(); ++i) differs = differs || cheaper[i].x != fine[i].x || cheaper[i].y != fine[i].y;
  EXPECT_TRUE(differs) << "a hundred agents steered as finely as a few";
  // After the crossing, no two agents stand deep inside each other.
  for (size_t i = 0; i < cheaper.size(); ++i) {
    // Starts behind i, so each pair is looked at once and no agent is compared with itself. With
    // radii of 0.5 two agents touch at 1.0, and 0.5 allows them to be pressed together but not
    // stacked.
    for (size_t j = i + 1; j < cheaper.size(); ++j) {
      EXPECT_GT(PlanarDistance(cheaper[i], cheaper[j]), 0.5f) << i << " and " << j;
    }
  }
}
