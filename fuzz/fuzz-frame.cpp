// Bytes as the game server might send them: cut into frames, decoded, and dispatched into the caches and to
// the handlers, as the receive task and the frame's pump do. The first byte sets how many bytes each read
// gives.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Seeds.h"
#include "account/model/Company.h"
#include "base/Log.h"
#include "city/model/Building.h"
#include "core/DataStore.h"
#include "core/GameClient.h"
#include "proto/DBTables.h"
#include "proto/PackUtils.h"
#include "shell/Records.h"

namespace game::fuzz {
namespace {

/// Gives the bytes in pieces of one size, as a socket gives what has arrived.
class Pieces final : public ByteSource {
 public:
  Pieces(std::string_view bytes, std::size_t pieceSize) : rest_(bytes), pieceSize_(pieceSize) {}

  std::size_t Receive(char* buffer, std::size_t size) override {
    const std::size_t count = std::min({size, rest_.size(), pieceSize_});
    std::copy_n(rest_.data(), count, buffer);
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
  std::size_t pieceSize_;
};

struct Listener : Owner {
  int calls = 0;
};

Listener& Handlers() {
  static Listener listener;
  return listener;
}

/// Handlers of every kind for the message's command; a message with an odd `num` makes them throw, which
/// dispatch must survive.
void Listen(Cmd cmd) {
  Listener& listener = Handlers();
  const ReplyHandler note{&listener, [&listener](Msg& msg) {
                            ++listener.calls;
                            if (msg.Num % 2 != 0) throw Failure("a handler fails");
                          }};
  GameClient::AddListener(cmd, note);
  GameClient::AddListener(Cmd::ErrorMsg, note);
  GameClient::AddListener(Cmd::LoadAnything, note);
  GameClient::AddListenerErr(cmd, note);
  GameClient::AddListenerOnce(cmd, note);
}

/// After dispatch, the cache holds each record that the message carried and did not delete.
template <class T>
void RequireCached(const Msg& msg) {
  if (!msg.DBTables) return;
  const auto& records = wire::TableOf<typename T::Fields>::Records(*msg.DBTables);
  const auto& deleted = wire::TableOf<typename T::Fields>::Ids(*msg.DBTables);
  for (std::size_t i = records.size(); i-- > 0;) {
    const auto& record = records.at(i);
    if (std::find(deleted.begin(), deleted.end(), record.Id) != deleted.end()) continue;
    // Of two records with one id, the later one stays.
    bool later = false;
    for (std::size_t j = i + 1; j < records.size(); ++j) later = later || records.at(j).Id == record.Id;
    if (later) continue;
    const Ref<T> cached = T::Get(record.Id);
    Require(cached && static_cast<const typename T::Fields&>(*cached) == record,
            "a received record is cached");
  }
}

void Take(Msg msg) {
  // What was decoded encodes to the same message again, unknown fields and all.
  const std::string bytes = msg.Msg2Bytes();
  Require(Msg::Bytes2Msg(bytes).value_or(Msg()) == msg, "a decoded message survives encoding");
  (void)msg.LogForm();

  Listen(msg.Cmd);
  GameClient::Dispatch(msg);
  RequireCached<Company>(msg);
  RequireCached<Building>(msg);
}

std::string Frame(Msg msg) { return frame::Wrap(msg.Msg2Bytes()); }

}  // namespace

std::vector<std::string> Seeds() {
  using wire::Put;
  Msg loadData(Cmd::LoadData);
  Put(loadData, wire::Company{.Id = 7, .Name = "晨港<b>贸易</b>", .Lv = 3, .Money = 1'000'000});
  Put(loadData, wire::Building{.Id = 11, .Cid = 7, .X = 12, .Bid = 2, .Lv = 4});
  Put(loadData, wire::Building{.Id = 12, .Cid = 7, .X = 13, .Bid = 9, .Lv = 1});
  Put(loadData, wire::Goods{.Id = 3, .Cid = 7, .Gid = 1, .Num = 250});

  Msg modify(Cmd::BuildingModify);
  Put(modify, wire::Building{.Id = 11, .Cid = 7, .Bid = 2, .Lv = 5});
  Put(modify, wire::Building{.Id = 11, .Cid = 7, .Bid = 2, .Lv = 6});
  wire::PutDeletion<wire::Building>(modify, 12);

  Msg loadAll(Cmd::MarketLoadAll);
  Put(loadAll, wire::Market{.Id = 1, .Gid = 4, .Price = 8.5F, .Num = -20});

  Msg numbers(Cmd::StockModify);
  numbers.Num = 3;
  numbers.Nums = {1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  numbers.Floats = {std::nanf(""), std::numeric_limits<float>::infinity(), -0.0F};
  numbers.Doubles = {1e308, std::nan(""), 5e-324};
  numbers.Messages = {"", "一", std::string(300, 'x')};

  Msg error(Cmd::BuildingAdd);
  error.Param = wire::Param::Error;
  error.ErrorLv = wire::ErrorLv::Db;
  error.Code = 12;
  error.Message = "<color=#FF0000>失败</color>";

  std::vector<std::string> seeds;
  for (const Msg& msg : {Msg(Cmd::LinkOk), loadData, modify, loadAll, numbers, error, Msg(Cmd::Ping)}) {
    seeds.push_back('\x40' + Frame(msg));
  }
  seeds.push_back('\x01' + Frame(loadData) + Frame(modify) + Frame(error));
  seeds.push_back(std::string("\x07\x00\x00\x00\x00", 5) + Frame(numbers));
  return seeds;
}

}  // namespace game::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace game;
  static const bool ready = [] {
    EnrolRecordTables();
    Log::SetSink([](Log::Level, std::string_view) {});
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Pieces source(bytes.substr(1), 1 + static_cast<unsigned char>(bytes[0]));
  try {
    while (std::optional<Msg> msg = PackUtils<Msg>::_ToMsg(source)) fuzz::Take(std::move(*msg));
  } catch (const Failure&) {
    // What cannot be read ends the connection, as the receive task does.
  }
  return 0;
}
