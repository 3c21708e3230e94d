/*
 * Shows the first vans of the list, one per contract, after each LoadAnything event; contracts
 * beyond the list's length change nothing.
 */
#include "city/view/map/CarsNumUint.h"

#include "shell/GM.h"
#include "trade/model/Contract.h"

namespace game {

void CarsNumUint::OnEnable() { GM::AddListener(Cmd::LoadAnything, Action<>{this, &CarsNumUint::ShowCars}); }

void CarsNumUint::ShowCars() {
  const std::size_t contracts = Contract::GetAll().size();
  for (std::size_t i = 0; i < cars.size(); ++i) cars[i]->SetActive(i < contracts);
}

}  // namespace game
