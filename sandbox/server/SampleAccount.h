#pragma once

#include "sandbox/server/Accounts.h"

namespace zanderly::sandbox {

/// Makes the registered sample account of the settings with its villages, if it is not there yet.
void keepSampleAccount(Accounts& accounts, const Value& settings);

} // namespace zanderly::sandbox
