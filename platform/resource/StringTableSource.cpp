/*
 * Passes the address of LoadString down to core; no string is read here.
 */
#include "platform/resource/StringTableSource.h"

#include "platform/core/StringSource.h"
#include "platform/resource/ResourceLoaders.h"

namespace platform::res {

void RegisterStringTable() { core::SetStringSource(&LoadString); }

}  // namespace platform::res
