#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// The floating toast: a short text that rises and fades, then destroys itself.
class MsgInfo : public BaseMono {
 public:
  using BaseMono::BaseMono;

  static MsgInfo& Open();

  /// `msg` is markup.
  MsgInfo& InitShow(std::string msg);

  ui::Group rect{this, "rect"};
  ui::Group bg{&rect, "bg"};
  ui::Text text{&rect, "text"};

 protected:
  void Update(float seconds) override;

 private:
  float second = 0;
  float over_second = 0;
};

}  // namespace game
