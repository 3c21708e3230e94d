#pragma once

#include "city/model/BuildMod.h"
#include "shell/Records.h"
#include "shell/panel/VornViewUtils.h"
#include "shell/widgets/StarUnit.h"
#include "shell/widgets/VProgressBar.h"

namespace game {

/// The card of one goods that a building can make.
class GoodsItem : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void InitShow(const Ref<GoodsConfig>& goods, const Ref<Building>& building, int place);

  Ref<GoodsConfig> cfg;
  int idx = 0;

  ui::Image _image{this, "_image"};
  Vbutton imageButton{this, "imageButton"};
  ui::Text _title{this, "_title"};

  /// One row per line, so that the template can set them in columns.
  VornViewUtils<ui::Text> _description{this, "_description"};
  StarUnit _Star{this, "_Star"};
  ui::Group 需要科研{this, "需要科研"};
  VProgressBar 生产熟练度{this, "生产熟练度"};
  Vbutton 科研按钮{this, "科研按钮"};
  Vbutton _问号按钮{this, "_问号按钮"};
  Vbutton _设置{this, "_设置"};

 protected:
  void Awake() override;

 private:
  std::string Description(const Study& study) const;
  bool IsUnsurveyed() const;
  void Choose();

  Ref<Building> b;
  BuildMod _BuildMod = BuildMod::生产;

  /// The goods' abundance in a mine; 0 elsewhere.
  float fd = 0;
};

}  // namespace game
