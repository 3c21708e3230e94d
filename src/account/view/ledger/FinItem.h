#pragma once

#include "engine/controls/Image.h"
#include "shell/Records.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// One row of a money log. A tap opens the entry's details.
class FinItem : public Vbutton {
 public:
  FinItem(ui::Node* parent, std::string name);

  void _InitShow(const Ref<CompanyLog>& entry);

  ui::Image picture{this, "picture"};
  ui::Text _date{this, "_date"};
  ui::Text _desc{this, "_desc"};
  ui::Text _money{this, "_money"};
  Ref<CompanyLog> log;
};

}  // namespace game
