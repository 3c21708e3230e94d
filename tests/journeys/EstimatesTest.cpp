/*
 * Works out the same figures twice for one demo company, with the client's models and with the
 * local server's rules, and expects them to agree. The fixture establishes the company on the
 * server's side, has the server write its configs and changes into a reply, and stores that reply
 * in the client's caches, so both sides speak of the same data without a connection. The tests
 * then walk the client's buildings and goods and put the same question to both.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "account/model/Company.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "localserver/DemoCompany.h"
#include "localserver/features/Accounts.h"
#include "localserver/features/Loading.h"
#include "localserver/rules/Acts.h"
#include "localserver/rules/Rates.h"
#include "production/model/GoodsConfig.h"
#include "production/model/GoodsSellCfg.h"
#include "production/model/Study.h"
#include "support/Caches.h"

// The client and the local server share no formula. What a screen promises must still be what happens, here
// for a company with centres, directors, managers, research and fame.
namespace game {
namespace {

class EstimatesTest : public testing::Test {
 protected:
  EstimatesTest() {
    server::EstablishDemoCompany(turn);
    Msg reply;
    server::Player known;
    server::Session session;
    const Msg request;
    const std::string downloadPage;
    server::Call call{turn, request, reply, known, session, store, downloadPage};
    server::OnLoadConfigs(call);
    server::WriteChanges(known, player, reply);
    test::SetGameTime(turn.now);
    test::Store(reply);
    Company::Cid = player.company.Id;
  }

  // The order of these members matters, because each is built from the one before: the store from
  // the folder's path, the player from the store, the turn from the player.
  QTemporaryDir folder;
  server::Store store{folder.filePath("state").toStdString()};
  server::Player player = server::NewPlayer(store, 0);
  server::Turn turn{player, 1000 * server::kDay + 15 * server::kHour};
};

TEST_F(EstimatesTest, OfBuildingsAndPlotsAreTheServers) {
  for (const Ref<Building>& b : Building::GetAll()) {
    SCOPED_TRACE(b->NameLv());
    EXPECT_EQ(b->Wages(), server::HourlyWages(turn, *b));
    EXPECT_EQ(b->Config()->GetSeconds(b->Lv), server::ConstructionSeconds(server::TypeOf(*b), b->Lv));
    if (b->Config()->BMod() == BuildMod::公寓) {
      EXPECT_EQ(b->ApartmentPer() * 70000 * b->Lv, server::HourlyRent(turn, *b));
    }
  }
  for (int plot = -1; plot <= 56; ++plot) {
    EXPECT_EQ(LandCfg::CheckIsOpen(plot, Company::Self()), server::IsPlotOpen(turn, plot)) << plot;
  }
  // The loop variable is the cached company's own level, so both sides read the lowered value. It
  // ends at 0, so checks that need the real level belong above it.
  for (int& level = Company::Self()->Lv; level > 0; --level) {
    EXPECT_EQ(Company::Self()->MaxSeconds(), server::LongestOrder(*Company::Self())) << level;
  }
}

TEST_F(EstimatesTest, OfMakingAndSellingAreTheServers) {
  // With an empty cache the loops below would pass without comparing anything.
  ASSERT_GT(Building::GetAll().size(), 20);
  for (const Ref<Building>& b : Building::GetAll()) {
    for (const Ref<GoodsConfig>& cfg : b->Config()->GetGoodsList()) {
      SCOPED_TRACE(b->NameLv() + " " + cfg->Name);
      const server::GoodsType& goods = server::GoodsOf(cfg->Id);
      if (server::TypeOf(*b).Produces()) {
        EXPECT_FLOAT_EQ(cfg->_实际产能(b), server::HourlyOutput(turn, *b, goods));
        EXPECT_EQ(b->Wages() - b->WagesMgrLower(cfg->Study()->Plv()),
                  server::ProductionWages(turn, *b, goods));
        EXPECT_EQ(cfg->Study()->Star(), server::ResearchStars(turn, goods));
      } else if (GoodsSellCfg::Get(cfg->Id)) {
        // A fresh record, because each keeps the wages of the first shop that it is asked about.
        const Ref<GoodsSellCfg> retail = GoodsSellCfg::New(goods.retail);
        EXPECT_FLOAT_EQ(retail->_实际销量(b), server::HourlySales(turn, *b, goods));
        for (const int stars : {0, 1, 3, 7, 12}) {
          EXPECT_FLOAT_EQ(retail->RetailPrice(stars, b->Config()->Wages),
                          server::RetailPrice(turn, *b, goods, stars));
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
