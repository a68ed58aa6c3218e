/*
 * Turns JSON into models and materials. Each piece of a model is repeated as asked and handed to a
 * builder, whose complaints are reported against the JSON node. Named models are read together on
 * first use into one map, where a model can be made of those read before it. A model read on its
 * own looks up the names it mentions in that finished map.
 */
#include "engine/graphics/model_library.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

// The index of a name is cast to `BlockShape`, so the order must match that enum. It also decides
// which key counts if a block has two of them.
constexpr std::string_view kShapeNames[] = {"box", "wedge", "sphere", "cylinder", "cone"};
constexpr int kMaxColumns = 256;
constexpr int kMaxCopies = 256;

int ReadSlot(const JsonNode& node) { return node ? static_cast<int>(node.IntegerIn(0, Model::kMaxSlots - 1)) : 0; }

/// Copies take the colours of a list in turn.
Color ReadColor(const JsonNode& node, size_t copy) {
  if (!node.IsArray()) return node.Or(kWhite);
  const auto colors = node.AsList<Color>();
  if (colors.empty()) node.Fail("a colour or a list of colours");
  // With three colours, copy 4 takes the one at index 1.
  return colors[copy % colors.size()];
}

Block ReadBlock(const JsonNode& node, size_t copy) {
  const auto* shape = std::ranges::find_if(kShapeNames, [&](std::string_view name) { return bool(node[name]); });
  if (shape == std::end(kShapeNames)) node.Fail("a box, a wedge, a sphere, a cylinder or a cone");
  const JsonNode size = node[*shape];
  // A single number as the size holds for all three axes, while a list gives each its own.
  return {.shape = static_cast<BlockShape>(shape - kShapeNames),
          .at = node["at"].Or(kZero),
          .size = size.IsNumber() ? Vec3{size.Positive()} : size.As<Vec3>(),
          .turn = node["turn"].Or(kZero),
          .color = ReadColor(node["color"], copy),
          .slot = ReadSlot(node["slot"]),
          .glow = node["glow"] ? node["glow"].NumberIn(0, 1) : 0,
          .mirror = node["mirror"].Or(false),
          .solid = node["solid"].Or(false),
          .bone = node["bone"].Or("")};
}

Sheet ReadSheet(const JsonNode& node) {
  Sheet sheet{.at = node["at"].Or(kZero),
              .width = node["width"].Positive(),
              .columns = static_cast<int>(node["columns"].IntegerIn(1, kMaxColumns)),
              .slot = ReadSlot(node["slot"])};
  // The limits on columns and points match what `ModelBuilder::Add` demands, so a bad sheet is
  // reported at its own node.
  for (const JsonNode& point : node["profile"].Items()) {
    sheet.profile.push_back({point["z"].As<float>(), point["y"].As<float>(), point["color"].Or(kWhite),
                             point["foam"].Or(0.0f), point["sway"].Or(0.0f)});
  }
  if (sheet.profile.size() < 2) node["profile"].Fail("at least two points");
  return sheet;
}

/// Gives the model that a "model" entry names.
using FindModel = std::function<SharedModel(const JsonNode& name)>;

/// A block or another model: once, in a row, or in a ring round the y axis.
void ReadPiece(const JsonNode& node, const FindModel& findModel, ModelBuilder& builder) {
  // A ring wins if both keys are there.
  const JsonNode copies = node["ring"] ? node["ring"] : node["row"];
  const int count = copies ? static_cast<int>(copies.IntegerIn(1, kMaxCopies)) : 1;
  for (int copy = 0; copy < count; ++copy) {
    // Dividing by the count keeps the last copy off the first: a ring of 4 stands at 0, 90, 180
    // and 270 degrees.
    const float round = node["ring"] ? 360.0f * copy / count : 0;
    // The step is added before the turn, so in a ring it shifts each copy further in the ring's
    // own turned frame. In a row there is no turn: with a step of 2 along x, copy 3 stands 6 from
    // the first.
    const Vec3 at = YawRotation(round) * (node["at"].Or(kZero) + node["step"].Or(kZero) * static_cast<float>(copy));
    if (node["model"]) {
      const SharedModel model = findModel(node["model"]);
      const float yaw = node["yaw"].Or(0.0f) + round;
      const float scale = node["scale"] ? node["scale"].Positive() : 1;
      builder.AddModel(*model, at, yaw, scale);
      // Only the place and the yaw are mirrored. The blocks within the second stamp keep their
      // shape and their bones, unlike the twin of a single block.
      if (node["mirror"].Or(false)) builder.AddModel(*model, {-at.x, at.y, at.z}, -yaw, scale);
    } else {
      Block block = ReadBlock(node, copy);
      // Replaces the place that `ReadBlock` took from the node, which knows nothing of the step or
      // the ring.
      block.at = at;
      block.turn.y += round;
      builder.Add(block);
    }
  }
}

SharedModel ReadModel(const JsonNode& node, const std::string& name, const FindModel& findModel) {
  try {
    ModelBuilder builder;
    for (const JsonNode& piece : node.IsArray() ? node.Items() : node["blocks"].OptionalItems()) {
      ReadPiece(piece, findModel, builder);
    }
    if (node.IsArray()) return builder.Build(name);
    for (const JsonNode& sheet : node["sheets"].OptionalItems()) builder.Add(ReadSheet(sheet));
    // Materials go to slots in the order they are listed. One too many makes the builder throw,
    // which ends in the message below.
    int slot = 0;
    for (const JsonNode& material : node["materials"].OptionalItems()) {
      builder.SetMaterial(slot++, MakeMaterial(ReadMaterial(material)));
    }
    return builder.Build(name);
  } catch (const std::invalid_argument&) {
    node.Fail(fmt::format("a model of at most {} bones and {} materials", Model::kMaxBones, Model::kMaxSlots));
  }
}

/// Every model of assets/models/, read when the first is asked for.
struct ModelLibrary {
  ModelLibrary() {
    // Searches the map while it is being filled, as `LoadModel` would ask for the library that is
    // still under construction. A model is added only once it is read, so it can't contain itself.
    const FindModel findEarlier = [this](const JsonNode& name) {
      const auto found = models.find(name.As<std::string>());
      if (found == models.end()) name.Fail("the name of an earlier model");
      return found->second;
    };
    for (const JsonNode& file : ReadAssetFolder("models")) {
      for (const auto& [name, node] : file.Members()) {
        if (!models.emplace(name, ReadModel(node, name, findEarlier)).second) node.Fail("the only model of that name");
      }
    }
  }

  // The transparent comparison lets a `string_view` be looked up without making a string.
  std::map<std::string, SharedModel, std::less<>> models;
};

}  // namespace

SharedModel LoadModel(std::string_view name) {
  const auto& models = Shared<ModelLibrary>().models;
  const auto found = models.find(name);
  if (found == models.end()) throw DataError(fmt::format("assets/models: there is no model named \"{}\"", name));
  return found->second;
}

SharedModel ReadModel(const JsonNode& node) {
  return ReadModel(node, "", [](const JsonNode& name) { return LoadModel(name.As<std::string>()); });
}

Material ReadMaterial(const JsonNode& node) {
  // Keys that are absent keep the values of a default material.
  const Material usual;
  const JsonNode shader = node["shader"];
  return {.name = node["name"].Or(""),
          .shader = shader ? shader.AsEnum<Shader>(kShaderNames) : usual.shader,
          .color = node["color"].Or(usual.color),
          .tiles = node["tiles"].Or(usual.tiles),
          .uvScale = node["uvScale"].Or(usual.uvScale),
          .fog = node["fog"].Or(usual.fog)};
}

}  // namespace engine
