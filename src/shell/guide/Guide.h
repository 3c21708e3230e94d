#pragma once

#include "shell/guide/EventPermeate.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The beginner guide: it darkens the screen but for a round hole over the control to tap next.
class Guide : public BaseMono {
 public:
  Guide(ui::Node* parent, std::string name);

  /// Registers a button under a GuideID, replacing the one before. It is forgotten when it is destroyed.
  static void AddTarget(int GuideId, ui::Node* target);

  /// The control registered under an id, or null.
  static ui::Node* Target(int GuideId);

  /// Starts a guide through these targets, with a hint for each.
  static void NewGuides(std::vector<int> Guids, std::vector<std::string> infos);

  static void AddLienter(Action<> act) { CallBack = std::move(act); }

  /// Runs after the last step, and when the player leaves the guide.
  static inline Action<> CallBack;

  EventPermeate 遮罩{this, "遮罩"};
  ui::Text 文字提示{this, "文字提示"};
  Vbutton 退出引导{this, "退出引导"};

  /// The hole: its centre is this group's offset, its radius the value.
  ui::Group _Center{this, "_Center"};
  ui::Value _Silder{this, "_Silder"};

 protected:
  void Awake() override;
  void OnEnable() override { index = 0; }
  void Update(float seconds) override;

 private:
  void StartNewT();
  void MaskGuide(ui::Node& target);
  void AimAt(const ui::Node& target);
  void OnChangeGuid();
  ui::Node* TargetOfStep() const;

  static inline Weak<Guide> _Guide;

  std::vector<int> Guids;
  std::vector<std::string> infos;
  size_t index = 0;
  float diameter = 0;
  float current = 0;
  float yVelocity = 1;
};

}  // namespace game
