#pragma once

#include "engine/world/Object.h"
#include "shell/panel/BaseMono.h"

namespace game {

/// Shows one delivery van for each contract.
class CarsNumUint : public BaseMono {
 public:
  using BaseMono::BaseMono;

  std::vector<world::Object*> cars;

 protected:
  void OnEnable() override;

 private:
  void ShowCars();
};

}  // namespace game
