/*
 * Checks motion paths, an object following one, and the quadratic curve. Places on a path are
 * given as shares of its length from 0 to 1, not by point number. A path needs Rebuild() after its
 * points are set, and the truck variant needs Rebuild_Truck() before its own methods are read.
 */
#include "foundation/motion/Bezier.h"
#include "foundation/motion/Followers.h"
#include "foundation/motion/MotionPath.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

class MotionPathTest : public SceneTest {
protected:
    static MotionPath& AddPath(std::vector<Vec3> points, Vec2 at = Vec2{0}) {
        MotionPath& path = Root().AddChild("Path", at).Add<MotionPath>(std::move(points));
        path.Rebuild();
        return path;
    }
};

TEST_F(MotionPathTest, SharesOfTheLengthAreEvenThoughThePointsAreNot) {
    MotionPath& path = AddPath({{0, 0, 0}, {100, 0, 0}, {400, 0, 0}}, {0, 7});
    EXPECT_NEAR(path.length(), 400, 0.1f);
    // Point 1 lies 100 along a length of 400, so its share is 0.25; counting points would give
    // 0.5.
    EXPECT_NEAR(path.GetNormalizedUV(1), 0.25f, 1e-3f);
    // Half the length is x 200, and the object's own position adds the 7 in y.
    EXPECT_LT(glm::distance(path.PointOnNormalizedPath(0.5f), Vec3{200, 7, 0}), 1);
    EXPECT_LT(glm::distance(path.NormalOnNormalizedPath(0.5f), Vec3{1, 0, 0}), 1e-3f);
    EXPECT_FALSE(path.looping);
}

TEST_F(MotionPathTest, TheTruckPathLiesTowardsTheMiddle) {
    MotionPath& path = AddPath({{220, 0, 0}, {220.5f, 100, 0}});
    path.Rebuild_Truck();
    // Both ends rise by 30, but x moves by 140 in opposite directions: 220 becomes 360 and 220.5
    // becomes 80.5. The switch of side lies between these two values.
    EXPECT_LT(glm::distance(path.PointOnNormalizedPathTruck(0), Vec3{360, 30, 0}), 0.01f);
    EXPECT_LT(
        glm::distance(path.PointOnNormalizedPathTruck(path.GetNormalizedUVTruck(1)), Vec3{80.5f, 130, 0}),
        0.01f);
}

TEST_F(MotionPathTest, AFollowerRunsBackwardsThroughTheJointOfAClosedPath) {
    // The last point repeats the first, and that alone makes the path a loop.
    MotionPath& path = AddPath({{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}, {10, 0, 0}});
    EXPECT_TRUE(path.looping);
    EXPECT_EQ(path.NormalOnNormalizedPath(0), path.NormalOnNormalizedPath(1));
    FollowMotionPath& follower = Root().AddChild("Follower").Add<FollowMotionPath>();
    follower.motionPath = &path;
    // A quarter of the length each second, backwards from 0: -0.25 wraps to 0.75, which is the
    // fourth point, (0, -10).
    follower.speed = -path.length() / 4;
    follower.loop = true;
    Wait(1);
    EXPECT_NEAR(follower.uv, 0.75f, 0.02f);
    EXPECT_LT(glm::distance(follower.Object().Position(), Vec3{0, -10, 0}), 1.5f);
}

TEST(Bezier, LeansHalfWayToItsControlPoint) {
    // At one half the weights are 1/4, 1/2 and 1/4: x is 0 + 1 + 1, y is half of 8, z is a quarter
    // of 4.
    EXPECT_EQ(Bezier::Bezier2({0, 0, 0}, {2, 8, 0}, {4, 0, 4}, 0.5f), (Vec3{2, 4, 1}));
}

}  // namespace
}  // namespace crumbtrail
