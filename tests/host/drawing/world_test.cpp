/*
 * Paints small scenes and checks the colour where chosen world points appear, or the draw calls
 * and triangles that the painting took. One fixture gives the tests a camera and a test screen;
 * Seen captures a new picture on each call, so a test can change the scene and look again. The
 * screen's counts belong to its latest drawing, so tests that compare costs first draw the bare
 * scene and keep its count. PaintedWith goes round the screen to choose how the shadow map is
 * made.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/frame_builder.h"
#include "engine/graphics/jointed_renderer.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/model_library.h"
#include "engine/graphics/point_light.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/sky.h"
#include "engine/graphics/view.h"
#include "engine/graphics/world_sign.h"
#include "engine/physics/colliders.h"
#include "host/drawing/frame_painter.h"
#include "host/drawing/render_target.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace engine {
namespace {

using support::IsColorNear;
using testing::Not;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// Tolerance where a colour is meant to match. 0.02 is about 5 steps of 255: room for rounding, but
// far less than the 0.1 by which a shadow or a lamp must change a surface.
constexpr float kExact = 0.02f;

class WorldDrawing : public support::EngineTest {
 protected:
  // The members below are already made when this body runs. The width matters to the tests: x =
  // 240 is the middle of the picture.
  WorldDrawing() { CurrentDevice().screenSize = {480, 270}; }

  /// A box that shows its plain colour.
  static MeshRenderer& Box(Vec3 position, Color color = kWhite, Vec3 size = kOne) {
    // With a glow of 1 the colour does not depend on sun or shadow, so a test can compare what it
    // sees with the colour it passed in.
    const SharedModel model = ModelBuilder().Add(Block{.size = size, .color = color, .glow = 1}).Build();
    return CreateObject("Box", position).Add<MeshRenderer>(model);
  }

  /// A lit grey floor at height 0, with the camera above it.
  MeshRenderer& Floor() {
    // Pitched 45 degrees down from 8 up and 8 back, the view's middle line meets the floor at the
    // origin: 8 forward along z, 8 down.
    camera.Object().SetPose({{0, 8, -8}, EulerRotation({45, 0, 0})});
    // The unit box is 1 thick and centred half a unit down, so its top lies at height 0.
    SceneObject& floor = CreateObject("Floor", {0, -0.5f, 0});
    floor.SetLocalScale({40, 1, 40});
    floor.Add<BoxCollider>();
    return floor.Add<MeshRenderer>(ModelBuilder().AddBox(kZero, kOne, kWhite.Shaded(0.6f)).Build());
  }

  // Gives the colour of the nearest thing on the line from the camera through the point, so the
  // centre of a box stands for its front face. The point must be in view, or value() has nothing
  // to return.
  Color Seen(Vec3 point) { return screen.Capture().At(camera.WorldToScreen(point).value()); }

  /// The scene as it stands, with the shadow map drawn by the driver or on the CPU, and what it cost the driver.
  std::pair<host::Image, host::DrawCounts> PaintedWith(host::ShadowDrawing shadows) {
    // The frame and the plan are references to what the builder and the planner hold, so both must
    // outlive the painting.
    FrameBuilder builder;
    const Frame& frame = builder.Build();
    // The planner and the painter must be given the same map size and the same way of drawing
    // shadows, since the painter carries out this plan.
    host::FramePlanner planner(Frame::kShadowMapSize, shadows);
    const host::FramePlan& plan = planner.Plan(frame);
    const glm::ivec2 size = CurrentDevice().screenSize;
    std::pair<host::Image, host::DrawCounts> painted;
    // The painter and the target are local to the lambda, so they are made, used and destroyed
    // while the context is at hand. The picture has to be read after Paint and before the target
    // goes.
    screen.WithContext([&] {
      host::FramePainter painter(Frame::kShadowMapSize, shadows);
      const host::RenderTarget target(size);
      painted = {{}, painter.Paint(frame, plan, target.Framebuffer(), size)};
      painted.first = host::ReadPicture(target.Framebuffer(), size);
    });
    return painted;
  }

  support::TestScreen screen;
  // From 10 back it looks along +z, so a thing at z has a depth of z + 10 for the camera.
  Camera& camera = CreateObject("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(WorldDrawing, ShowsTheNearestThingWhereTheCameraSaysItIs) {
  Box({4, 2, 0}, kRed);
  // Seen from the camera, the centres lie on one line: offsets (4, 2, 10) and (8, 4, 20). The red
  // box must therefore hide the middle of the green one. The line to (10, 4, 10) passes the red
  // box's front at x = 4.75, just outside its edge at 4.5, and meets the green one.
  Box({8, 4, 10}, kGreen, Vec3{6});

  EXPECT_GT(camera.WorldToScreen({4, 2, 0})->x, 240) << "+x is to the right";
  EXPECT_THAT(Seen({4, 2, 0}), IsColorNear(kRed, kExact));
  EXPECT_THAT(Seen({10, 4, 10}), IsColorNear(kGreen, kExact));
  EXPECT_THAT(Seen({0, -2, 0}), IsColorNear(Environment{}.horizon, kExact));
  EXPECT_LT(Seen({0, 5, 0}).r, Environment{}.horizon.r - 0.2f) << "the sky deepens upwards";
}

TEST_F(WorldDrawing, APropertyBlockRecoloursOneSlotOfOneRenderer) {
  const SharedModel pair =
      ModelBuilder().Add(Block{.at = kUp, .glow = 1}).Add(Block{.at = kDown, .slot = 1, .glow = 1}).Build();
  CreateObject("Plain", {-2, 0, 0}).Add<MeshRenderer>(pair);
  MeshRenderer& changed = CreateObject("Changed", {2, 0, 0}).Add<MeshRenderer>(pair);
  // Both objects share one model, so a change that leaked into the model would recolour the plain
  // one too. Slot 0 changes through a material, slot 1 through a block.
  changed.SetMaterial(MakeMaterial({.color = kGreen}), 0);
  PropertyBlock block;
  block.SetColor(PropertyIdOf("_BaseColor"), kRed);
  changed.SetPropertyBlock(1, block);

  EXPECT_THAT(Seen({2, 1, 0}), IsColorNear(kGreen, kExact));
  EXPECT_THAT(Seen({2, -1, 0}), IsColorNear(kRed, kExact));
  EXPECT_THAT(Seen({-2, -1, 0}), IsColorNear(kWhite, kExact));
}

TEST_F(WorldDrawing, TheUvScaleSetsTheSizeOfTheTiles) {
  MeshRenderer& floor = Floor();
  floor.SetMaterial(MakeMaterial({.tiles = 0.2f}));
  const Vec3 first{1, 0, 1};
  const Vec3 second{3, 0, 1};
  EXPECT_THAT(Seen(first), IsColorNear(Seen(second), kExact));

  PropertyBlock block;
  // The block overrides the material's tiles for this renderer: two points that looked alike on
  // large tiles now fall on different parts of the pattern.
  block.SetVector(PropertyIdOf("_UVScale"), {20, 20, 0, 0});
  floor.SetPropertyBlock(0, block);
  EXPECT_THAT(Seen(first), Not(IsColorNear(Seen(second), 0.15f)));
}

TEST_F(WorldDrawing, ShadowsFallAwayFromTheSunOrStraightDownAtLowQuality) {
  Floor();
  // A shadow falls against this direction. From the box at (0, 3, 0) it runs 3 down and 3 to the
  // left, to (-3, 0, 0), which is the point aside.
  Shared<Environment>().towardsSun = {1, 1, 0};
  const Vec3 below{0, 0, 0};
  const Vec3 aside{-3, 0, 0};
  // Measured before the box exists, as the measure of unshaded floor for every check below.
  const float sunny = Seen(aside).r;
  MeshRenderer& box = Box({0, 3, 0});

  EXPECT_LT(Seen(aside).r, sunny - 0.1f);
  EXPECT_NEAR(Seen(below).r, sunny, kExact);

  Shared<Quality>().level = 0;
  EXPECT_NEAR(Seen(aside).r, sunny, kExact);
  EXPECT_LT(Seen(below).r, sunny - 0.1f);

  Shared<Quality>().level = 1;
  // 14 down and 14 to the left of here is again (-3, 0, 0), so the shadow lands on the same point
  // while the box itself is out of the picture.
  box.Object().SetPosition({11, 14, 0});
  EXPECT_LT(Seen(aside).r, sunny - 0.1f) << "what is out of view still casts";
  box.castsShadow = false;
  EXPECT_NEAR(Seen(aside).r, sunny, kExact);
}

TEST_F(WorldDrawing, APointLightBrightensWhatIsNearWhileItIsOn) {
  CreateObject("Prop").Add<MeshRenderer>(ModelBuilder().AddBox(kZero, kOne, kWhite.Shaded(0.6f)).Build());
  const float dim = Seen(kZero).r;
  PointLight& light = CreateObject("Lamp", {0, 0, -2}).Add<PointLight>();
  EXPECT_GT(Seen(kZero).r, dim + 0.1f);
  light.Object().SetActive(false);
  // Equal to the bit, not just near: a lamp that is off must leave no trace.
  EXPECT_EQ(Seen(kZero).r, dim);
}

TEST_F(WorldDrawing, BlendsTranslucentThingsFromFarToNearAndFogsTheDistance) {
  // Made from near to far, so drawing in the order of making would give the wrong mix. From far to
  // near, blue (0, 0, 1) becomes (0, 0.5, 0.5) under the green and (0.5, 0.25, 0.25) under the
  // red.
  Box({0, 0, -2}).SetMaterial(MakeMaterial({.color = kRed.WithAlpha(0.5f)}));
  Box({0, 0, 0}).SetMaterial(MakeMaterial({.color = kGreen.WithAlpha(0.5f)}));
  Box({0, 0, 2}, kBlue);
  EXPECT_THAT(Seen(kZero), IsColorNear(Color(0.5f, 0.25f, 0.25f), kExact));

  // About 321 from the camera and far enough aside that the line to it misses the three boxes. At
  // the camera's own height the sky behind has the horizon's colour, which the fog must match.
  const Vec3 far{100, 0, 295};
  Box(far, kRed, {30, 30, 1});
  EXPECT_THAT(Seen(far), IsColorNear(Environment{}.horizon, kExact));
}

TEST_F(WorldDrawing, JointedBlocksFollowTheirBones) {
  SceneObject& figure = CreateObject("Figure", {1, 0, 0});
  SceneObject& shoulder = figure.AddChild("shoulder", {0, 2, 0});
  // Blocks are placed from the figure, not from their bone: the red one starts at (1, -1, 0), 3
  // below the joint at (1, 2, 0). A block whose bone is not found moves with the figure itself.
  figure.Add<JointedRenderer>(ModelBuilder()
                                  .Add(Block{.at = kDown, .color = kRed, .glow = 1, .bone = "shoulder"})
                                  .Add(Block{.at = kUp, .color = kGreen, .glow = 1, .bone = "missing"})
                                  .Build());
  EXPECT_THAT(Seen({1, -1, 0}), IsColorNear(kRed, kExact));

  // A quarter turn about the joint swings the offset (0, -3, 0) to (3, 0, 0), so the red block
  // ends at (4, 2, 0).
  shoulder.SetLocalRotation(RotationAbout(kForward, 90));
  EXPECT_THAT(Seen({4, 2, 0}), IsColorNear(kRed, kExact));
  EXPECT_THAT(Seen({1, 1, 0}), IsColorNear(kGreen, kExact));
}

TEST_F(WorldDrawing, AFrameShowsTheSceneAsItStoodWhenItWasHandedOverWhileTheGameGoesOn) {
  MeshRenderer& box = Box({0, 0, 0}, kRed);
  // Taken while the box is still there, as the box moves before the picture is looked at.
  const Vec2 middle = camera.WorldToScreen({0, 0, 0}).value();
  screen.DrawAhead();
  // Moved after the frame was handed over, so the first picture must still show the box and only
  // the next one its absence.
  box.Object().SetPosition({0, 50, 0});
  EXPECT_THAT(screen.Shown().At(middle), IsColorNear(kRed, kExact));
  screen.DrawAhead();
  EXPECT_THAT(screen.Shown().At(middle), Not(IsColorNear(kRed, kExact)));

  // The builder keeps the frame before while it builds the next.
  FrameBuilder builder;
  box.Object().SetPosition({-1, 0, 0});
  const Frame& first = builder.Build();
  box.Object().SetPosition({1, 0, 0});
  const Frame& second = builder.Build();
  ASSERT_NE(&first, &second);
  // The matrix is held by rows, so the last number of row 0 is the x position. The first frame
  // must still say -1 after the second was built.
  EXPECT_EQ(first.instances.at(0).toWorld[0].w, -1);
  EXPECT_EQ(second.instances.at(0).toWorld[0].w, 1);
}

TEST_F(WorldDrawing, ShowsLinesAndSignsInOrderAndFadesSignsWithDistance) {
  LineRenderer& line = CreateObject("Line").Add<LineRenderer>();
  // The middle of these two ends is (0, -3, 2), the point looked at below.
  line.points = {{-6, -3, 0}, {6, -3, 4}};
  line.color = kBlue;
  EXPECT_THAT(Seen({0, -3, 2}), IsColorNear(kBlue, kExact));

  SceneObject& tag = CreateObject("Tag");
  // Text and plate lie in one plane, so depth cannot decide between them. The text is made first
  // and must still show on top of the plate.
  WorldText& text = tag.AddChild("Text", {1, 0, 0}).Add<WorldText>("I", TextStyle{.size = 3, .color = kRed});
  WorldPicture& plate = tag.Add<WorldPicture>(Vec2{4});
  plate.plate = BoxStyle{.color = kGreen};
  EXPECT_THAT(Seen({1, 0, 0}), IsColorNear(kRed, kExact));

  // The text is just over 10 from the camera, so it has faded out entirely; the plate has no such
  // distance set and shows through.
  text.fadeDistance = 10;
  EXPECT_THAT(Seen({1, 0, 0}), IsColorNear(kGreen, kExact));
}

TEST_F(WorldDrawing, APlateInFrontHidesTheTextBehindIt) {
  CreateObject("Far", {0, 0, 2}).Add<WorldText>("I", TextStyle{.size = 3, .color = kRed});
  WorldPicture& near = CreateObject("Near").Add<WorldPicture>(Vec2{4});
  near.plate = BoxStyle{.color = kGreen};
  EXPECT_THAT(Seen({0, 0, 0}), IsColorNear(kGreen, kExact));

  // The plate is 4 wide, so at x = 4 it covers 2 to 6 and frees the text at x = 0.
  near.Object().SetPosition({4, 0, 0});
  EXPECT_THAT(Seen({0, 0, 2}), IsColorNear(kRed, kExact));
  EXPECT_THAT(Seen({4, 0, 0}), IsColorNear(kGreen, kExact));
}

TEST_F(WorldDrawing, ASignGivesWayToTheCamerasSubject) {
  camera.subject = CreateObject("Player", {0, -1, 0});
  // Each hidden case has one cause. The sign near the camera is about 6.4 from the subject, within
  // the range of 8, so only its closeness to the camera, about 4.5, hides it. The last is about
  // 9.1 from the subject and so out of range.
  const struct {
    const char* where;
    Vec3 at;
    bool shown;
  } cases[] = {{"before the player", {0, 0, -1}, false},
               {"beside the player", {2, 0, -1}, true},
               {"behind the player", {0, 0, 2}, true},
               {"near the camera", {2, 0, -6}, false},
               {"out of range", {0, 0, 9}, false}};
  WorldPicture& sign = CreateObject("Sign").Add<WorldPicture>();
  sign.plate = BoxStyle{.color = kRed};
  sign.givesWay = true;
  sign.subjectRange = 8;
  for (const auto& [where, at, shown] : cases) {
    sign.Object().SetPosition(at);
    EXPECT_EQ(testing::Value(Seen(at), IsColorNear(kRed, kExact)), shown) << where;
  }
}

TEST_F(WorldDrawing, WaterMovesWithGameTime) {
  CreateObject("Wave", {0, -4, 10}).Add<MeshRenderer>(LoadModel("wave")).Object().SetRotation(YawRotation(180));
  const host::Image before = screen.Capture();
  // No game time passes between these captures, so they match to the pixel. That makes the
  // difference after Run the work of time alone.
  EXPECT_TRUE(screen.Capture().pixels == before.pixels);
  Run(0.3f);
  EXPECT_FALSE(screen.Capture().pixels == before.pixels);
}

TEST_F(WorldDrawing, AWaveIsSeenFromInsideToo) {
  const Color clear = Seen(kZero);
  CreateObject("Wave", {0, -2, -6})
      .Add<MeshRenderer>(LoadModel("wave"))
      .SetMaterial(MakeMaterial({.shader = Shader::Water, .color = kBlue.WithAlpha(0.9f)}));
  // From inside, the wave's faces turn their backs to the camera; leaving them out would show the
  // same colour as without the wave.
  EXPECT_THAT(Seen(kZero), Not(IsColorNear(clear, 0.2f)));
}

TEST_F(WorldDrawing, SkipsWhatIsHiddenOutOfViewOrTooFar) {
  screen.Draw();
  const int empty = screen.counts.drawCalls;
  // Five boxes, each with its own reason to be skipped: disabled, inactive, destroyed, behind the
  // camera, and 30 away with a draw distance of 25. Shadow calls count too, so none of them may
  // cast one either.
  Box(kZero).SetEnabled(false);
  Box(kZero).Object().SetActive(false);
  Box(kZero).Object().Destroy();
  Box({0, 0, -100});
  Box({0, 0, 20}).drawDistance = 25;
  Step();

  screen.Draw();
  EXPECT_EQ(screen.counts.drawCalls, empty);
}

TEST_F(WorldDrawing, APieceOfALargerWholeComesIntoReachWithTheWholeAndLeavesTheSkyBehindOut) {
  screen.Draw();
  const host::DrawCounts empty = screen.counts;
  // Three indices make a triangle, so the count must lie strictly between that of slot 0 alone and
  // that of the whole sky.
  const Mesh sky = BuildSky(Environment{});
  EXPECT_LT(empty.triangles, sky.indices.size() / 3) << "the clouds behind the camera are left out";
  EXPECT_GT(empty.triangles, sky.slots[0].indexCount / 3) << "the clouds ahead are drawn";

  MeshRenderer& far = Box({0, 0, 20});
  far.drawDistance = 25;
  // The box itself is 30 away and would be skipped at 25. The whole it belongs to begins at z = 0,
  // 10 from the camera, and that distance counts instead.
  far.reach = Bounds{{-1, -1, 0}, {1, 1, 20}};
  Step();
  screen.Draw();
  EXPECT_GT(screen.counts.drawCalls, empty.drawCalls);
}

TEST_F(WorldDrawing, DrawsTwoThousandBoxesAndAHundredTagsInAFewCalls) {
  const SharedModel box = ModelBuilder().Add(Block{}).Build();
  for (int i = 0; i < 2000; ++i) {
    // Whole-number division lays out a block of 20 by 10 by 10: x from -10 to 9, y from -5 to 4, z
    // from 10 to 19.
    SceneObject& object = CreateObject("Box", {i % 20 - 10, i / 20 % 10 - 5, 10 + i / 200});
    // Gives every box a colour of its own, so equal materials cannot explain the few calls. The
    // largest, 1999 * 8191, still fits in 24 bits.
    object.Add<MeshRenderer>(box).SetMaterial(MakeMaterial({.color = Color::FromHex(i * 8191)}));
    if (i < 100) object.Add<WorldText>(fmt::format("Tag {}", i));
  }

  screen.Draw();
  // The lower bound, 4800, shows that the calls are few because things share them, not because
  // things were left out.
  EXPECT_GE(screen.counts.triangles, 2000u * 2 + 100 * 8) << "at least the face of each box towards the camera";
  EXPECT_LE(screen.counts.drawCalls, 20);
}

TEST_F(WorldDrawing, SmallModelsOfManyKindsShareADrawCallAndEachStaysInItsPlace) {
  screen.Draw();
  const int empty = screen.counts.drawCalls;
  const Color colors[] = {kRed, kGreen, kBlue, kWhite};
  for (int i = 0; i < 12; ++i) {
    const BlockShape shape = i % 2 == 0 ? BlockShape::Box : BlockShape::Sphere;
    // The size grows by 0.01 each time, so all twelve models differ and none can be drawn as a
    // copy of another.
    const SharedModel model =
        ModelBuilder()
            .Add(Block{.shape = shape, .size = Vec3(0.8f + 0.01f * i), .color = colors[i % 4], .glow = 1})
            .Build();
    CreateObject("Kind", {i % 4 * 2.0f - 3, i / 4 * 2.0f - 2, 0}).Add<MeshRenderer>(model);
  }

  const host::Image picture = screen.Capture();
  EXPECT_LE(screen.counts.drawCalls, empty + 2) << "one for the pictures and one for the shadows";
  for (int i = 0; i < 12; ++i) {
    // 0.3 in front of the centre is still inside the smallest shape, which reaches 0.4, so the
    // line to this point must hit the shape.
    const Vec3 centre{i % 4 * 2.0f - 3, i / 4 * 2.0f - 2, -0.3f};
    EXPECT_THAT(picture.At(camera.WorldToScreen(centre).value()), IsColorNear(colors[i % 4], kExact)) << i;
  }
  EXPECT_THAT(picture.At(camera.WorldToScreen({0, 0, 0}).value()), IsColorNear(Environment{}.horizon, kExact))
      << "nothing between them";
}

TEST_F(WorldDrawing, HandsOverOnlyTheFacesTurnedTowardsTheCameraOrTheSun) {
  screen.Draw();
  const size_t empty = screen.counts.triangles;
  MeshRenderer& box = Box(kZero, kRed);
  // Keeps the shadow map's triangles out of the counts, which are to show only what the camera's
  // side costs.
  box.castsShadow = false;
  const auto triangles = [&] {
    screen.Draw();
    return screen.counts.triangles - empty;
  };

  struct Case {
    const char* what;
    Quat turn;
    Vec3 scale;
    size_t triangles;
  };
  // Each face is two triangles. The mirror reverses their turn, so those that count as facing the
  // camera are the two far sides, the top and the bottom: four faces, 8 triangles.
  const Case cases[] = {
      {"face on", Quat{1, 0, 0, 0}, kOne, 2},
      {"turned to show two sides", RotationAbout(kUp, 45), kOne, 4},
      {"seen from a corner", EulerRotation({30, 45, 0}), kOne, 6},
      {"mirrored, which turns its triangles inside out", RotationAbout(kUp, 45), {-1, 1, 1}, 8},
  };
  for (const Case& c : cases) {
    box.Object().SetRotation(c.turn);
    box.Object().SetLocalScale(c.scale);
    EXPECT_EQ(triangles(), c.triangles) << c.what;
    EXPECT_THAT(Seen(kZero), IsColorNear(kRed, kExact)) << c.what;
  }

  box.Object().SetRotation(Quat{1, 0, 0, 0});
  box.Object().SetLocalScale({1, 1, 0});
  EXPECT_THAT(Seen(kZero), Not(IsColorNear(Environment{}.horizon, kExact)))
      << "squashed flat, it has no back to leave out";

  box.Object().SetLocalScale(kOne);
  // The driver has to draw the map here, as casters drawn on the CPU do not enter its counts. Only
  // castsShadow changes between the two paintings, so the difference is the shadow's cost.
  const size_t unshaded = PaintedWith(host::ShadowDrawing::ByDriver).second.triangles;
  box.castsShadow = true;
  EXPECT_EQ(PaintedWith(host::ShadowDrawing::ByDriver).second.triangles, unshaded + 6)
      << "three faces turned towards the sun cast the shadow";
}

TEST_F(WorldDrawing, AShadowMapDrawnOnTheCpuShadesAsTheDriversDoes) {
  Floor();
  Shared<Environment>().towardsSun = {0.5f, 0.9f, -0.6f};
  // Holds mesh and jointed renderers alike, so that all their shadows can be switched off together
  // further down. The floor is not among them.
  std::vector<ModelRenderer*> casters;
  const auto add = [&](const char* name, Vec3 at, Vec3 turn, Vec3 scale, BlockShape shape) {
    SceneObject& object = CreateObject(name, at);
    object.SetRotation(EulerRotation(turn));
    object.SetLocalScale(scale);
    casters.push_back(&object.Add<MeshRenderer>(ModelBuilder().Add(Block{.shape = shape, .color = kRed}).Build()));
  };
  // Turned and round shapes over each other and over the floor, a mirrored one, and a figure on bones.
  add("Box", {-3, 1, 0}, {20, 35, 10}, Vec3{1.5f}, BlockShape::Box);
  // Hangs above the box, so that shapes shade each other as well as the floor.
  add("Over", {-2.5f, 3, 0.5f}, {0, 10, 40}, {2, 0.3f, 1}, BlockShape::Box);
  add("Ball", {0, 1.2f, 1}, {0, 0, 0}, Vec3{1.8f}, BlockShape::Sphere);
  add("Post", {2, 1.5f, -1}, {15, 0, 0}, {0.6f, 3, 0.6f}, BlockShape::Cylinder);
  add("Mirrored", {3.5f, 0.8f, 2}, {0, 30, 0}, {-1, 1.6f, 1}, BlockShape::Wedge);
  SceneObject& figure = CreateObject("Figure", {0, 0, -3});
  figure.AddChild("arm", {0, 2, 0}).SetLocalRotation(RotationAbout(kForward, 60));
  casters.push_back(&figure.Add<JointedRenderer>(ModelBuilder()
                                                     .Add(Block{.at = {0, 1, 0}, .size = {0.5f, 2, 0.5f}})
                                                     .Add(Block{.at = kDown, .size = {0.3f, 2, 0.3f}, .bone = "arm"})
                                                     .Build()));

  const auto [byDriver, driverCounts] = PaintedWith(host::ShadowDrawing::ByDriver);
  const auto [here, hereCounts] = PaintedWith(host::ShadowDrawing::Here);
  // The same scene without these shadows gives the measure for the check that shadows are there at
  // all; without it, two pictures that both lacked them would agree.
  for (ModelRenderer* caster : casters) caster->castsShadow = false;
  const host::Image unshaded = PaintedWith(host::ShadowDrawing::Here).first;

  // Counts pixels that differ at all, however slightly. Both pictures must be of one size, as the
  // index runs over the first.
  const auto differing = [](const host::Image& a, const host::Image& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
    return count;
  };
  ASSERT_GT(differing(byDriver, unshaded), 1000u) << "the shapes cast shadows";
  // Where a texel's centre lies within a rounding of an edge, the driver's sums may put it on the other side.
  EXPECT_LE(differing(byDriver, here), 4u);
  EXPECT_LT(hereCounts.drawCalls, driverCounts.drawCalls) << "the casters are not handed to the driver";
}

TEST_F(WorldDrawing, WhatTheShadowMapAndTheFogCannotReachLooksTheSameDrawnAloneOrWithWhatTheyReach) {
  Shared<Environment>().towardsSun = {0.3f, 0.6f, -1};  // Behind the camera, on the faces that it sees.
  const SharedModel model = ModelBuilder().AddBox(kZero, kOne, kWhite.Shaded(0.6f)).Build();
  const auto box = [&](Vec3 at) -> SceneObject& {
    MeshRenderer& renderer = CreateObject("Box", at).Add<MeshRenderer>(model);
    renderer.castsShadow = false;  // Else the box in the shadow map adds a call of its own.
    return renderer.Object();
  };
  // Inside the map means x and y between -1 and 1 after the sun's projection. The check has no
  // divide by w, so it relies on a parallel projection.
  const auto inShadowMap = [&](Vec3 point) {
    const Vec4 place = *ViewThrough(camera).sunProjection * Vec4{point, 1};
    return std::max(std::abs(place.x), std::abs(place.y)) < 1;
  };

  struct Case {
    const char* what;
    Vec3 shown;
    Vec3 partner;  ///< Drawn in the same call, and not where the shown box is.
    float fogStart;
  };
  // Each case tests one limit. With fog from 300, neither box of the first is in it. In the
  // second, the shown box is 20 away and its partner about 108, on either side of 55.
  const Case cases[] = {
      {"beyond the shadow map, beside a box in it", {0, 20, 90}, {3, 0, 10}, 300},
      {"short of the fog, beside a box in it", {0, 0, 10}, {0, 40, 90}, 55},
  };
  for (const Case& c : cases) {
    Shared<Environment>().fogStart = c.fogStart;
    SceneObject& shown = box(c.shown);
    const Color alone = Seen(c.shown);
    // Kept from the capture that Seen just made. An equal count with the partner there shows that
    // both boxes went into one call, without which the equal colours would prove little.
    const size_t calls = screen.counts.drawCalls;
    SceneObject& partner = box(c.partner);
    EXPECT_EQ(Seen(c.shown), alone) << c.what;
    EXPECT_EQ(screen.counts.drawCalls, calls) << c.what;
    EXPECT_NE(inShadowMap(c.shown), inShadowMap(c.partner)) << c.what;
    // Clears the scene, so that the next case is seen alone at first.
    shown.SetActive(false);
    partner.SetActive(false);
  }

  Shared<Environment>().fogStart = 55;
  // Runs from z = 10 to 80 with its top at -3. The two points on it are about 85 and 30 from the
  // camera, on either side of the fog's start at 55.
  Box({0, -3.5f, 45}, kRed, {4, 1, 70});
  EXPECT_THAT(Seen({0, -3, 75}), Not(IsColorNear(Seen({0, -3, 20}), 0.05f)))
      << "a box that reaches into the fog fades where it does";
}

}  // namespace
}  // namespace engine
