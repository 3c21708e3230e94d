// Every window of the gallery over caches that no sound server would send: empty ones, and records whose
// references lead nowhere, whose numbers stand at the borders or are NaN, and whose names are long and full
// of markup. The window is opened over them and then told that they changed again. None may crash, fetch
// anything, make Qt complain, or stay open when it is closed.

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <limits>

#include "account/model/Cdkey.h"
#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "account/model/ExpCfg.h"
#include "account/model/Financial.h"
#include "account/model/User.h"
#include "account/model/UserSet.h"
#include "base/Failure.h"
#include "base/TypeName.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildExtend.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/model/CityCfg.h"
#include "city/model/LandCfg.h"
#include "gallery/Gallery.h"
#include "production/model/Employees.h"
#include "production/model/EmployeesName.h"
#include "production/model/EmployeesSurname.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "production/model/GoodsLog.h"
#include "production/model/GoodsSellCfg.h"
#include "production/model/Study.h"
#include "shell/guide/Guide.h"
#include "shell/model/GameNotice.h"
#include "shell/model/SysCfg.h"
#include "shell/panel/UIPanel.h"
#include "social/model/Achievement.h"
#include "social/model/AchievementCfg.h"
#include "social/model/BaseModel.h"
#include "social/model/BeginnerTask.h"
#include "social/model/Chat.h"
#include "social/model/Mail.h"
#include "support/Caches.h"
#include "trade/model/Bank.h"
#include "trade/model/BankBusiness.h"
#include "trade/model/Contract.h"
#include "trade/model/Market.h"
#include "trade/model/MarketLog.h"
#include "trade/model/PortCfg.h"
#include "trade/model/PortMarket.h"
#include "trade/model/PortShip.h"
#include "trade/model/PortShipCfg.h"
#include "trade/model/Stock.h"
#include "trade/model/StockAccount.h"
#include "trade/model/StockAccountLog.h"
#include "trade/model/StockItem.h"
#include "trade/model/Trade.h"
#include "trade/model/TradeLog.h"

namespace game::test {
namespace {

namespace pb = google::protobuf;

using testing::IsEmpty;

// Empty sends tables without records, MissingReferences changes only fields that IsReference
// accepts, and Extremes changes only the others. CaseName uses the numeric value as an index into
// its list of names, so the two must keep the same order.
enum class Poison { Empty, MissingReferences, Extremes };

/// A name that is long, holds every kind of tag, and would make the toolkit fetch two pictures if it were
/// read as markup.
const std::string kHostileName =
    "<b>晨港<img src=\"file:///nonexistent/dawnport-fetch.png\"><color=#FF0000>" + std::string(40, '&') +
    "<img src=\"http://127.0.0.1:9/dawnport-fetch.png\">" +
    [] {
      // The character takes several bytes in UTF-8, so it is appended as a string; the constructor
      // that repeats a single char could not produce it.
      std::string many;
      for (int i = 0; i < 120; ++i) many += "晨";
      return many;
    }() +
    "</b></color><a href=\"http://127.0.0.1:9/\">链接</a>\n\t第二行 &amp; &lt;";

// Spoil adds the field's index to this, so the field at index 3 gets 987,657 and two references of
// one record point to different ids. Elements of one repeated field all get the same id.
constexpr int kMissingId = 987'654;

// Goes by the ending alone, so "Id", "Cid" and "Bid" all count as references. A field added to the
// schema is sorted into one poison or the other by how its name ends.
bool IsReference(const std::string& field) { return field.ends_with("id") || field.ends_with("Id"); }

// Picks by remainder, so the same field gets the same value in every run. For floating types index
// 7 gives 7 % 5 = 2, negative infinity; for integers an even index gives the maximum and an odd
// one the minimum. The index must not be negative.
template <class Number>
Number Extreme(int which) {
  if constexpr (std::is_floating_point_v<Number>) {
    constexpr Number kValues[] = {std::numeric_limits<Number>::quiet_NaN(),
                                  std::numeric_limits<Number>::infinity(),
                                  -std::numeric_limits<Number>::infinity(),
                                  std::numeric_limits<Number>::max(), std::numeric_limits<Number>::lowest()};
    return kValues[which % std::size(kValues)];
  } else {
    return which % 2 == 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
  }
}

/// Spoils every field of the message but the record's own id, after the poison's kind.
void Spoil(pb::Message& message, Poison poison, bool isRecord) {
  const pb::Descriptor& type = *message.GetDescriptor();
  const pb::Reflection& fields = *message.GetReflection();
  for (int i = 0; i < type.field_count(); ++i) {
    const pb::FieldDescriptor& field = *type.field(i);
    // The record keeps its key, so what is sent still belongs to the record it was made from.
    // Nested messages are passed with isRecord false, and an "Id" inside them is treated like
    // other references.
    if (isRecord && field.name() == "Id") continue;
    const bool reference = IsReference(field.name());
    if (poison == Poison::MissingReferences && !reference) continue;
    if (poison == Poison::Extremes && reference) continue;
    // A repeated field keeps its length: each element is overwritten, none is added, and an empty
    // list stays empty.
    const int count = field.is_repeated() ? fields.FieldSize(message, &field) : 1;
    for (int at = 0; at < count; ++at) {
      const bool repeated = field.is_repeated();
      switch (field.cpp_type()) {
        using enum pb::FieldDescriptor::CppType;
        case CPPTYPE_INT32: {
          // Adding the position to the field's index makes neighbouring elements differ: in the
          // field at index 2, element 0 gets the maximum and element 1 the minimum.
          const std::int32_t value =
              poison == Poison::Extremes ? Extreme<std::int32_t>(i + at) : kMissingId + i;
          repeated ? fields.SetRepeatedInt32(&message, &field, at, value)
                   : fields.SetInt32(&message, &field, value);
          break;
        }
        case CPPTYPE_INT64: {
          const std::int64_t value =
              poison == Poison::Extremes ? Extreme<std::int64_t>(i + at) : kMissingId + i;
          repeated ? fields.SetRepeatedInt64(&message, &field, at, value)
                   : fields.SetInt64(&message, &field, value);
          break;
        }
        case CPPTYPE_FLOAT:
          repeated ? fields.SetRepeatedFloat(&message, &field, at, Extreme<float>(i + at))
                   : fields.SetFloat(&message, &field, Extreme<float>(i + at));
          break;
        case CPPTYPE_DOUBLE:
          repeated ? fields.SetRepeatedDouble(&message, &field, at, Extreme<double>(i + at))
                   : fields.SetDouble(&message, &field, Extreme<double>(i + at));
          break;
        // SetEnumValue takes a plain number, where SetEnum would need the descriptor of a declared
        // value.
        case CPPTYPE_ENUM:
          repeated ? fields.SetRepeatedEnumValue(&message, &field, at, 1000)
                   : fields.SetEnumValue(&message, &field, 1000);
          break;
        case CPPTYPE_STRING:
          // Only Extremes touches text. A string field whose name looks like a reference keeps its
          // content under MissingReferences, since the missing id is a number.
          if (poison == Poison::Extremes) {
            repeated ? fields.SetRepeatedString(&message, &field, at, kHostileName)
                     : fields.SetString(&message, &field, kHostileName);
          }
          break;
        case CPPTYPE_MESSAGE:
          // MutableMessage creates a single nested message that was absent, so it is present after
          // spoiling. This relies on no message type holding itself as a single field, as each
          // step down would create another.
          Spoil(repeated ? *fields.MutableRepeatedMessage(&message, &field, at)
                         : *fields.MutableMessage(&message, &field),
                poison, false);
          break;
        default:
          break;
      }
    }
  }
}

// The record goes through its own wire encoding into a protobuf message of the same type name, is
// changed there by reflection, and is decoded back. That lets one Spoil serve all tables without
// naming their fields.
template <class Fields>
Fields Spoilt(const Fields& record, Poison poison) {
  // Looked up once for each Fields type. The factory owns the prototype, so the reference stays
  // valid. If the lookup throws, the static remains uninitialised and the next call tries again.
  static const pb::Message& prototype = []() -> const pb::Message& {
    const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(
        "game.wire.mirror." + TypeName(typeid(Fields)));
    if (!type) throw Failure("no mirror of " + TypeName(typeid(Fields)));
    return *pb::MessageFactory::generated_factory()->GetPrototype(type);
  }();
  const std::unique_ptr<pb::Message> mirror(prototype.New());
  // Failing here means that the record's encoding and its mirror no longer agree.
  if (!mirror->ParseFromString(wire::Encode(record))) throw Failure("a record does not parse");
  Spoil(*mirror, poison, true);
  return wire::Decode<Fields>(mirror->SerializeAsString());
}

/// Spoils the cache of one table, through the wire as the server would: an empty table, or every record
/// changed.
template <class T>
void SpoilTable(Poison poison) {
  using enum wire::TableOp;
  // A LoadAll message to which no record is added stands for the empty table.
  if (poison == Poison::Empty) return Deliver(Msg(T::Command(LoadAll)));
  Msg msg(T::Command(Modify));
  wire::TablesOf(msg);
  // The message is completed before it is delivered, so the cache is not changed while its records
  // are being walked.
  for (const Ref<T>& record : T::GetAll()) wire::Put(msg, Spoilt<typename T::Fields>(*record, poison));
  Deliver(std::move(msg));
}

template <class... Records>
void SpoilAll(Poison poison) {
  // The comparison covers order as well as content, because TableList types with the same tables
  // in another sequence are different types. A table added to the schema stops the build until it
  // is listed.
  static_assert(std::is_same_v<wire::TableList<typename Records::Fields...>, wire::AllTables>,
                "every table of the schema is spoilt");
  (SpoilTable<Records>(poison), ...);
}

void SpoilEveryTable(Poison poison) {
  // Must name the record classes in the order of wire::AllTables, or the assertion in SpoilAll
  // fails.
  SpoilAll<Achievement, AchievementCfg, Bank, BankBusiness, BaseModel, BeginnerTask, BuildConfig, BuildExtend,
           BuildLand, Building, Cdkey, Chat, CityCfg, Company, CompanyLog, Contract, Employees, EmployeesName,
           EmployeesSurname, ExpCfg, Financial, GameNotice, Goods, GoodsConfig, GoodsLog, GoodsSellCfg,
           LandCfg, Mail, Market, MarketLog, PortCfg, PortMarket, PortShip, PortShipCfg, Stock, StockAccount,
           StockAccountLog, StockItem, Study, SysCfg, Trade, TradeLog, User, UserSet>(poison);
}

/// Counts what the QML engine is asked to fetch over the network.
class CountingNetwork : public QQmlNetworkAccessManagerFactory {
 public:
  class Manager : public QNetworkAccessManager {
   public:
    // Holds a reference to the factory's counter, so the factory must outlive the managers it has
    // created.
    explicit Manager(QObject* parent, int& fetches) : QNetworkAccessManager(parent), fetches_(fetches) {}

   protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* data) override {
      // Counts first and then passes the request on, so a fetch still runs its normal course and
      // the test sees it in the total.
      ++fetches_;
      return QNetworkAccessManager::createRequest(operation, request, data);
    }

   private:
    int& fetches_;
  };

  QNetworkAccessManager* create(QObject* parent) override { return new Manager(parent, fetches); }

  int fetches = 0;
};

/// Closes the windows from the top by their crosses, or by code where a window has none. A guide lets only
/// its own buttons be tapped, so the player leaves it first.
void CloseEveryWindow(UiDriver& driver) {
  Guide& guide = GameScene::Current()->Guiding;
  if (guide.IsActive()) {
    driver.Tap(guide.退出引导);
    driver.Settle();
  }
  // Eight attempts at most, so a window that refuses to close cannot keep the test running
  // forever. Whatever is left open is caught by the caller's check that no window remains.
  for (int left = 8; UIPanel::Top() && left > 0; --left) {
    UIPanel& top = *UIPanel::Top();
    if (top.x.IsActive()) {
      // An exception from the tap is reported with the window's class name, and the loop goes on
      // to its next attempt.
      EXPECT_NO_THROW(driver.Tap(top.x)) << top.ClassName();
    } else {
      UIPanel::ClosePanel();
    }
    driver.Settle();
  }
}

struct Case {
  GalleryEntry entry;
  Poison poison;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.entry.name; }

// Crosses each entry with the three poisons, so two entries give six cases.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const GalleryEntry& entry : Gallery()) {
    for (const Poison poison : {Poison::Empty, Poison::MissingReferences, Poison::Extremes}) {
      cases.push_back({entry, poison});
    }
  }
  return cases;
}

using HostileData = testing::TestWithParam<Case>;

TEST_P(HostileData, NeitherBreaksNorFetchesAndTheWindowCloses) {
  const auto& [entry, poison] = GetParam();
  const std::unique_ptr<UiDriver> driver = Prepare(entry.setting);
  CountingNetwork network;
  // The engine is reached through the first item in the window; value(0) gives null instead of
  // reading past the end when there is none.
  QQmlEngine* engine = qmlEngine(driver->Window().contentItem()->childItems().value(0));
  ASSERT_TRUE(engine);
  engine->setNetworkAccessManagerFactory(&network);

  SpoilEveryTable(poison);
  if (poison == Poison::Extremes) {
    // Proves that the spoilt records reached the cache. Without it, a delivery that was ignored
    // would leave sound data and the test would pass without testing anything.
    for (const Ref<Company>& company : Company::GetAll()) ASSERT_EQ(company->Name, kHostileName);
  }
  driver->Settle();
  // The entry may find nothing to show; a failure is caught and logged as the game would.
  Guarded([&] { entry.show(*driver); }, entry.name);
  driver->Settle();
  driver->Draw();
  // Spoils the caches once more with the window open, which exercises its updating as well as its
  // first showing.
  SpoilEveryTable(poison);
  driver->Settle();
  driver->Draw();
  // Recorded in the test report and not required to be zero, since an entry may fail in a
  // controlled way when its data is gone.
  RecordProperty("caught_failures", CaughtFailureCount());

  EXPECT_THAT(driver->Warnings(), IsEmpty());
  EXPECT_EQ(network.fetches, 0);
  CloseEveryWindow(*driver);
  EXPECT_EQ(UIPanel::Top(), nullptr);
  // Asked again because closing the windows can bring warnings of its own.
  EXPECT_THAT(driver->Warnings(), IsEmpty());
  // The engine does not own the factory, and network, declared after driver, is destroyed before
  // it. The engine has to let go of it while it still exists.
  engine->setNetworkAccessManagerFactory(nullptr);
}

std::string CaseName(const testing::TestParamInfo<Case>& instance) {
  constexpr std::array<const char*, 3> kPoisons{"Empty", "MissingReferences", "Extremes"};
  // An entry named List under Extremes becomes "ListOverExtremes". The call to at() throws if a
  // poison is added without a name.
  return instance.param.entry.name + "Over" + kPoisons.at(static_cast<std::size_t>(instance.param.poison));
}

INSTANTIATE_TEST_SUITE_P(Gallery, HostileData, testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace game::test
