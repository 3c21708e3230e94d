#pragma once

#include <string>
#include <vector>

#include "proto/Msg.h"

// A ranking travels in `Msg::Messages`, each row as the base64 text of its encoding.
namespace game {

std::string WriteRankingRow(const TopItem& row);

/// The rows that can be read, highest score first; equal scores keep their order of arrival.
std::vector<TopItem> ReadRanking(const Msg& reply);

}  // namespace game
