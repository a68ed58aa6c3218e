#include "game/skins/skin_applier.h"

#include "foundation/pools/object_pool_extensions.h"
#include "game/skins/skin_manager.h"

namespace game {
namespace {

using foundation::ObjectPoolExtensions;

/// The layer of a mask that holds one; for any other mask, the layer whose bit is nearest to it.
engine::Layer LayerOf(engine::LayerMask mask) {
  constexpr long kLastLayer = 31;
  return static_cast<engine::Layer>(std::min(std::lrint(std::log2(mask.Bits())), kLastLayer));
}

void SetLayerOfTree(engine::SceneObject& object, engine::Layer layer) {
  object.layer = layer;
  for (engine::SceneObject* child : object.Children()) SetLayerOfTree(*child, layer);
}

}  // namespace

void SkinApplier::OnStart() {
  if (!isPlayer) return;
  SkinManager::Instance->playerSkin = this;
  SkinManager::Instance->LoadSkin();
}

void SkinApplier::ApplySkin(const catalog::SkinData* skin) {
  StopRoutines();
  if (skin && animator) StartRoutine(Apply(skin));
}

engine::Routine SkinApplier::Apply(const catalog::SkinData* skin) {
  SwapModel(skin->prefab);
  if (skin->skinMaterial && targetRenderer) targetRenderer->SetMaterial(skin->skinMaterial);
  const auto avatar = AvatarFor(*skin);
  co_await engine::NextFrame{};

  // Rebinding keeps the state and its time, so there is nothing to play again.
  animator->SetAvatar(avatar);
  animator->Rebind();
  animator->Update(0);
}

void SkinApplier::SwapModel(const engine::Prefab& prefab) {
  if (const auto old = std::exchange(currentSkin, nullptr)) ObjectPoolExtensions::Recycle(*old);
  if (!prefab) return;
  currentSkin = ObjectPoolExtensions::Spawn(prefab, skinHolder.Get());
  if (modelLayer.Bits() != 0) SetLayerOfTree(*currentSkin, LayerOf(modelLayer));
}

std::shared_ptr<const engine::Avatar> SkinApplier::AvatarFor(const catalog::SkinData& skin) const {
  if (skin.skinAvatar) return skin.skinAvatar;
  const auto* own = currentSkin ? currentSkin->Get<engine::Animator>() : nullptr;
  return own ? own->GetAvatar() : nullptr;
}

}  // namespace game
