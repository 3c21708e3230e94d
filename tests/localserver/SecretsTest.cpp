#include <gtest/gtest.h>

#include "localserver/state/Secrets.h"

namespace game::server {
namespace {

// Published PBKDF2-HMAC-SHA256 keys, of which a hash keeps the first 32 bytes; a hash of no rounds or of
// another form matches nothing.
TEST(SecretsTest, APasswordMatchesItsPbkdf2HashAndNothingElse) {
  struct Case {
    const char* password;
    const char* hash;
    bool matches;
  };
  const Case cases[] = {
      {"passwd", "1:salt:55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc", true},
      {"Password", "80000:NaCl:4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56", true},
      {"password", "80000:NaCl:4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56", false},
      {"passwd", "2:salt:55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc", false},
      {"passwd", "0:salt:55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc", false},
      {"passwd", "1:salt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PasswordMatches(c.password, c.hash), c.matches) << c.hash;
}

TEST(SecretsTest, EachHashHasItsOwnSalt) {
  const std::string first = HashPassword("correct horse");
  const std::string second = HashPassword("correct horse");
  EXPECT_NE(first, second);
  EXPECT_TRUE(first.starts_with("50000:"));
  EXPECT_TRUE(PasswordMatches("correct horse", first));
  EXPECT_TRUE(PasswordMatches("correct horse", second));
  EXPECT_FALSE(PasswordMatches("correct horsf", first));
}

}  // namespace
}  // namespace game::server
