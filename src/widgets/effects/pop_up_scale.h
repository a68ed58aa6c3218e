#pragma once

#include "engine/core/tween.h"
#include "engine/ui/ui_scroll_view.h"

namespace widgets {

/// Grows its element from nothing, on real time, whenever it is enabled.
class PopUpScale : public engine::Component {
 public:
  engine::Ref<engine::UiScrollView> scrollRect;  ///< Optional; is kept from scrolling sideways meanwhile.
  float scaleDuration = 0.3f;
  engine::Ease easeType = engine::Ease::OutBack;

 protected:
  void OnCreate() override { rectTransform = engine::UiRect::Of(Object()); }
  void OnEnable() override;
  void OnDisable() override { engine::KillTweens(*this); }

 private:
  void SetScale(float scale);

  engine::Ref<engine::UiRect> rectTransform;
  float initialScrollPos = 0;
};

}  // namespace widgets
