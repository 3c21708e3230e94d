#pragma once

#include <cstdint>
#include <typeindex>

#include "shell/panel/BaseMono.h"
#include "shell/panel/VornViewUtils.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// A window. There is one of each class in a scene: it is made when first opened, stacked while open, and
/// parked (kept, inactive) when closed. Its template's root is a Panel.
class UIPanel : public BaseMono {
 public:
  UIPanel(ui::Node* parent, std::string name);
  ~UIPanel() override;

  /// Opens the window on top of the others. Opened twice, it stands twice on the stack.
  template <std::derived_from<UIPanel> T>
  static T& Open() {
    const std::string& name = TypeName(typeid(T));
    T* window = Existing<T>();
    if (!window) {
      RequireTemplate(name);
      window = &UIRootTransform().Add<T>(name, false);
    }
    Push(*window);
    return *window;
  }

  /// This scene's window of that class, open or parked; null when it was never opened.
  template <std::derived_from<UIPanel> T>
  static T* Existing() {
    return static_cast<T*>(UIRootTransform().Find(TypeName(typeid(T))));
  }

  /// Closes the window on top of the stack, whoever asks.
  static void ClosePanel();

  /// True from the start of a window's close animation until it is opened again.
  static bool IsClose(std::type_index type);

  /// Whether a window keeps input from the map. Drops one stale stack entry per call.
  static bool IsHavePanel();

  /// The window on top of the stack, or null.
  static UIPanel* Top();

  /// Whether a window is shown over the scene, whose backdrop all but hides what lies behind it.
  static bool IsCovering();

  /// The current scene's layer of windows. Throws without a scene.
  static ui::Layer& UIRootTransform();

  /// Shows page `idx` and hides the others.
  UIPanel& Page(int idx);

  /// The button of tab `idx`.
  Vbutton& Tab(int idx) const { return *tabs.Rows().at(static_cast<size_t>(idx)); }

  bool IsListening() const override { return !IsClose(typeid(*this)); }

  /// Runs at the next close request, once.
  Action<> OnCloseActOnce;

  /// The page last asked for.
  int PageIdx = 0;

  ui::Button background{this, "background"};
  ui::Group box{this, "box"};
  ui::Group top{&box, "top"};
  Vbutton x{&top, "x"};

 protected:
  struct TabPage {
    std::string caption;
    /// Null gives a disabled tab.
    ui::View* page = nullptr;
  };

  /// Gives the window its tabs; the template draws them. Call it from Awake.
  void SetTabs(const std::vector<TabPage>& pages);

  /// Without them the window can only be closed by its own buttons, or by code.
  void SetCloseButtons(bool shown);

  virtual void InitTabs();
  virtual UIPanel& OnOpen();
  virtual void OnClose();

  bool BlocksInput() const override { return !IsListening(); }

  /// A cancel button of the window's own, set in its constructor or Awake; it closes as the cross does.
  ui::Button* _下方_取消 = nullptr;

 private:
  static void RequireTemplate(const std::string& name);
  static void Push(UIPanel& window);

  void _InitBtns();
  void BeginClosing();
  void OnCloseExe();

  VornViewUtils<Vbutton> tabs{&box, "tabs"};
  std::vector<ui::View*> tab_panels;
  std::optional<std::type_index> openedAs_;
  /// The frame in which the window was opened from out of sight, until the clock moves on.
  std::optional<std::uint64_t> unseenIn_;
  ui::Task open_t;
  ui::Task close_t;
  bool IsInitTabs = false;
  bool _InitBtnsIs = false;
};

}  // namespace game
