/*
 * Turns ranking records into base64 text and back. Reading drops each row that fails either
 * decoding step, then sorts the survivors by score.
 */
#include "proto/Ranking.h"

#include <google/protobuf/stubs/strutil.h>

#include "base/Checked.h"

namespace game {

std::string WriteRankingRow(const TopItem& row) {
  std::string text;
  google::protobuf::Base64Escape(Encode(row), &text);
  return text;
}

std::vector<TopItem> ReadRanking(const Msg& reply) {
  std::vector<TopItem> rows;
  for (const std::string& text : reply.Messages) {
    std::string bytes;
    // Bad base64 is reported by the return value, bad record bytes by a Failure; either way only
    // this row is lost.
    if (!google::protobuf::Base64Unescape(text, &bytes)) continue;
    try {
      rows.push_back(wire::Decode<TopItem>(bytes));
    } catch (const Failure&) {
      // One bad row does not cost the player the others.
    }
  }
  SortByDescending(rows, &TopItem::Score);
  return rows;
}

}  // namespace game
