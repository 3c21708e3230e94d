#pragma once

#include "engine/controls/Group.h"
#include "shell/panel/PanelElement.h"
#include "shell/widgets/StarUnit.h"

namespace game {

/// The box of a running act: what it is about, when it ends, and the buttons to cancel it or keep it going.
class BuildAction : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;
  void InitShow(const Ref<Building>& building);

  ui::Group box{this, "box"};
  ui::Image _image{&box, "_image"};
  ui::Text _name{&box, "_name"};
  ui::Text _description{&box, "_description"};
  ui::Text _timestr{&box, "_timestr"};
  Vbutton _取消按钮{&box, "_取消按钮"};
  game::StarUnit StarUnit{&box, "StarUnit"};
  Vbutton 持续运营{&box, "持续运营"};
  ui::Group 持续运营_选择{&box, "持续运营_选择"};

  /// The building last shown.
  Ref<Building> b;

 protected:
  void Awake() override;

 private:
  void ShowAct();
  void AskToCancel();
  void FlipGoon();
};

}  // namespace game
