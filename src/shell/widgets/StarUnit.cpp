/*
 * Builds a hidden row of stars, of which InitShow makes some visible and SetInitStar lights some.
 * A tap on a choice goes to its owner's OnClickStar, which lights the row before it runs the
 * listener, so the listener already reads the new ChoicesValue. InitShow and SetInitStar both
 * write idx, and the later call decides it.
 */
#include "shell/widgets/StarUnit.h"

#include "base/Format.h"
#include "shell/GT.h"

namespace game {

StarUnitChoice::StarUnitChoice(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  button.OnClick({this, [this] {
                    if (su) su->OnClickStar(idx + 1);
                  }});
}

void StarUnitChoice::InitShow(StarUnit* owner, int position) {
  su = owner;
  idx = position;
}

void StarUnitChoice::SetShow(bool lit) {
  image.SetColor(lit ? Color::Rgb(0xFFFFFF) : Color::Rgb(0x000000, 0.25F));
}

StarUnit::StarUnit(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  int position = 0;
  for (StarUnitChoice* choice : choices.InitS(kStars)) {
    choice->InitShow(this, position++);
    choice->SetActive(false);
  }
}

void StarUnit::InitShow(int num) {
  num = std::max(num, 0);
  idx = num - 1;
  setObjectName(QString::fromStdString(Format("{0}星,len:{1}", num, kStars)));
  for (int k = 0; StarUnitChoice * choice : choices.Rows()) {
    choice->SetActive(k < num);
    // With num 7 and a row of 5, places 0 and 1 take the second design and the other three keep
    // the first.
    choice->image.Set(
        GT::LoadSprite(k < num - kStars ? "Images/lumo/other/star2" : "Images/lumo/other/star1"));
    ++k;
  }
}

void StarUnit::SetInitStar(int star) {
  star = std::max(star, 0);
  for (int k = 0; StarUnitChoice * choice : choices.Rows()) choice->SetShow(k++ < star);
  idx = star - 1;
}

void StarUnit::OnClickStar(int star) {
  SetInitStar(star);
  act(star);
}

}  // namespace game
