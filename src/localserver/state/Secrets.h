#pragma once

#include <string>

namespace game::server {

/// A salted PBKDF2 hash, as "rounds:salt:digest".
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);

/// Tokens are long and random, and accounts are looked up by them, so their hash has no salt.
std::string HashToken(const std::string& token);

}  // namespace game::server
