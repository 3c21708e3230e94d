#include "shell/dialogs/ChoiceBoxPanel.h"

namespace game {

void ChoiceBoxPanel::InitShow(const std::vector<Choice>& dis) {
  items.Fill(dis, [](Vbutton& item, const Choice& choice) {
    item.SetText(choice.label);
    // A row may be kept from the last choices.
    item.RemoveAllListeners();
    item.OnClick({kStatic, &ClosePanel});
    item.OnClick(choice.action);
  });
}

}  // namespace game
