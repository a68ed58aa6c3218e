#pragma once

#include "providers/local/house_card.h"

namespace providers {

/// A banner or a rectangle: on screen while it is both loaded and wanted, and gone with this object.
class SmallCard : public engine::Referable {
 public:
  SmallCard(const engine::Prefab& prefab, engine::Vec2 place) : card_(OpenCard(prefab)) {
    card_->SetPlace(place);
    Refresh();
  }
  ~SmallCard() override {
    if (card_) card_->Object().Destroy();
  }

  HouseCard& Card() const { return *card_; }

  void SetLoaded(bool loaded) {
    loaded_ = loaded;
    Refresh();
  }
  void SetWanted(bool wanted) {
    wanted_ = wanted;
    Refresh();
  }

 private:
  void Refresh() { card_->Object().SetActive(loaded_ && wanted_); }

  engine::Ref<HouseCard> card_;
  bool loaded_ = false;
  bool wanted_ = true;
};

}  // namespace providers
