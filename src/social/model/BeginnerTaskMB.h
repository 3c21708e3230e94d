#pragma once

namespace game {

/// Which beginner guide is running. The screens that a guide walks through read these to pre-set their
/// controls and to register their guide targets.
struct BeginnerTaskMB {
  // The goods and the building type that the guides lead to.
  static constexpr int kApple = 2;
  static constexpr int kResearchPoints = 124;
  static constexpr int kFarm = 39;

  static inline bool BeginnerNew = false;
  static inline bool BeginnerMake = false;
  static inline bool BeginnerSell = false;
  static inline bool BeginnerStudy = false;
};

}  // namespace game
