/*
 * Checks what reaches the picture and what a frame costs. A fixture puts a camera in front of
 * objects the tests build, captures the screen and judges single pixels or rows of them. For the
 * cost, the global operator new is replaced by one that counts, and a test compares the count
 * before and after some frames.
 */
#include <cstdlib>

#include "art/materials/material_pool_assigner.h"
#include "art/materials/skinned_uv_scaler.h"
#include "art/painted.h"
#include "art/performance/qfps.h"
#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "services/frame_rate/fps.h"
#include "support/test_screen.h"

namespace {

// Counted per thread, so what other threads allocate meanwhile does not disturb a test's
// comparison.
thread_local size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

// Returns null on failure and is not counted. Every form here uses malloc and free, so memory from
// either new can go to either delete.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

namespace art {
namespace {

using engine::Vec2;

class Drawn : public support::EngineTest {
 protected:
  Drawn() { engine::CreateObject("Camera", {0, 0, -5}).Add<engine::Camera>(); }

  /// A wall that fills the view.
  static engine::SceneObject& Wall(const engine::Material& material) {
    engine::ModelBuilder cube;
    cube.Add(engine::Block{.glow = 1}).SetMaterial(0, engine::MakeMaterial(material));
    engine::SceneObject& wall = engine::CreateObject("Wall");
    wall.Add<engine::MeshRenderer>(cube.Build());
    wall.SetLocalScale({12, 12, 1});
    return wall;
  }

  /// How often light and dark change along a row of the picture.
  int CountSeams() {
    // The pixel at (660, 400) is the reference, and each pixel of row 400 either matches its green
    // within 0.1 or does not. A seam is a change between neighbours: light, light, dark, dark,
    // light gives 2.
    const host::Image picture = screen.Capture();
    const float sample = picture.At({660, 400}).g;
    const auto matches = [&](int x) { return std::abs(picture.At({x, 400}).g - sample) < 0.1f; };
    int seams = 0;
    for (int x = 1; x < picture.width; ++x) seams += matches(x) != matches(x - 1);
    return seams;
  }

  bool HasRedIn(const engine::Rect& rect) {
    const host::Image picture = screen.Capture();
    for (Vec2 at = rect.min; at.x < rect.max.x; ++at.x) {
      for (at.y = rect.min.y; at.y < rect.max.y; ++at.y) {
        // Red must exceed green by 0.4, so white or grey does not count. The edges at rect.max are
        // excluded.
        if (picture.At(at).r > picture.At(at).g + 0.4f) return true;
      }
    }
    return false;
  }

  support::TestScreen screen;
};

TEST_F(Drawn, APaletteColourIsSeen) {
  Wall({.shader = engine::Shader::Unlit}).Add<ColorPaletteController>().globalPaletteIndex = 2;
  Step();
  EXPECT_THAT(screen.Capture().At({640, 360}), support::IsColorNear(engine::Color::FromHex(0xf9e999), 0.02f));
}

TEST_F(Drawn, AStretchedWallKeepsTheSizeOfItsTiles) {
  engine::SceneObject& wall = Wall({.color = engine::kWhite.Shaded(0.6f), .tiles = 0.3f, .uvScale = Vec2(1)});
  const int stretched = CountSeams();
  wall.Add<SkinnedUVScaler>();
  const int kept = CountSeams();
  EXPECT_GT(kept, stretched + 5);

  // The wall grows fourfold and still fills the view, so an equal count means the tiles kept their
  // size in the world.
  wall.SetLocalScale({48, 48, 1});
  Step();
  EXPECT_EQ(CountSeams(), kept);
}

TEST_F(Drawn, EachMeterShowsItsLabelInItsOwnPlaceAndOnlyWhenOn) {
  const engine::Rect corner{{0, 700}, {120, 720}};
  const engine::Rect quarterDown{{0, 520}, {120, 540}};
  auto& overlay = support::Make<QFPS>([](QFPS& meter) { meter.displayFPS = QFPS::DisplayFPS::YES; });
  support::Make<services::FPS>([](auto& meter) { meter.displayFPS = QFPS::DisplayFPS::YES; });
  EXPECT_TRUE(HasRedIn(corner));
  EXPECT_FALSE(HasRedIn(quarterDown));

  overlay.displayFPS = QFPS::DisplayFPS::YES;
  EXPECT_TRUE(HasRedIn(quarterDown));
}

TEST_F(Drawn, APaletteThatHasNotChangedAllocatesNothingInAFrame) {
  using enum ColorPaletteController::SlotMode;
  MaterialColorPool pool;
  for (const auto mode : {GlobalPalette, PerSlotPalette, FromMaterialNameHex}) {
    // A name this long does not fit the inner buffer of common std::string implementations, so
    // copying it in a frame would show up as an allocation.
    engine::SceneObject& object = Draft({{.name = "A long name with a colour, #00FF00"}, {}}).Object();
    object.Add<ColorPaletteController>().mode = mode;
    object.Add<SkinnedUVScaler>();
    auto& assigner = object.Add<MaterialPoolAssigner>();
    assigner.pool = &pool;
    assigner.Reset();
    object.SetActive(true);
  }
  // The first frames may allocate while things are set up, so the count is taken after them.
  Step(3);
  const size_t before = allocations;
  Step(10);
  EXPECT_EQ(allocations, before);
}

}  // namespace
}  // namespace art
