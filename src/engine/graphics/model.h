#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/block.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// Blocks that are drawn as one mesh. A model is shared and never changes; `ModelBuilder` and `LoadModel` give one.
class Model {
 public:
  static constexpr size_t kMaxBones = 23;
  static constexpr int kMaxSlots = 16;

  const std::string& Name() const { return name_; }
  const std::vector<Block>& Blocks() const { return blocks_; }
  const std::vector<Sheet>& Sheets() const { return sheets_; }
  /// One for each slot, and at least one: what a renderer starts with.
  const std::vector<SharedMaterial>& Materials() const { return materials_; }
  const std::vector<std::string>& Bones() const { return bones_; }
  const Bounds& LocalBounds() const { return bounds_; }

 private:
  friend class ModelBuilder;

  std::string name_;
  std::vector<Block> blocks_;
  std::vector<Sheet> sheets_;
  std::vector<SharedMaterial> materials_;
  std::vector<std::string> bones_;
  Bounds bounds_;
};

using SharedModel = std::shared_ptr<const Model>;

/// Puts a model together in code. A model is drawn or skipped as a whole, so build a long map in stretches or squares.
class ModelBuilder {
 public:
  ModelBuilder& Add(const Block& block);
  ModelBuilder& Add(const Sheet& sheet);
  ModelBuilder& AddBox(const Vec3& at, const Vec3& size, const Color& color, int slot = 0);
  /// Stamps the blocks of another model into this one, with their slots: a prop that costs no draw call of its own.
  ModelBuilder& AddModel(const Model& model, const Vec3& at, float yawDegrees = 0, float scale = 1);
  /// Slots that get no material are plain white and lit.
  ModelBuilder& SetMaterial(int slot, SharedMaterial material);

  /// Throws if the blocks name more than `Model::kMaxBones` bones.
  SharedModel Build(std::string name = {}) const;
  /// Builds the blocks in pieces, one for each square of a grid on the x-z plane that holds the centre of one, so that
  /// a frame can skip the pieces out of view. Each keeps the blocks' order and all the materials. Sheets are left out.
  std::vector<SharedModel> BuildInSquares(float side, const std::string& name = {}) const;

 private:
  void Append(Block block);
  void Include(const Bounds& bounds, int slot);
  void EnsureSlot(int slot);

  Model model_;
};

}  // namespace engine
