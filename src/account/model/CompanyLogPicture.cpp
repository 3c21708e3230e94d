/*
 * Builds the picture's path from the raw Ltype: 3 loads Images/lumo/ledger/kind3.
 */
#include "account/model/CompanyLog.h"
#include "base/Format.h"
#include "shell/GT.h"

namespace game {

Sprite CompanyLog::KindSprite() const { return GT::LoadSprite(Format("Images/lumo/ledger/kind{0}", Ltype)); }

}  // namespace game
