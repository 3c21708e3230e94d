#include "shell/panel/UIPanel.h"

#include <unordered_map>

#include "base/Failure.h"
#include "engine/Heap.h"
#include "engine/Templates.h"
#include "shell/DeviceSettings.h"
#include "shell/VornSounds.h"
#include "shell/panel/GameScene.h"
#include "shell/panel/PanelElement.h"

namespace game {
namespace {

constexpr int kWiredTabs = 5;
constexpr float kOpenFromScale = 0.85F;
constexpr float kOpenSeconds = 0.3F;
constexpr float kCloseToScale = 0.92F;
constexpr float kCloseSeconds = 0.2F;

std::vector<UIPanel*> Stack;
std::unordered_map<std::type_index, bool> IsCloses;

}  // namespace

UIPanel::UIPanel(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {}

UIPanel::~UIPanel() {
  std::erase(Stack, this);
  if (openedAs_) IsCloses.erase(*openedAs_);
}

ui::Layer& UIPanel::UIRootTransform() { return GameScene::Current()->UIRoot; }

void UIPanel::RequireTemplate(const std::string& name) {
  if (!ui::Templates::Find(name)) throw Failure("no template Prefab/panels/" + name);
}

void UIPanel::Push(UIPanel& window) { Stack.push_back(&window.OnOpen()); }

UIPanel* UIPanel::Top() { return Stack.empty() ? nullptr : Stack.back(); }

bool UIPanel::IsCovering() {
  const UIPanel* top = Top();
  return top && top->IsActiveSelf();
}

void UIPanel::ClosePanel() {
  UIPanel* window = Top();
  if (!window) return;
  Stack.pop_back();
  window->OnClose();
}

bool UIPanel::IsClose(std::type_index type) {
  const auto entry = IsCloses.find(type);
  return entry != IsCloses.end() && entry->second;
}

bool UIPanel::IsHavePanel() {
  if (DeviceSettings::MapKdKey() || !Top()) return false;
  if (Top()->IsActiveSelf()) return true;
  ClosePanel();
  return false;
}

UIPanel& UIPanel::OnOpen() {
  openedAs_ = typeid(*this);
  IsCloses[*openedAs_] = false;
  close_t.Kill();
  open_t.Kill();
  // Parked, it was out of sight; still on screen, or on its way out, it has been seen.
  unseenIn_ = IsActiveSelf() ? std::nullopt : std::optional(ui::FrameClock::Frames());
  UIRootTransform().BringToFront(*this);
  SetActive(true);
  _InitBtns();
  VornSounds::Audio().PlayPopButton();
  open_t = ui::FrameClock::Tween(kOpenFromScale, 1, kOpenSeconds, {&box, &Node::SetScale});
  return *this;
}

void UIPanel::_InitBtns() {
  if (std::exchange(_InitBtnsIs, true)) return;
  const Action<> close{kStatic, &ClosePanel};
  if (_下方_取消) _下方_取消->OnClick(close);
  FindAddListener("box/top/x", close);
  FindAddListener("background", close);
}

void UIPanel::SetCloseButtons(bool shown) {
  x.SetActive(shown);
  background.SetInteractable(shown);
}

void UIPanel::OnClose() {
  // A failing callback must not leave a window on screen that is no longer on the stack.
  Guarded(std::exchange(OnCloseActOnce, nullptr), ClassName());
  if (!IsClose(typeid(*this))) Guarded([this] { BeginClosing(); }, ClassName());
}

void UIPanel::BeginClosing() {
  IsCloses.at(typeid(*this)) = true;
  open_t.Kill();
  for (ui::View* page : tab_panels) {
    if (auto* element = dynamic_cast<PanelElement*>(page)) element->OnPanelClose();
  }
  if (unseenIn_ == ui::FrameClock::Frames()) {
    // Closed in the frame that opened it, as a window does that finds it has nothing to show: it was never
    // drawn, so it leaves without being seen to go, and the first frame shows neither it nor what it showed
    // the last time.
    SetActive(false);
    return;
  }
  VornSounds::Audio().PlayPopButton();
  close_t = ui::FrameClock::Tween(box.Scale(), kCloseToScale, kCloseSeconds, {&box, &Node::SetScale},
                                  {this, &UIPanel::OnCloseExe});
}

void UIPanel::OnCloseExe() {
  if (!IsClose(typeid(*this))) return;
  SetActive(false);
  // Once it has gone, nobody waits for the screen.
  ui::Templates::CollectGarbageOfMaking();
  // What the window needed only to open, and to close, is free once the frame without it is drawn.
  ui::Heap::GiveBackAfterNextFrame();
}

void UIPanel::SetTabs(const std::vector<TabPage>& pages) {
  tab_panels.clear();
  IsInitTabs = false;
  tabs.Fill(pages, [this](Vbutton& tab, const TabPage& entry) {
    tab.SetText(entry.caption);
    tab.SetInteractable(entry.page != nullptr);
    tab_panels.push_back(entry.page);
  });
}

void UIPanel::InitTabs() {
  if (std::exchange(IsInitTabs, true)) return;
  for (int i = 0; i < std::min(tabs.Count(), kWiredTabs); ++i) Tab(i).OnClick({this, [this, i] { Page(i); }});
}

UIPanel& UIPanel::Page(int idx) {
  PageIdx = idx;
  InitTabs();
  for (int i = 0; i < tabs.Count(); ++i) {
    ui::View* page = tab_panels.at(static_cast<size_t>(i));
    Tab(i).SetSelected(i == idx);
    if (auto* element = dynamic_cast<PanelElement*>(page)) {
      element->SetShow(i == idx);
      element->RootPanel = this;
    } else if (page) {
      page->SetActive(i == idx);
    }
  }
  return *this;
}

}  // namespace game
