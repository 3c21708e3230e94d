#pragma once

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// A company in a list to choose from, such as that of a contract's counterparties.
class CmpNameUnit : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// A tap hands the company to `SetOtherCpy`, which belongs to the window that asks.
  void InitShow(Ref<Company> company, Action<const Ref<Company>&> SetOtherCpy);

  Vbutton button{this, "button"};
  ui::Text _name{this, "_name"};
  ui::Image _logo{this, "_logo"};

 protected:
  void Awake() override;

 private:
  Ref<Company> cpy;
  Action<const Ref<Company>&> wp;
};

}  // namespace game
