/*
 * Declares the company request handlers and ProfileOf, which builds a rival's profile for today.
 */
#pragma once

#include "localserver/features/Call.h"

namespace game::server {

wire::Company ProfileOf(const Turn& turn, const Rival& rival);

void OnCompanyLoadOther(Call& call);
void OnCompanyModify(Call& call);
void OnCompanyLogLoad(Call& call);
void OnCdkeyLoadOnce(Call& call);

}  // namespace game::server
