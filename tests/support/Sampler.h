/*
 * Sample windows and pages, with a row type for their lists, on which tests try widgets, tabs and
 * lists. OpenSampler opens the tabbed window and picks a page; the pages count how often they were
 * shown and closed, and the list remembers which row was clicked, so a test can read the effects
 * from plain fields.
 */
#pragma once

#include "shell/panel/PanelElement.h"
#include "shell/panel/UIPanel.h"
#include "shell/widgets/BarUnit.h"
#include "shell/widgets/InputUnit.h"
#include "shell/widgets/StarUnit.h"
#include "shell/widgets/StarUnitNew.h"
#include "shell/widgets/VProgressBar.h"
#include "shell/widgets/VbarUnit.h"
#include "shell/widgets/VbuttonChoice.h"

namespace game::test {

struct SamplerRow : BaseMono {
  using BaseMono::BaseMono;

  ui::Image picture{this, "picture"};
  ui::Text name{this, "name"};
  Vbutton pick{this, "pick"};
};

struct SamplerPage : PanelElement {
  using PanelElement::PanelElement;
  // Each page keeps its own counts, so a test can tell which page a change of tab has shown or
  // closed.
  void OnShow() override { ++showings; }
  void OnPanelClose() override { ++closings; }

  int showings = 0;
  int closings = 0;
};

struct SamplerWidgets : SamplerPage {
  using SamplerPage::SamplerPage;

  ui::Text text{this, "text"};
  ui::Input field{this, "field"};
  ui::Slider slider{this, "slider"};
  Vbutton button{this, "button"};
  VbuttonChoice choice{this, "choice"};
  InputUnit amount{this, "amount"};
  VProgressBar progress{this, "progress"};
  BarUnit bar{this, "bar"};
  VbarUnit percent{this, "percent"};
  StarUnit stars{this, "stars"};
  StarUnitNew tiers{this, "tiers"};
  ui::Chart chart{this, "chart"};
};

struct SamplerList : SamplerPage {
  using SamplerPage::SamplerPage;

  void FillWith(int count) {
    rows.Fill(std::views::iota(0, count), [this](SamplerRow& row, int index) {
      row.name.Set("第" + std::to_string(index) + "行");
      row.picture.Set(Sprite("Images/lumo/logo/logo" + std::to_string(index)));
      // A row may be filled more than once. Without this, listeners of an earlier filling would
      // stay and also set picked.
      row.pick.RemoveAllListeners();
      row.pick.OnClick({this, [this, index] { picked = index; }});
    });
  }

  VornViewUtils<SamplerRow> rows{this, "rows"};
  // Stays -1 until a row is clicked, then holds that row's index, counted from 0. Filling the list
  // again does not reset it.
  int picked = -1;
};

/// A window of one strip, whose rows' items stay for later rows.
struct StripSampler : UIPanel {
  using UIPanel::UIPanel;

  // A count of 0 gives an empty range, so no row is set.
  void FillWith(int count) {
    rows.Fill(std::views::iota(0, count), [](SamplerRow& row, int index) {
      row.name.Set("第" + std::to_string(index) + "项");
      row.picture.Set(Sprite("Images/lumo/logo/logo" + std::to_string(index)));
    });
  }

  VornViewUtils<SamplerRow> rows{this, "rows"};
};

/// A window with one of every widget, to try the engine and the framework on.
struct SamplerPanel : UIPanel {
  using UIPanel::UIPanel;
  // The third tab has no page behind it, to try a tab that is not open.
  void Awake() override { SetTabs({{"部件", &widgets}, {"列表", &list}, {"未开放", nullptr}}); }

  SamplerWidgets widgets{this, "widgets"};
  SamplerList list{this, "list"};
};

inline SamplerPanel& OpenSampler(int page = 0) {
  auto& sampler = UIPanel::Open<SamplerPanel>();
  sampler.Page(page);
  return sampler;
}

}  // namespace game::test
