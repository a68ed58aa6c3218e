/*
 * Takes copies of prefabs out of three kinds of pool, gives them back and checks which object
 * comes out next. Identity is compared by address or through a Ref, which turns empty once its
 * object is destroyed. Destruction waits for the next step, so tests call Step before they look at
 * what has gone.
 */
#include "engine/ui/ui_rect.h"
#include "foundation/pools/obj_class_spawner.h"
#include "foundation/pools/obj_simple_pooler.h"
#include "foundation/pools/object_pool_extensions.h"
#include "support/test_engine.h"

namespace foundation {
namespace {

using engine::kNoRotation;
using engine::Ref;
using engine::SceneObject;
using Pool = ObjectPoolExtensions;

class PoolsTest : public support::EngineTest {
 protected:
  const engine::Prefab crate{"Crate", [](SceneObject&) {}};
};

TEST_F(PoolsTest, PooledCopiesAreReusedOldestFirstAndOthersAreDestroyed) {
  // Spawned while no pool for the prefab exists, so recycling it later destroys it.
  const Ref<SceneObject> loose = Pool::Spawn(crate);
  support::Make<ObjectPool>([&](ObjectPool& pool) { pool.startupPools = {{2, crate}}; });
  const Ref<SceneObject> a = Pool::Spawn(crate);
  const Ref<SceneObject> b = Pool::Spawn(crate);
  // b goes back before a and is therefore the one handed out next.
  for (const auto& object : {loose, b, a}) Pool::Recycle(*object);
  Step();
  EXPECT_FALSE(loose);
  EXPECT_FALSE(a->Active());

  SceneObject& parent = engine::CreateObject("Parent", {1, 2, 3});
  EXPECT_EQ(&Pool::Spawn(crate, &parent), b.Get());
  EXPECT_EQ(b->Position(), parent.Position());
  EXPECT_TRUE(b->Active());
  EXPECT_EQ(Pool::CountSpawned(crate), 1);

  // Takes the idle copy a as well as b, which is in use.
  Pool::DestroyAll(crate);
  Step();
  EXPECT_FALSE(a || b);
}

TEST_F(PoolsTest, ACopyKeepsItsSizeUnderAScaledParentWhetherItIsNewOrNot) {
  SceneObject& parent = engine::CreateObject("Parent");
  parent.SetLocalScale({2, 4, 2});
  // Scale() is the size in the world, so the copy has to make up for the parent's (2, 4, 2). The
  // three calls go through three different cases: no pool, an idle copy, and a pool of 1 that is
  // used up.
  EXPECT_EQ(Pool::Spawn(crate, &parent).Scale(), engine::kOne) << "not pooled";
  Pool::CreatePool(crate, 1);
  EXPECT_EQ(Pool::Spawn(crate, &parent).Scale(), engine::kOne) << "idle";
  EXPECT_EQ(Pool::Spawn(crate, &parent).Scale(), engine::kOne) << "beyond the pool's size";
}

TEST_F(PoolsTest, ACopyThatIsAboutToBeDestroyedIsNotHandedOut) {
  Pool::CreatePool(crate, 1);
  SceneObject& twiceRecycled = Pool::Spawn(crate);
  Pool::Recycle(twiceRecycled);
  // The first call puts the copy back; the second no longer finds it in use and destroys it like a
  // stranger. As that happens only in the next step, Spawn must not offer it in the meantime.
  Pool::Recycle(twiceRecycled);
  const Ref<SceneObject> next = Pool::Spawn(crate);
  Step();
  ASSERT_TRUE(next);
  EXPECT_TRUE(Pool::IsSpawned(*next));
}

TEST_F(PoolsTest, ATaggedObjectReturnsToItsSpawnerWhenItsTimeIsUp) {
  const engine::Prefab spark("Spark", [](SceneObject& root) {
    auto& spawned = root.Add<ObjClassSpawned>();
    spawned.m_tag = "spark";
    spawned.timeToDisable = 1;
  });
  // The entry names no tag: the spawner finds it under the m_tag of the prefab's ObjClassSpawned.
  auto& spawner = support::Make<ObjClassSpawner>([&](auto& made) { made.pools = {{.prefab = spark}}; });
  EXPECT_EQ(spawner.SpawnFromPool("smoke", {}, kNoRotation), nullptr);
  SceneObject* first = spawner.SpawnFromPool("spark", {}, kNoRotation);
  Run(1.1f);
  EXPECT_FALSE(first->Active());
  // After timeToDisable the object has gone inactive and is back in the pool, so the same one is
  // returned.
  EXPECT_EQ(spawner.SpawnFromPool("spark", {}, kNoRotation), first);
}

TEST_F(PoolsTest, APooledScreenElementIsPlacedByItsRectangleIfItHasOne) {
  const engine::Prefab coin("Coin", [](SceneObject& root) { root.Add<ObjClassSpawned>().m_tag = "coin"; });
  auto& spawner = support::Make<ObjClassSpawner>([&](auto& made) { made.pools = {{.prefab = coin, .size = 1}}; });
  SceneObject& panel = engine::CreateObject("Panel", {5, 5, 5});
  SceneObject& spawned = *spawner.SpawnUIFromPool("coin", &panel, {10, 20});
  EXPECT_EQ(spawned.Parent(), &panel);
  // Without a rectangle the point becomes the local position, whatever the panel's own position
  // is.
  EXPECT_EQ(spawned.LocalPosition(), engine::Vec3(10, 20, 0));

  const auto& rect = spawned.Add<engine::UiRect>();
  // Switching it off returns it to its pool of 1, so the next spawn gets this object again, now
  // with a rectangle.
  spawned.SetActive(false);
  spawner.SpawnUIFromPool("coin", &panel, {30, 40});
  EXPECT_EQ(rect.position, engine::Vec2(30, 40));
}

TEST_F(PoolsTest, TheSimplePoolerReusesItsOwnObjectsAndDestroysStrangers) {
  auto& pooler = support::Make<ObjSimplePooler>();
  SceneObject& own = pooler.Spawn("crate", crate, {}, kNoRotation);
  // Same prefab, but not made by the pooler, which therefore destroys it instead of keeping it.
  const Ref<SceneObject> stranger = engine::Instantiate(crate);
  pooler.Recycle(own);
  pooler.Recycle(*stranger);
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_EQ(&pooler.Spawn("crate", crate, {}, kNoRotation), &own);
}

}  // namespace
}  // namespace foundation
