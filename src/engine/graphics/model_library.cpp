#include "engine/graphics/model_library.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/assets.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

constexpr std::string_view kShapeNames[] = {"box", "wedge", "sphere", "cylinder", "cone"};
constexpr int kMaxColumns = 256;

int ReadSlot(const JsonNode& node) { return node ? static_cast<int>(node.IntegerIn(0, Model::kMaxSlots - 1)) : 0; }

Block ReadBlock(const JsonNode& node) {
  const auto* shape = std::ranges::find_if(kShapeNames, [&](std::string_view name) { return bool(node[name]); });
  if (shape == std::end(kShapeNames)) node.Fail("a box, a wedge, a sphere, a cylinder or a cone");
  const JsonNode size = node[*shape];
  return {.shape = static_cast<BlockShape>(shape - kShapeNames),
          .at = node["at"].Or(kZero),
          .size = size.IsNumber() ? Vec3{size.Positive()} : size.As<Vec3>(),
          .turn = node["turn"].Or(kZero),
          .color = node["color"].Or(kWhite),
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
  for (const JsonNode& point : node["profile"].Items()) {
    sheet.profile.push_back({point["z"].As<float>(), point["y"].As<float>(), point["color"].Or(kWhite),
                             point["foam"].Or(0.0f), point["sway"].Or(0.0f)});
  }
  if (sheet.profile.size() < 2) node["profile"].Fail("at least two points");
  return sheet;
}

void ReadBlocks(const std::vector<JsonNode>& nodes, ModelBuilder& builder) {
  for (const JsonNode& node : nodes) builder.Add(ReadBlock(node));
}

/// Every model of assets/models/, read when the first is asked for.
struct ModelLibrary {
  ModelLibrary() {
    for (const JsonNode& file : ReadAssetFolder("models")) {
      for (const auto& [name, node] : file.Members()) {
        if (!models.emplace(name, ReadModel(node)).second) node.Fail("the only model of that name");
      }
    }
  }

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
  try {
    ModelBuilder builder;
    ReadBlocks(node.IsArray() ? node.Items() : node["blocks"].OptionalItems(), builder);
    if (node.IsArray()) return builder.Build();
    for (const JsonNode& sheet : node["sheets"].OptionalItems()) builder.Add(ReadSheet(sheet));
    int slot = 0;
    for (const JsonNode& material : node["materials"].OptionalItems()) {
      builder.SetMaterial(slot++, MakeMaterial(ReadMaterial(material)));
    }
    return builder.Build();
  } catch (const std::invalid_argument&) {
    node.Fail(fmt::format("a model of at most {} bones and {} materials", Model::kMaxBones, Model::kMaxSlots));
  }
}

Material ReadMaterial(const JsonNode& node) {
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
