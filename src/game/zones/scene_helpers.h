#pragma once

#include <vector>

#include "foundation/singletons/singleton.h"
#include "foundation/tools/random_util.h"

namespace game {

/// Shows one of its variants, chosen at random when it starts.
class RandomObjenable : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> objenables;  ///< At least one.

 protected:
  void OnStart() override {
    for (const auto& variant : objenables) variant->SetActive(false);
    foundation::RandomUtil::GetRandomItem(objenables)->SetActive(true);
  }
};

/// Tells the tutorial where the speed shop is.
class ShopSpeed : public engine::Component {
 public:
  static inline engine::Ref<ShopSpeed> Global;

  engine::Ref<engine::SceneObject> tutPoint;

 protected:
  void OnCreate() override { foundation::ClaimSlotForGood(Global, *this); }
};

}  // namespace game
