/*
 * Fills a gauge by ratio; a value above the maximum is cut first, so 120 of 100 just fills it.
 */
#include "shell/widgets/BarUnit.h"

#include "shell/GT.h"

namespace game {

void BarUnit::InitShow(float p) {
  SetActive(true);
  _value.SetFill(p);
}

void BarUnit::InitShow(float value, float value_max) {
  value = std::min(value, value_max);
  InitShow(value / value_max);
  _value_text.Set(GT::FNum(value, 0) + "/" + GT::FNum(value_max, 0));
}

}  // namespace game
