#pragma once

#include "shell/panel/BaseMono.h"
#include "shell/panel/VornViewUtils.h"
#include "shell/widgets/Vbutton.h"

namespace game {

class StarUnit;

/// One star of a StarUnit, which a tap chooses.
class StarUnitChoice : public BaseMono {
 public:
  StarUnitChoice(ui::Node* parent, std::string name);

  void InitShow(StarUnit* owner, int position);

  /// Lit, or dimmed.
  void SetShow(bool lit);

  ui::Image image{this, "image"};
  Vbutton button{this, "button"};

 private:
  StarUnit* su = nullptr;
  int idx = 0;
};

/// A quality as a row of stars. Beyond a full row the stars turn, one by one, into a second design.
class StarUnit : public BaseMono {
 public:
  static constexpr int kStars = 5;

  StarUnit(ui::Node* parent, std::string name);

  void InitShow(int num);

  /// Lights the first `star` of those shown and dims the rest.
  void SetInitStar(int star);

  void OnClickStar(int star);

  /// The number of stars chosen or shown.
  int ChoicesValue() const { return idx + 1; }

  /// Runs with the number of stars when the player chooses.
  void AddListener(Action<int> listener) { act = std::move(listener); }

  VornViewUtils<StarUnitChoice> choices{this, "choices"};

 private:
  int idx = -1;
  Action<int> act;
};

}  // namespace game
