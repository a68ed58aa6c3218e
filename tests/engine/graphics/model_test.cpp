/*
 * Builds models from blocks or JSON and judges them by the resulting blocks, bounds or mesh. The
 * mesh tests rely on two measures: the triangle count shows which faces were left out, and the
 * signed volume shows that the rest is closed and faces outwards. The other tests follow repeated,
 * mirrored, stamped and divided blocks, with their bones and material slots, into the finished
 * model, and check what bad data is told.
 */
#include "engine/graphics/meshing.h"
#include "engine/graphics/model_library.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::IsNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Parses strictly, so a mistake in the JSON itself throws before the model reader sees it.
SharedModel Read(std::string_view json) { return ReadModel(JsonNode::Parse(json, "model")); }

/// Comes out right only for a closed mesh whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
  // Adds up the signed volumes of the tetrahedra between the origin and each triangle. In a closed
  // mesh the parts outside cancel out, so it does not matter where the block lies; a triangle
  // turned inwards counts with the wrong sign.
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Model, EveryShapeIsClosedAndFacesOutwards) {
  const struct {
    BlockShape shape;
    float shareOfBox;
  } cases[] = {{BlockShape::Box, 1},
               {BlockShape::Wedge, 0.5f},
               {BlockShape::Sphere, kPi / 6},
               {BlockShape::Cylinder, kPi / 4},
               {BlockShape::Cone, kPi / 12}};
  for (const auto& [shape, shareOfBox] : cases) {
    // Placed off the origin, stretched and turned, none of which may change the share of the box
    // that is filled.
    const Block block{.shape = shape, .at = {3, 1, -2}, .size = {4, 1, 2}, .turn = {20, 50, 70}};
    // The box holds 4 * 1 * 2 = 8. Round shapes are made of flat sides and fall short of the ideal
    // share, hence the wide tolerance.
    EXPECT_NEAR(VolumeOf(BuildMesh(*ModelBuilder().Add(block).Build())) / 8, shareOfBox, 0.035f);
  }
}

TEST(Model, LeavesOutFacesThatOnlyTheInsideOfABlockCouldShow) {
  const Block cube{.size = Vec3{1}};
  // Takes the block by value, so the shared ones stay as they are.
  const auto at = [](Block block, Vec3 place, std::string bone = {}) {
    block.at = place;
    block.bone = std::move(bone);
    return block;
  };
  const Block turned{.size = Vec3{3}, .turn = {0, 45, 0}};
  const Block ball{.shape = BlockShape::Sphere, .at = {0.3f, 0, 0}, .size = Vec3{0.8f}};
  // Drawn with 12 sides, in 144 and 44 triangles; the small ones with 8 sides, in 64 and 28.
  const Block pea{.shape = BlockShape::Sphere, .size = Vec3{0.6f}};
  const Block globe{.shape = BlockShape::Sphere, .size = Vec3{2}};
  // With 12 sides, the drum has 24 triangles around and 10 on each end, 44 in all. Its
  // cross-section is a twelve-sided polygon of area 3, so at height 2 it holds 6 rather than 2 *
  // pi.
  const Block drum{.shape = BlockShape::Cylinder, .size = Vec3{2}};
  const Block can{.shape = BlockShape::Cylinder, .size = Vec3{0.5f}};
  const Block tipped{.shape = BlockShape::Cylinder, .at = {0.3f, -0.5f, 0}, .size = Vec3{0.5f}, .turn = {0, 0, 90}};
  const Block ramp{.shape = BlockShape::Wedge, .size = Vec3{2}};
  // A hidden face goes whether its block comes before or after the one that covers it. Two cubes
  // side by side lose the touching faces, 24 - 4 = 20 triangles. The ball half inside the drum
  // loses 24 of its 64. The cube flush with the top of a larger box keeps only the 2 triangles of
  // its top, 12 + 2 = 14. Blocks on different bones keep everything, as they can move apart, and
  // so do translucent ones, as the inside can be seen.
  const struct {
    std::string_view name;
    std::vector<Block> blocks;
    bool translucent;
    size_t triangles;
    float volume;  ///< Of what is left, which stays closed; 0 for an open mesh.
  } cases[] = {
      {"side by side", {cube, at(cube, {1, 0, 0})}, false, 20, 2},
      {"one inside a turned box", {turned, at(cube, {0.4f, 0.5f, 0})}, false, 12, 27},
      {"a ball inside", {ball, at(turned, {})}, false, 12, 27},
      {"a ball inside a ball", {at(pea, {0, 0.4f, 0}), globe}, false, 144, 0},
      {"a tipped can inside a drum", {tipped, drum}, false, 44, 6},
      {"a can inside a ball", {globe, can}, false, 144, 0},
      {"a box inside a wedge, under its slope", {Block{.at = {0, -0.6f, 0.6f}, .size = Vec3{0.6f}}, ramp}, false, 8, 4},
      {"a ball half inside a drum keeps its top", {at(pea, {0, 1, 0}), drum}, false, 40 + 44, 0},
      {"round blocks end to end, which keep the faces where they meet",
       {at(can, {0, 0.25f, 0}), at(can, {0, -0.25f, 0})},
       false,
       56,
       0},
      {"a ball seen through", {at(pea, {0, 0.4f, 0}), globe}, true, 64 + 144, 0},
      {"flush with the outside, which still shows", {at(cube, {0, 0.5f, 0}), Block{.size = Vec3{2}}}, false, 14, 0},
      {"on bones of their own", {at(cube, {}, "a"), at(cube, {1, 0, 0}, "b")}, false, 24, 2},
      {"seen through", {cube, at(cube, {1, 0, 0})}, true, 24, 2},
  };
  for (const auto& [name, blocks, translucent, triangles, volume] : cases) {
    ModelBuilder builder;
    for (const Block& block : blocks) builder.Add(block);
    // The blocks name no slot and so use slot 0; a half-transparent material there makes all of
    // them see-through.
    if (translucent) builder.SetMaterial(0, MakeMaterial({.color = kWhite.WithAlpha(0.5f)}));
    const Mesh mesh = BuildMesh(*builder.Build());
    EXPECT_EQ(mesh.indices.size(), 3 * triangles) << name;
    // A volume of 0 in the table means that it is not checked.
    if (volume > 0) {
      EXPECT_NEAR(VolumeOf(mesh), volume, 1e-3f) << name;
    }
  }
}

TEST(Model, RepeatsBlocksInRowsAndRings) {
  const SharedModel row = Read(R"([{"box": 1, "row": 3, "step": [2, 0, 0], "color": ["#000000", "#ffffff"]}])");
  ASSERT_EQ(row->Blocks().size(), 3u);
  // Copies stand at 0, 2 and 4. The two colors take turns, so the third copy is black again.
  EXPECT_THAT(row->Blocks()[2].at, IsNear(Vec3{4, 0, 0}, 1e-4f));
  EXPECT_EQ(row->Blocks()[1].color, kWhite);
  EXPECT_EQ(row->Blocks()[2].color, kBlack);

  const SharedModel ring = Read(R"([{"box": [1, 1, 4], "at": [0, 0, 3], "ring": 4}])");
  // The box reaches from z = 1 to z = 5. Four copies, a quarter turn apart, therefore span -5 to 5
  // on both axes; copies that were moved but not turned would give other bounds.
  EXPECT_THAT(ring->LocalBounds().Size(), IsNear(Vec3{10, 1, 10}, 1e-4f)) << "each copy points outwards";
}

TEST(Model, MirrorsABlockOntoTheBoneOfTheOtherSide) {
  const SharedModel model =
      Read(R"([{"wedge": [1, 2, 3], "at": [2, 1, 0], "turn": [10, 20, 30], "mirror": true, "bone": "handR"}])");

  EXPECT_THAT(model->Bones(), testing::ElementsAre("handR", "handL"));
  const Mesh mesh = BuildMesh(*model);
  // Half the diagonal of the wedge is about 1.87 and its centre lies at x = 2, so however it is
  // turned it stays on its own side, and the sign of x tells the block from its mirror image.
  for (const MeshVertex& vertex : mesh.vertices) {
    // A vertex stores one more than the bone's place in the list, so 1 is handR and 2 is handL.
    EXPECT_EQ(vertex.bone, vertex.position.x > 0 ? 1 : 2);
    EXPECT_THAT(mesh.vertices, testing::Contains(testing::Field(&MeshVertex::position,
                                                                IsNear(vertex.position * Vec3(-1, 1, 1), 1e-4f))));
  }
}

TEST(Model, StampsAnotherModelTurnedAndScaledWithItsSlots) {
  const SharedModel arm = Read(R"([{"box": [1, 1, 4], "at": [0, 0, 2], "slot": 1}])");
  const SharedModel model = ModelBuilder().AddModel(*arm, {10, 0, 0}, 90, 2).Build();

  // The arm spans z from 0 to 4. Doubled and turned by 90 degrees it points along x for 8 units
  // from x = 10, and its half width grows from 0.5 to 1.
  EXPECT_THAT(model->LocalBounds().min, IsNear(Vec3(10, -1, -1), 1e-4f));
  EXPECT_THAT(model->LocalBounds().max, IsNear(Vec3(18, 1, 1), 1e-4f));
  ASSERT_EQ(model->Materials().size(), 2u);
  // Slot 0 exists but stays empty; all 12 triangles of the box, 36 indices, keep slot 1.
  EXPECT_EQ(BuildMesh(*model).slots[0].indexCount, 0u);
  EXPECT_EQ(BuildMesh(*model).slots[1].indexCount, 36u);
}

TEST(Model, BuildsInSquaresThatKeepTheOrderOfTheBlocksAndTheMaterials) {
  ModelBuilder builder;
  builder.SetMaterial(1, MakeMaterial({.name = "Stone"}));
  // In squares of 32, x = -3 falls into the one below zero, 1 and 2 share the next and 40 lies in
  // the third. Rounding towards zero would wrongly put -3 with 1 and 2.
  for (const float x : {1.0f, 40.0f, 2.0f, -3.0f}) builder.AddBox({x, 0, 5}, kOne, kWhite, 1);
  const std::vector<SharedModel> pieces = builder.BuildInSquares(32);

  ASSERT_EQ(pieces.size(), 3u);
  const auto xs = [](const Model& model) {
    std::vector<float> found;
    for (const Block& block : model.Blocks()) found.push_back(block.at.x);
    return found;
  };
  // The pieces come in order of their squares; within a piece the blocks keep the order in which
  // they were added.
  EXPECT_THAT(xs(*pieces[0]), testing::ElementsAre(-3));
  EXPECT_THAT(xs(*pieces[1]), testing::ElementsAre(1, 2));
  EXPECT_THAT(xs(*pieces[2]), testing::ElementsAre(40));
  for (const SharedModel& piece : pieces) {
    // Every piece carries the full list of materials, since its blocks still refer to them by slot
    // number.
    ASSERT_EQ(piece->Materials().size(), 2u);
    EXPECT_EQ(piece->Materials()[1]->name, "Stone");
  }
  // Pieces keep the coordinates of the whole: the box at x = 2 ends at 2.5.
  EXPECT_THAT(pieces[1]->LocalBounds().max, IsNear(Vec3(2.5f, 0.5f, 5.5f), 1e-4f));
}

TEST(Model, SaysWhatIsWrongWithItsData) {
  const support::TestEngine engine;
  const struct {
    const char *json, *complaint;
  } cases[] = {{R"([{"ball": 1}])", "a box, a wedge"},
               {R"([{"box": 1, "color": "red"}])", "color"},
               {R"([{"box": 1, "slot": 99}])", "slot"},
               {R"({"sheets": [{"width": 1, "columns": 1, "profile": []}]})", "two points"},
               {R"({"materials": [{"shader": "Fur"}]})", "shader"}};
  // The matcher calls what it is given and inspects the exception, so the read is wrapped in a
  // function.
  for (const auto& bad : cases)
    EXPECT_THAT([&] { Read(bad.json); }, ThrowsMessage<DataError>(HasSubstr(bad.complaint)));
  EXPECT_THAT([] { LoadModel("nobody"); }, ThrowsMessage<DataError>(HasSubstr("nobody")));
}

}  // namespace
}  // namespace engine
