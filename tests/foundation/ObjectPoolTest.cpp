/*
 * Checks how pooled objects are handed out, freed and handed out again, and how a singleton
 * component is found or made. A copy counts as free when it is inactive, whoever its parent is, so
 * the tests free copies by Restore, Restore_All, a timer, the end of an animation or plain
 * SetActive. They then take the copy again and compare addresses to prove that it is the same one,
 * with nothing pending from its earlier use.
 */
#include "foundation/pool/AnimatorRestore.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/pool/Singleton.h"
#include "platform/tween/Animator.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

// The second base marks the copies that Restore_All must leave active.
struct Cell : Component, SurvivesRestoreAll {};

const Prefab kCrumb("Crumb", [](SceneObject& object) { object.Add<BaseRestore>(); });
const Prefab kCell("Cell", [](SceneObject& object) { object.Add<Cell>(); });
const Prefab kFlash("Flash", [](SceneObject& object) {
    object.Add<Animator>().AddState("flash", AnimationClip(0.5f));
    object.Add<AnimatorRestore>();
});

class ObjectPoolTest : public SceneTest {
protected:
    ObjectPool& m_Pool = Root().AddChild("Pool").Add<ObjectPool>();
    SceneObject& m_Field = Root().AddChild("Field", {3, 4});
};

TEST_F(ObjectPoolTest, ReusesTheFirstFreeCopyAndGrowsOnlyWhenThereIsNone) {
    EXPECT_TRUE(m_Pool.CreatePool(kCrumb, 2));
    // A prefab that already has a pool is refused and gains no copies, so the pool still has two
    // children, not seven.
    EXPECT_FALSE(m_Pool.CreatePool(kCrumb, 5));
    EXPECT_FALSE(m_Pool.CreatePool(nullptr, 1));
    EXPECT_EQ(m_Pool.Object().Children().size(), 2u);

    SceneObject& first = m_Pool.GetObject(kCrumb, m_Field);
    SceneObject& second = m_Pool.GetObject(kCrumb, m_Field);
    // Both prepared copies are in use, so this call has to build a third.
    m_Pool.GetObject(kCrumb, m_Field);
    EXPECT_EQ(m_Field.Children().size(), 3u);

    first.SetPosition({7, 8, 1});
    // Being inactive is enough to free this copy, although it stays under the field. It was freed
    // before the first one, yet the first is handed out sooner: the order of creation decides, not
    // the order of release.
    second.SetActive(false);
    m_Pool.Restore(first);
    EXPECT_EQ(first.Parent(), &m_Pool.Object());
    EXPECT_EQ(&m_Pool.GetObject(kCrumb, m_Field), &first);
    // The world position survives the moves to the pool and back under the field at (3, 4).
    EXPECT_EQ(first.Position(), Vec3(7, 8, 1));
    EXPECT_EQ(&m_Pool.GetObject(kCrumb, Root()), &second);
    EXPECT_EQ(second.Parent(), &Root());
}

TEST_F(ObjectPoolTest, RestoreAllFreesInPlaceAndSparesTheCells) {
    SceneObject& cell = m_Pool.GetObject(kCell, m_Field);
    // The crumb hangs under a cell that stays active, so it has to be switched off itself.
    SceneObject& crumb = m_Pool.GetObject(kCrumb, cell);

    m_Pool.Restore_All();
    EXPECT_TRUE(cell.IsActive());
    EXPECT_FALSE(crumb.IsActive());
    EXPECT_EQ(crumb.Parent(), &cell);

    m_Pool.Restore_Obj(kCrumb);
    EXPECT_EQ(crumb.Parent(), &m_Pool.Object());
}

TEST_F(ObjectPoolTest, ForgetsACopyThatWasDestroyedWithItsParent) {
    // The new name marks this copy; a freshly built one bears the prefab's name, "Crumb".
    m_Pool.GetObject(kCrumb, m_Field).SetName("Old");
    m_Pool.Restore_All();
    m_Field.Destroy();
    // The destruction is complete only after a frame.
    Step();
    EXPECT_EQ(m_Pool.GetObject(kCrumb, Root()).Name(), "Crumb");
}

TEST_F(ObjectPoolTest, OnlyTheLatestRestoreTimeOfThePresentUseCounts) {
    BaseRestore& crumb = *m_Pool.GetObject<BaseRestore>(kCrumb, m_Field);
    crumb.SetRestoreTime(0.1f);
    crumb.SetRestoreTime(1);
    Wait(0.5f);
    EXPECT_TRUE(crumb.Object().IsActive());

    // Half of the one second is still to run here. If that timer survived into the next use, it
    // would free the crumb during the wait below.
    m_Pool.Restore_All();
    ASSERT_EQ(m_Pool.GetObject<BaseRestore>(kCrumb, m_Field), &crumb);
    Wait(1);
    EXPECT_TRUE(crumb.Object().IsActive());

    crumb.SetRestoreTime(0.2f);
    Wait(0.25f);
    EXPECT_FALSE(crumb.Object().IsActive());
}

TEST_F(ObjectPoolTest, AnAnimatedCopyPlaysInFullEachTimeItIsTaken) {
    SceneObject& flash = m_Pool.GetObject(kFlash, m_Field);
    Wait(0.4f);
    m_Pool.Restore(flash);
    ASSERT_EQ(&m_Pool.GetObject(kFlash, m_Field), &flash);
    // An animation resumed at 0.4 of its 0.5 seconds would be over by now; one that restarted is
    // not.
    Wait(0.4f);
    EXPECT_TRUE(flash.IsActive());
    Wait(0.15f);
    EXPECT_FALSE(flash.IsActive());
}

// kObjectName names the object that Instance makes when the scene has no Oven; one that is already
// there is found under another name, such as "Kitchen".
struct Oven : Singleton<Oven> {
    static constexpr const char* kObjectName = "Oven";
};

using SingletonTest = SceneTest;

TEST_F(SingletonTest, FindsTheScenesOwnOrMakesOne) {
    Oven& own = Root().AddChild("Kitchen").Add<Oven>();
    EXPECT_EQ(Oven::Instance(), &own);

    own.Object().Destroy();
    Step();
    EXPECT_EQ(Oven::Instance()->Object().Name(), "Oven");
    EXPECT_EQ(Root().GetAllInChildren<Oven>().size(), 1u);
}

}  // namespace
}  // namespace crumbtrail
