#pragma once

#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// A number field with a step, bounds, and buttons that fill in what a rate gives in so many hours.
class InputUnit : public BaseMono {
 public:
  InputUnit(ui::Node* parent, std::string name);

  /// Sets the step and the bounds, and shows `num` snapped but not bounded. A `max_num` that is not positive
  /// means none; with a rate per hour `speed_num`, the company's longest order bounds it too.
  void InitShow(float num, float unit_num, float max_num = -1, float min_num = 0, float speed_num = 0);

  /// The number as it was typed; 0 when the text is not one.
  float GetValue() const;

  /// Applies the bounds and the step, then reads the field.
  float ValueByCheck() { return CheckValue().GetValue(); }

  InputUnit& CheckValue();
  void SetValue(float value);

  /// Runs after every change of the text, typed or written.
  void AddListener(Action<> listener) { act = std::move(listener); }

  ui::Input inputField{this, "inputField"};
  Vbutton _增加{this, "_增加"};
  Vbutton _减少{this, "_减少"};

  // Hidden until the owner activates those that it offers.
  Vbutton _减1小时{this, "_减1小时"};
  Vbutton _加1小时{this, "_加1小时"};
  Vbutton 半小时{this, "半小时"};
  Vbutton 一小时{this, "一小时"};
  Vbutton _2小时{this, "_2小时"};
  Vbutton _4小时{this, "_4小时"};
  Vbutton _24小时{this, "_24小时"};
  Vbutton _全部{this, "_全部"};

 private:
  void Write(float value);
  void Apply(float increment);
  void WriteChecked(float value);
  float HourStep() const;

  float unit_num = 1;
  float max_num = 0;
  float min_num = 0;
  float speed_num = 0;
  Action<> act;
};

}  // namespace game
