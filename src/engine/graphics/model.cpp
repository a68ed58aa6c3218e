/*
 * Collects blocks and sheets in a private model, which building copies out as a shared, finished
 * one. Blocks pass through one private step that normalises them and records their bones, while
 * blocks and sheets alike grow the bounds and the slot list. Slots may stay without a material
 * until the build fills the gaps.
 */
#include "engine/graphics/model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

/// Keeps a flat block's normals defined.
constexpr float kThinnest = 0.001f;

// Reflects a block in the plane x = 0: a turn about x survives reflection, while turns about y and
// z change sign. A block of bone "ArmL" at x = 0.3 gets a twin of bone "ArmR" at x = -0.3.
Block Twin(Block block) {
  block.at.x = -block.at.x;
  block.turn *= Vec3{1, -1, -1};
  if (block.bone.ends_with('L')) {
    block.bone.back() = 'R';
  } else if (block.bone.ends_with('R')) {
    block.bone.back() = 'L';
  }
  return block;
}

}  // namespace

ModelBuilder& ModelBuilder::Add(const Block& block) {
  Append(block);
  if (block.mirror) Append(Twin(block));
  return *this;
}

ModelBuilder& ModelBuilder::Add(const Sheet& sheet) {
  if (sheet.profile.size() < 2 || sheet.columns < 1)
    throw std::invalid_argument("a sheet needs two points and a column");
  Include(BoundsOf(sheet), sheet.slot);
  model_.sheets_.push_back(sheet);
  return *this;
}

ModelBuilder& ModelBuilder::AddBox(const Vec3& at, const Vec3& size, const Color& color, int slot) {
  return Add(Block{.at = at, .size = size, .color = color, .slot = slot});
}

// Takes only the blocks: the other model's sheets and materials stay behind, so its slot numbers
// then refer to this model's materials.
ModelBuilder& ModelBuilder::AddModel(const Model& model, const Vec3& at, float yawDegrees, float scale) {
  for (Block block : model.Blocks()) {
    block.at = at + YawRotation(yawDegrees) * block.at * scale;
    block.size *= scale;
    block.turn.y += yawDegrees;
    Append(std::move(block));
  }
  return *this;
}

ModelBuilder& ModelBuilder::SetMaterial(int slot, SharedMaterial material) {
  EnsureSlot(slot);
  model_.materials_[slot] = std::move(material);
  return *this;
}

SharedModel ModelBuilder::Build(std::string name) const {
  if (model_.bones_.size() > Model::kMaxBones) throw std::invalid_argument("a model has too many bones");
  // Works on a copy, so the builder can be added to and built again.
  auto model = std::make_shared<Model>(model_);
  model->name_ = std::move(name);
  if (model->materials_.empty()) model->materials_.emplace_back();
  for (SharedMaterial& material : model->materials_) {
    if (!material) material = MakeMaterial({.name = "Plain"});
  }
  return model;
}

std::vector<SharedModel> ModelBuilder::BuildInSquares(float side, const std::string& name) const {
  std::map<std::pair<int, int>, ModelBuilder> squares;
  for (const Block& block : model_.blocks_) {
    // Rounds down, since a plain cast would join the squares on both sides of zero: with a side of
    // 10, x = -3 falls in square -1 and x = 3 in square 0.
    const auto square =
        std::pair(static_cast<int>(std::floor(block.at.x / side)), static_cast<int>(std::floor(block.at.z / side)));
    auto [found, added] = squares.try_emplace(square);
    if (added) found->second.model_.materials_ = model_.materials_;
    found->second.Append(block);
  }
  std::vector<SharedModel> pieces;
  for (const auto& entry : squares) pieces.push_back(entry.second.Build(name));
  return pieces;
}

void ModelBuilder::Append(Block block) {
  block.mirror = false;
  block.size = glm::max(glm::abs(block.size), kThinnest);
  // Comes before the push, because it tells the first piece by the lists being empty. A bad slot
  // also throws here, before anything has changed.
  Include(BoundsOf(block), block.slot);
  if (!block.bone.empty() && std::ranges::count(model_.bones_, block.bone) == 0) model_.bones_.push_back(block.bone);
  model_.blocks_.push_back(std::move(block));
}

void ModelBuilder::Include(const Bounds& bounds, int slot) {
  EnsureSlot(slot);
  const bool first = model_.blocks_.empty() && model_.sheets_.empty();
  model_.bounds_ = first ? bounds : model_.bounds_.Merged(bounds);
}

void ModelBuilder::EnsureSlot(int slot) {
  if (slot < 0 || slot >= Model::kMaxSlots) throw std::invalid_argument("there is no such material slot");
  if (slot >= std::ssize(model_.materials_)) model_.materials_.resize(slot + 1);
}

}  // namespace engine
