/*
 * Shows one company and hands it back on a tap; InitShow must come before the first tap, which
 * uses the company and action stored there.
 */
#include "shell/widgets/CmpNameUnit.h"

#include "account/model/Company.h"

namespace game {

void CmpNameUnit::Awake() {
  button.OnClick({this, [this] { wp(cpy); }});
}

void CmpNameUnit::InitShow(Ref<Company> company, Action<const Ref<Company>&> SetOtherCpy) {
  cpy = std::move(company);
  wp = std::move(SetOtherCpy);
  _name.Set(cpy->Name);
  _logo.Set(cpy->Sprite());
}

}  // namespace game
