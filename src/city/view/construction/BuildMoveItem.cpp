/*
 * Shows one stored building as a card and, on a tap, asks to move it to the chosen plot. InitShow
 * must run before a tap, since Place uses the building and plot it stores.
 */
#include "city/view/construction/BuildMoveItem.h"

#include "base/Format.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/panel/UIPanel.h"

namespace game {

void BuildMoveItem::Awake() { button.OnClick({this, &BuildMoveItem::Place}); }

void BuildMoveItem::InitShow(const Ref<Building>& building, int plot) {
  b = building;
  moveX = plot;
  img.Set(b->Sprite());
  GT::ResetSprite(img);
  lv.Set(Format("Lv{0}", b->Lv));
  // The type's name: the player's own may be the same for several.
  title.Set(b->Config()->Name);
}

void BuildMoveItem::Place() { b->SendMove(moveX, {this, &BuildMoveItem::Placed}); }

void BuildMoveItem::Placed() {
  const Ref<Building> current = b->Refresh();
  // Success is reported only if the refreshed record stands on the map; the panel closes either
  // way.
  if (current && current->X >= 0) GM::ShowMsgInfo("搬迁成功");
  UIPanel::ClosePanel();
}

}  // namespace game
