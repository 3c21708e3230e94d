#include "localserver/ServiceTest.h"

#include <QFile>

#include "localserver/LocalServer.h"

namespace game::server::test {
namespace {

template <class Record>
void Apply(const wire::DBTables& tables, Table<Record>& table) {
  for (const Record& record : wire::TableOf<Record>::Records(tables)) {
    table.Remove(record.Id);
    table.Add(record);
  }
  for (const int id : wire::TableOf<Record>::Ids(tables)) table.Remove(id);
}

}  // namespace

wire::Msg TokenLogin(const std::string& token) {
  return {.Message = "1.1.0", .LoginMessage = {{.Token = token}}};
}

wire::Msg AccountLogin(const std::string& username, const std::string& password) {
  return {.Message = "1.1.0", .LoginMessage = {{username, password}}};
}

wire::Msg BuildOrder(const wire::Building& building, bool autoBuy) {
  wire::Msg request{.Num = autoBuy ? 1 : 0};
  wire::Put(request, building);
  return request;
}

QByteArray ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ServiceTest::Restart() {
  service.emplace(
      StateFile(), [this] { return now; }, "http://127.0.0.1/");
  session = {};
}

Msg ServiceTest::Send(Cmd cmd, wire::Msg request) {
  request.Cmd = cmd;
  Msg reply = service->Answer(session, request);
  EXPECT_EQ(reply.Cmd, cmd);
  EXPECT_EQ(static_cast<bool>(reply.DBTables), reply.Param == Param::Success);
  if (!reply.DBTables) return reply;
  for (const wire::User& user : reply.DBTables->Users) me.user = user;
  if (const wire::Company* own = reply.DBTables->Companys.Find(me.user.Cid)) me.company = *own;
  Player::ForEachTable([&](auto table) { Apply(*reply.DBTables, me.*table); });
  return reply;
}

Msg ServiceTest::Do(Cmd cmd, wire::Msg request) {
  Msg reply = Send(cmd, std::move(request));
  if (reply.Param != Param::Success) throw Failure(reply.ToString());
  return reply;
}

std::string ServiceTest::RefusalOf(Cmd cmd, wire::Msg request) {
  const QByteArray before = ReadFile(StateFile());
  const Msg reply = Send(cmd, std::move(request));
  if (reply.Param == Param::Success) return {};
  EXPECT_TRUE(ReadFile(StateFile()) == before);
  return reply.Code > 0 ? ErrorText(reply.Code) : reply.Message;
}

void ServiceTest::StartNewCompany() {
  Do(Cmd::Login, TokenLogin());
  Do(Cmd::CreateCpy, {.Message = "试验农庄", .Num = 7});
  Do(Cmd::LoadData);
}

void ServiceTest::StartDemoCompany() {
  service->CreateDemoAccount(kPassword);
  Do(Cmd::Login, AccountLogin(LocalServer::kDemoUsername));
  Do(Cmd::LoadData);
}

int ServiceTest::Build(int type, int plot) {
  Do(Cmd::BuildingAdd, BuildOrder({.X = plot, .Bid = type}));
  const int id = On(plot).Id;
  Finish(id);
  return id;
}

Msg ServiceTest::Finish(int buildingId) {
  now = std::max(now, BuildingOf(buildingId).Overtime);
  return Do(Cmd::BuildAct, {.Num = buildingId});
}

std::int64_t ServiceTest::Held(int gid) const {
  std::int64_t units = 0;
  for (const wire::Goods& stack : me.stacks) units += stack.Gid == gid ? stack.Num : 0;
  return units;
}

}  // namespace game::server::test
