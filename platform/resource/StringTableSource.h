// The current resources' string table as the source of CString::LoadString
// (platform/core/StringSource.h), which stands below the resources and so
// only asks for a registered source. The program's entry point registers it.
#pragma once

namespace platform::res {

// From now on CString::LoadString reads the current resources' string table.
void RegisterStringTable();

}  // namespace platform::res
