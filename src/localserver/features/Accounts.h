#pragma once

#include "localserver/features/Call.h"

namespace game::server {

inline constexpr std::size_t kShortestPassword = 6;

/// A player with an account that has no way to log in yet, and no company.
Player NewPlayer(const Store& store, int now);

const Player* FindByUsername(const Store& store, const std::string& username);

/// Gives the player a company as it is on its first day.
void FoundCompany(const Turn& turn, const std::string& name, int logo);

/// The name without the space around it. Refuses one that is unfit or that another company has.
std::string CheckedCompanyName(const Call& call, const std::string& name);

void OnLogin(Call& call);
void OnRegister(Call& call);
void OnCompanyNewName(Call& call);
void OnCreateCpy(Call& call);
void OnUserModify(Call& call);
void OnCompanyReGame(Call& call);

}  // namespace game::server
