/*
 * Drives the game client with a seeded stream of random taps, drags, typing and waits, and
 * collects findings where client and server disagree or something fails. Play draws in advance the
 * actions at which connections are cut or the server is killed, then loops: due outages first, one
 * random action, then a check for new warnings and caught failures. A failure thrown on the way
 * becomes a finding and ends the loop, but the closing login and comparison are still tried. The
 * log watch must stand for the whole run, since both the checks and the closing login read it.
 */
#include "support/RandomPlayer.h"

#include <QInputMethodEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "account/model/Company.h"
#include "account/model/LoginState.h"
#include "account/view/signup/NewCpyPanel.h"
#include "base/Checked.h"
#include "base/Failure.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "city/model/Building.h"
#include "city/view/map/MapMgr3D.h"
#include "core/GameClient.h"
#include "engine/quick/Stage.h"
#include "engine/quick/Widget.h"
#include "localserver/state/Store.h"
#include "shell/GM.h"
#include "support/MapDriver.h"

namespace game::test {
namespace {

// TapPlot draws plots 0 to 55. PlotPoint throws for a plot that the map lacks, and that would end
// the run with a finding.
constexpr int kPlots = 56;
// Counted in actions, not in seconds.
constexpr int kLongestOutage = 24;
// Looked for anywhere in a log line; each line that holds it counts as one link.
constexpr char kLinked[] = "ShowMsgInfo:服务器连接成功.";

/// These end the game's process for a new start, which a run inside one process cannot follow.
const std::set<std::string, std::less<>> kLeftAlone = {"退出账号", "重置账号"};

/// What a player might type, and what a careless or hostile one would.
const std::array<std::string, 24> kTexts = {
    "",
    "0",
    "1",
    "-1",
    "7",
    "100",
    "3.5",
    "-0",
    "1e309",
    "99999999999999999999",
    "2147483648",
    "NaN",
    "inf",
    "晨光实业",
    "测试",
    "   ",
    "<b>粗</b>",
    "<color=#ff0000>红</color>",
    "{0}{1}%s%n",
    "'; DROP TABLE --",
    "\\u0000\\",
    "😀🏭",
    std::string(300, 'x'),
    "一二三四五六七八九十一二三四五六七八九十",
};

}  // namespace

/// The warnings, the lines of caught failures among them, and the count of links, of the game's log.
class RandomPlayer::LogWatch {
 public:
  // While the watch stands, lines go to this sink alone and are not passed on to the previous one.
  // The sink keeps a pointer to this object, so the watch can be neither copied nor moved.
  LogWatch()
      : previous_(Log::SetSink([this](Log::Level level, std::string_view line) {
          const std::scoped_lock lock(mutex_);
          if (Contains(line, kLinked)) ++links_;
          if (level != Log::Level::Info) warnings_.emplace_back(line);
        })) {}
  ~LogWatch() { Log::SetSink(std::move(previous_)); }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  int Links() const {
    const std::scoped_lock lock(mutex_);
    return links_;
  }

  /// The warnings since the last call.
  std::vector<std::string> TakeWarnings() {
    const std::scoped_lock lock(mutex_);
    // Hands the lines over and leaves the list empty, so that no line is reported twice.
    return std::exchange(warnings_, {});
  }

 private:
  mutable std::mutex mutex_;
  int links_ = 0;
  std::vector<std::string> warnings_;
  // Declared last because its initialiser installs the sink: by then the mutex, the count and the
  // list that the sink uses have been built.
  Log::Sink previous_;
};

namespace {

// Starts with the whole item and cuts it down by each ancestor that clips. A row 100 high whose
// upper 60 are scrolled out of a clipping list leaves a strip 40 high. The result is empty when
// nothing is left; the window's edge is not considered here, so callers intersect with the screen
// themselves.
QRectF VisibleSceneRect(const QQuickItem& item) {
  QRectF area = item.mapRectToScene(item.boundingRect());
  for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
    if (outer->clip()) area &= outer->mapRectToScene(outer->clipRect());
  }
  return area;
}

QPointF CanvasPoint(const QQuickItem& item, QPointF local) {
  return item.mapToItem(ui::Stage::CanvasOf(item), local);
}

using BuildingKey = std::tuple<int, int, int, int>;

/// Id, type, plot and level of each building.
std::map<int, BuildingKey> ClientBuildings() {
  std::map<int, BuildingKey> buildings;
  for (const Ref<Building>& b : Building::GetAll()) {
    // Buildings of other companies are skipped, as the server's side of the comparison is one
    // player's list.
    if (b->Cid == Company::Cid) buildings[b->Id] = {b->Bid, b->CityId, b->X, b->Lv};
  }
  return buildings;
}

std::map<int, BuildingKey> ServerBuildings(const server::Player& player) {
  std::map<int, BuildingKey> buildings;
  for (const wire::Building& b : player.buildings) buildings[b.Id] = {b.Bid, b.CityId, b.X, b.Lv};
  return buildings;
}

std::string Describe(const std::map<int, BuildingKey>& buildings) {
  std::string text;
  for (const auto& [id, key] : buildings) {
    const auto& [type, city, plot, level] = key;
    text += Format(" {0}:{1}@{2}.{3}Lv{4}", id, type, city, plot, level);
  }
  return text;
}

/// Where the client stands, for a finding.
std::string ClientState() {
  return Format("(client {0}, login state {1}, scene {2}, top window {3})",
                !GM::Client                 ? "gone"
                : GM::Client->IsConnected() ? "connected"
                                            : "not connected",
                LoginState::p, GameScene::Current() ? GameScene::Current()->Name() : "none",
                UIPanel::Top() ? UIPanel::Top()->Name() : "none");
}

}  // namespace

// The area is borrowed from the scene and may be gone after the next step, so a list of these
// serves for one tap only.
struct RandomPlayer::Control {
  QQuickItem* area;
  QPointF centre;  ///< On the canvas.
};

// Keeps a reference, so the journey must outlive the player.
RandomPlayer::RandomPlayer(Journey& journey) : journey_(journey) {}

// Defined here, where LogWatch is complete, because the unique_ptr to it cannot be destroyed from
// the header's forward declaration.
RandomPlayer::~RandomPlayer() = default;

RandomPlayer::Figures RandomPlayer::Play(const Plan& plan) {
  log_ = std::make_unique<LogWatch>();
  random_.seed(plan.seed);
  figures_ = {};
  // Warnings and failures from before the run are taken as already seen, so they are not charged
  // to the first action.
  warningsSeen_ = journey_.Warnings().size();
  failuresSeen_ = CaughtFailureCount();

  std::set<int> cuts;
  std::set<int> kills;
  // Sets drop duplicates, so drawing goes on until enough different actions are found. The cap at
  // plan.actions is what lets the loop end: 5 cuts in 3 actions become 3. With no actions the loop
  // is not entered, and Pick is not called with zero.
  while (std::ssize(cuts) < std::min(plan.cuts, plan.actions))
    cuts.insert(static_cast<int>(Pick(plan.actions)));
  while (std::ssize(kills) < std::min(plan.restarts, plan.actions))
    kills.insert(static_cast<int>(Pick(plan.actions)));

  int reviveAt = -1;
  int cutsDue = 0;
  for (action_ = 0; action_ < plan.actions; ++action_) {
    try {
      if (action_ == reviveAt) Revive();
      // A cut that falls while the server is down waits for it.
      if (cuts.contains(action_)) ++cutsDue;
      // At most one waiting cut is made per action. If two fell due during an outage, the first
      // comes at the action that finds the server running and the second at a later one.
      if (cutsDue > 0 && journey_.IsServerRunning()) {
        --cutsDue;
        Cut();
      }
      if (kills.contains(action_)) {
        // A kill may fall within an earlier outage, so the server is started first; otherwise
        // there would be nothing to stop. The new revival time replaces the old one.
        Revive();
        Kill();
        // Between 1 and 24 actions later: after a kill at action 10 the server returns at action
        // 11 at the earliest and 34 at the latest. If the run ends before that, Finish starts it.
        reviveAt = action_ + 1 + static_cast<int>(Pick(kLongestOutage));
      }
      Act();
      // The process cannot be started anew here, so the run goes straight on to the last login.
      if (journey_.device.device->relaunches > 0) {
        Note("the game asked to be started again after " + lastAction_);
        break;
      }
    } catch (const std::exception& failure) {
      Note("the player's driver gave up after " + lastAction_ + ": " + failure.what() + " " + ClientState());
      break;
    }
    Check(lastAction_);
    constexpr int kProgressEvery = 1000;
    if (plan.onProgress && (action_ + 1) % kProgressEvery == 0) plan.onProgress(action_ + 1, figures_);
  }
  try {
    Finish();
  } catch (const std::exception& failure) {
    Note("the last login did not come: " + std::string(failure.what()) + " " + ClientState());
  }
  // After a full run action_ equals plan.actions, so findings from here on carry a number one past
  // the last action.
  Check("the last login");
  // Gives the log its previous sink back before the caller goes on.
  log_.reset();
  return figures_;
}

// The limits are running sums: 55% taps, 12% plots, 15% drags, 14% typing and the remaining 4%
// waits. A choice of 0.70 is past 0.67 but below 0.82, so it drags. These are shares of attempts,
// since a plot or a text that is not possible at the moment turns into a tap, and a tap with no
// control into a wait.
void RandomPlayer::Act() {
  const double choice = std::uniform_real_distribution<double>(0, 1)(random_);
  if (choice < 0.55) return TapSomething();
  if (choice < 0.67) return TapPlot();
  if (choice < 0.82) return DragSomewhere();
  if (choice < 0.96) return TypeSomething();
  Wait();
}

// Finds the controls that a tap would really reach, each with the middle of its visible part.
// Disabled areas are removed first, so they neither count nor cover others.
std::vector<RandomPlayer::Control> RandomPlayer::Tappable() const {
  journey_.Draw();
  QQuickItem& root = *journey_.Window().contentItem();
  const QRectF screen(QPointF(), journey_.Window().size());
  std::vector<QQuickItem*> areas = VisibleItems(root, "QQuickMouseArea");
  std::erase_if(areas, [](const QQuickItem* area) { return !area->isEnabled(); });

  std::vector<Control> found;
  for (QQuickItem* area : areas) {
    const auto* widget = qobject_cast<const ui::Widget*>(area->parentItem());
    if (!widget || !widget->Control() || !widget->Control()->IsActive()) continue;
    if (kLeftAlone.contains(widget->Control()->Name())) continue;
    // A widget without this property gives an invalid value and stays in; only one that says false
    // is dropped.
    if (const QVariant usable = widget->property("usable"); usable.isValid() && !usable.toBool()) continue;
    const QRectF visible = VisibleSceneRect(*area) & screen;
    if (visible.isEmpty()) continue;
    const QPointF centre = visible.center();
    // The topmost area at that point takes the tap: one painted later, or standing over this one.
    const auto topmost = std::find_if(areas.rbegin(), areas.rend(), [&](const QQuickItem* other) {
      return (VisibleSceneRect(*other) & screen).contains(centre);
    });
    if (topmost == areas.rend() || *topmost != area) continue;
    found.push_back({area, CanvasPoint(*area, area->mapFromScene(centre))});
  }
  return found;
}

void RandomPlayer::TapSomething() {
  const std::vector<Control> controls = Tappable();
  if (controls.empty()) return Wait();
  const Control& control = controls[Pick(controls.size())];
  const auto* widget = qobject_cast<const ui::Widget*>(control.area->parentItem());
  // Set before the tap, so that a failure thrown during it is reported under the right action, and
  // the name is read while the widget surely exists.
  lastAction_ = "a tap on " + widget->Control()->Name();
  ++figures_.taps;
  journey_.TapAt(control.centre);
}

void RandomPlayer::TapPlot() {
  // ShowPlot drags the bare map, so an open window rules this out. The tap made instead is counted
  // under taps, not plotTaps.
  if (!InMainScene() || UIPanel::Top() || !MapMgr3D::mmgr) return TapSomething();
  const int plot = static_cast<int>(Pick(kPlots));
  lastAction_ = Format("a tap on plot {0}", plot);
  ++figures_.plotTaps;
  test::TapPlot(journey_, plot);
}

// Takes a point of the scene, not of the canvas. It does not ask which control is topmost, so a
// covered one also rules the point out.
bool RandomPlayer::OnALeftAloneControl(QPointF scenePoint) const {
  journey_.Draw();
  for (const QQuickItem* area : VisibleItems(*journey_.Window().contentItem(), "QQuickMouseArea")) {
    const auto* widget = qobject_cast<const ui::Widget*>(area->parentItem());
    if (widget && widget->Control() && kLeftAlone.contains(widget->Control()->Name()) &&
        VisibleSceneRect(*area).contains(scenePoint)) {
      return true;
    }
  }
  return false;
}

void RandomPlayer::DragSomewhere() {
  const QSizeF size = journey_.Window().size();
  const auto somewhere = [&] {
    // Inside the window's edge, which belongs to no pixel of it.
    const double x = std::uniform_real_distribution<double>(1, size.width() - 2)(random_);
    const double y = std::uniform_real_distribution<double>(1, size.height() - 2)(random_);
    return QPointF(x, y);
  };
  // A short drag that begins and ends on a button is a tap on it.
  QPointF start = somewhere();
  while (OnALeftAloneControl(start)) start = somewhere();
  const QQuickItem& canvas = *ui::Stage::CanvasOf(*journey_.Window().contentItem());
  const QPointF from = canvas.mapFromScene(start);
  const QPointF to = canvas.mapFromScene(somewhere());
  lastAction_ = Format("a drag from {0},{1} to {2},{3}", RoundToInt(from.x()), RoundToInt(from.y()),
                       RoundToInt(to.x()), RoundToInt(to.y()));
  ++figures_.drags;
  journey_.Drag(from, to);
}

void RandomPlayer::TypeSomething() {
  std::vector<QQuickItem*> fields = VisibleItems(*journey_.Window().contentItem(), "QQuickTextInput");
  const QRectF screen(QPointF(), journey_.Window().size());
  std::erase_if(fields, [&](const QQuickItem* field) {
    return !field->isEnabled() || (VisibleSceneRect(*field) & screen).isEmpty();
  });
  if (fields.empty()) return TapSomething();
  QQuickItem& field = *fields[Pick(fields.size())];
  const std::string& text = kTexts.at(Pick(kTexts.size()));
  lastAction_ = "typing " + text.substr(0, 40) + " into a field";
  // Counted even if the tap below fails to reach the field.
  ++figures_.texts;
  const QRectF visible = VisibleSceneRect(field) & screen;
  journey_.TapAt(CanvasPoint(field, field.mapFromScene(visible.center())));
  QQuickItem* editor = journey_.Window().activeFocusItem();
  // Something else lay over the field.
  if (!editor || !editor->inherits("QQuickTextInput")) return;
  // Selects what the field holds, so that the new text replaces it. An empty text has nothing to
  // commit, hence the Delete key.
  QTest::keySequence(&journey_.Window(), QKeySequence::SelectAll);
  if (text.empty()) {
    QTest::keyClick(&journey_.Window(), Qt::Key_Delete);
  } else {
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(editor, &event);
  }
  journey_.Step();
  // Half the time the player confirms with the keyboard's enter key.
  if (Chance(0.5)) QTest::keyClick(&journey_.Window(), Qt::Key_Return);
  journey_.Step();
}

void RandomPlayer::Wait() {
  constexpr float kLongestWait = 4;
  const float seconds = std::uniform_real_distribution<float>(UiDriver::kFrame, kLongestWait)(random_);
  lastAction_ = Format("a wait of {0} seconds", seconds);
  ++figures_.waits;
  journey_.Step(seconds);
}

// Needs a running server, which Play checks before the call. The step gives the client a frame in
// which to notice the loss.
void RandomPlayer::Cut() {
  ++figures_.cuts;
  journey_.Server().DropConnections();
  journey_.Step();
}

void RandomPlayer::Kill() {
  ++figures_.restarts;
  journey_.Sync();
  journey_.StopServer();
  // Compared before this method's own step, and only once the server has stopped, because the
  // comparison reads its stored state.
  CompareWithStoredState("when the server stopped");
  journey_.Step();
}

void RandomPlayer::Revive() { journey_.StartServer(); }

void RandomPlayer::Finish() {
  Revive();
  journey_.Sync();
  // Read before the connections are dropped, so that the wait below can tell the new link from
  // earlier ones. Without that wait the login state could still say loaded from the old login, and
  // the next wait would end at once.
  const int links = log_->Links();
  journey_.Server().DropConnections();
  journey_.StepUntil([&] { return log_->Links() > links; }, "the last link");
  journey_.StepUntil(
      [] {
        return LoginState::p == LoginState::kDataLoaded ||
               dynamic_cast<NewCpyPanel*>(UIPanel::Top()) != nullptr;
      },
      "the last login");
  // A reset account founds a company anew.
  if (dynamic_cast<NewCpyPanel*>(UIPanel::Top())) journey_.FoundCompany("随机实业", 1);
  journey_.Sync();
  journey_.Settle();
  journey_.StopServer();
  CompareWithStoredState("after the last login");
  // Leaves the server running for whoever uses the journey next.
  journey_.StartServer();
}

void RandomPlayer::CompareWithStoredState(const std::string& when) {
  // Between cuts the client keeps what it was last told, which must still be the server's.
  if (!InMainScene() || !Company::Self()) return;
  ++figures_.comparisons;
  const server::Store store(journey_.StateFile());
  const server::Player* player =
      store.FindIf([](const server::Player& p) { return p.company.Id == Company::Cid; });
  if (!player) return Note(Format("the server has no company {0} {1}", Company::Cid, when));
  if (Company::Self()->Money != player->company.Money) {
    Note(Format("the client's money is {0}, the server's {1}, {2}", Company::Self()->Money,
                player->company.Money, when));
  }
  std::map<int, BuildingKey> expected = ServerBuildings(*player);
  for (auto& [id, key] : expected) {
    // The client's cache caps the level of centres.
    auto& level = std::get<3>(key);
    const Ref<Building> cached = Building::Get(id);
    // Lowers the expected level only where the client stands exactly at the cap and the server is
    // above it; any other difference in level still shows.
    if (cached && cached->Lv == Building::kMaxCentreLv && level > Building::kMaxCentreLv) level = cached->Lv;
  }
  const std::map<int, BuildingKey> held = ClientBuildings();
  std::map<int, BuildingKey> onlyHeld;
  std::map<int, BuildingKey> onlyExpected;
  // Both maps are sorted by id, as set_difference requires. A building held at level 3 but stored
  // at level 4 differs as a pair and so appears in both results, which shows the two levels side
  // by side.
  std::ranges::set_difference(held, expected, std::inserter(onlyHeld, onlyHeld.end()));
  std::ranges::set_difference(expected, held, std::inserter(onlyExpected, onlyExpected.end()));
  if (!onlyHeld.empty() || !onlyExpected.empty()) {
    Note("the client holds the buildings" + Describe(onlyHeld) + " where the server has" +
         Describe(onlyExpected) + ", " + when);
  }
}

void RandomPlayer::Check(const std::string& action) {
  if (const UIPanel* top = UIPanel::Top()) figures_.windows.insert(top->Name());
  const std::vector<std::string>& warnings = journey_.Warnings();
  for (; warningsSeen_ < warnings.size(); ++warningsSeen_)
    Note("Qt warned after " + action + ": " + warnings[warningsSeen_]);
  const int failures = CaughtFailureCount();
  // Taken after each action even if no failure was caught, so that the lines quoted with a failure
  // come from its own action. Logged warnings alone make no finding.
  const std::vector<std::string> logged = log_->TakeWarnings();
  if (failures == failuresSeen_) return;
  failuresSeen_ = failures;
  std::string lines;
  for (const std::string& line : logged) lines += "\n    " + line;
  Note("a failure was caught after " + action + ":" + lines);
}

// Gives 0 to count - 1. The count must not be zero, since the subtraction would wrap round to the
// largest size.
std::size_t RandomPlayer::Pick(std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
}

bool RandomPlayer::Chance(double share) { return std::bernoulli_distribution(share)(random_); }

void RandomPlayer::Note(const std::string& finding) {
  figures_.findings.push_back(Format("action {0}: {1}", action_, finding));
}

}  // namespace game::test
