#pragma once

#include "shell/Records.h"
#include "shell/dialogs/MsgTopGG.h"
#include "shell/widgets/VbarUnit.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The header: who the player's company is and what it owns, with the marquee below.
class TopInfo : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void 全部刷新();

  Vbutton _头像按钮{this, "_头像按钮"};
  ui::Image _头像Logo{this, "_头像Logo"};
  ui::Text _name{this, "_name"};
  ui::Text _title{this, "_title"};
  ui::Text _lv{this, "_lv"};
  ui::Text _money{this, "_money"};
  ui::Text _金币{this, "_金币"};
  ui::Text _企业价值{this, "_企业价值"};
  ui::Text _绑金{this, "_绑金"};
  ui::Text _建筑价值{this, "_建筑价值"};
  ui::Text _银币{this, "_银币"};
  Vbutton goldButton{this, "goldButton"};
  VbarUnit _经验条{this, "_经验条"};
  MsgTopGG 滚动公告{this, "滚动公告"};

  /// Where the changes of money and gold start to rise: beside the amounts, so that both can be read.
  ui::Group moneyChange{this, "moneyChange"};
  ui::Group goldChange{this, "goldChange"};

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float seconds) override;

 private:
  static constexpr float kFirstPollDelay = 3;

  void _刷新顶部数据();
  void ShowPurse(const Company& company);
  void ShowExperience(const Company& company);
  void 顶部其他数据();
  void web_callbacl(bool success, const std::string& data);

  /// Counts up to 0, when the marquee's page is fetched.
  float dtime = -kFirstPollDelay;

  /// The company as it was last shown.
  Ref<Company> old;
};

}  // namespace game
