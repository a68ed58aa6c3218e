/*
 * Runs the engine for a person to look at, with no expectations of its own: one test saves
 * pictures of the yard at chosen moments, the other prints the time and the allocations that a
 * large scene costs. The cost test relies on the replaced global operator new below, which counts
 * calls in a shared counter.
 */
#include "character/components/health.h"
#include "character/movers/mover.h"
#include "content/yard/yard.h"
#include "support/fingers.h"
#include "support/test_screen.h"
using namespace engine;
struct Look : support::EngineTest {};
TEST_F(Look, Shots) {
  Scenes().Register("yard", content::BuildYard);
  Scenes().Load("yard");
  Run(0.5f);
  support::TestScreen screen;
  int n = 0;
  // Numbers the pictures through n, so the nine calls below write yard0.png to yard8.png.
  auto shot = [&] {
    screen.Capture().Save(fmt::format("/tmp/yard{}.png", n++));
    fmt::print("draws {}\n", 0);
  };
  auto put = [&](Vec3 p) { CurrentScene().FindTagged("Player")->Get<character::Mover>()->SetPosition(p); };
  support::Finger l(*this, 0), r(*this, 1);
  shot();
  put({-3.2f, 0, 2});
  l.Press("Stick");
  // The stick stays pushed forward until l.Lift, so the figure keeps walking after each put in
  // between.
  l.Drag({0, 200});
  r.Press("Crouch");
  Run(0.9f);
  shot();
  Run(1.1f);
  shot();
  r.Lift();
  Run(1);
  put({3.2f, 0, 3});
  r.Tap("Crawl");
  Run(1.5f);
  shot();
  Run(1.4f);
  shot();
  Run(2);
  // Crawl is tapped rather than held, and is tapped again here before the figure is put at the
  // next place.
  r.Tap("Crawl");
  Run(1);
  put({-9, 0, 1});
  Run(1.5f);
  r.Tap("Jump");
  shot();
  l.Lift();
  Run(1);
  put({13, 0, 8});
  Run(1);
  shot();
  r.Tap("Jump");
  Run(2.5f);
  shot();
  Run(2);
  r.Tap("pause");
  shot();
}
#include <chrono>
#include "character/controllers/orvel_player_controller.h"
#include "content/character_rig.h"
#include "content/figure.h"
#include "engine/graphics/camera.h"
#include "support/solids.h"
static long allocs = 0;
// Replaces the allocator for the whole program, so allocations made inside the engine are counted
// too. The default array form calls this one and is counted as well. Memory comes from malloc, so
// both operator delete forms must hand it to free.
__attribute__((noinline)) void* operator new(size_t n) {
  ++allocs;
  return malloc(n);
}
__attribute__((noinline)) void operator delete(void* p) noexcept { free(p); }
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept { free(p); }
TEST_F(Look, Cost) {
  RandomNumbers r(1);
  // Thirty slabs of 30 units form a floor from z = 0 to z = -900, with its top at y = 0.
  for (int i = 0; i < 30; ++i) support::AddBox({-30, -1, -30.f * (i + 1)}, {30, 0, -30.f * i});
  for (int i = 0; i < 570; ++i) {
    Vec3 p{r.Float(-30, 30), 0, -1.5f * i};
    // The remainder i % 3 gives the boxes heights of 0.3, 1.3 and 2.3 in turn.
    support::AddBox(p, p + Vec3(1, 0.3f + i % 3, 1));
  }
  for (int i = 0; i < 600; ++i)
    CreateObject("t", {r.Float(-30, 30), 0.5f, -1.5f * i}).Add<SphereCollider>(1.5f, kZero, ColliderRole::Trigger);
  for (int i = 0; i < 9; ++i) support::AddBox({-30, -1, -100.f * (i + 1)}, {30, 20, -100.f * i}, ColliderRole::Trigger);
  std::vector<SceneObject*> waves, figures;
  for (int i = 0; i < 4; ++i)
    waves.push_back(
        &support::AddBox({-30, 0, -900.f + 100 * i}, {30, 8, -896.f + 100 * i}, ColliderRole::Trigger).Object());
  CreateObject("cam").Add<Camera>();
  for (int i = 0; i < 6; ++i)
    figures.push_back(&Instantiate({"f", [&](SceneObject& root) {
                                      root.SetPosition({-20.f + 8 * i, 0, -5.f - 60 * i});
                                      content::AddFigureAnimator(root);
                                      content::AddCharacterBody(root);
                                      content::AddRunAndJump(root);
                                      auto& c = root.Add<character::OrvelPlayerController>();
                                      c.Move = {0, i ? -1 : 1};
                                      if (!i) {
                                        root.SetRotation(YawRotation(180));
                                        content::AddFollowCamera(c);
                                      }
                                    }}));
  auto go = [&](int n) {
    for (int f = 0; f < n; ++f) {
      // Moves the trigger boxes every frame, so the physics has moving triggers to deal with as
      // well as still ones.
      for (auto* w : waves) w->SetPosition(w->Position() + kForward * 0.2f);
      Step();
    }
  };
  // A warm-up of 300 frames keeps the costs of starting out of the time and the allocation count,
  // which are both taken from here on.
  go(300);
  long a = allocs;
  auto t = std::chrono::steady_clock::now();
  go(2000);
  fmt::print("us/frame {} allocs {} z {}\n",
             std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count() / 2000, allocs - a,
             figures[1]->Position().z);
}
