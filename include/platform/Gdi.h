// Everything of the graphics layer that the application code sees: the
// records and constants, the system's calls and the framework's wrappers.
#pragma once

#include "platform/core/GdiTypes.h"
#include "platform/framework/ClientDc.h"
#include "platform/framework/Dc.h"
#include "platform/framework/GdiWrappers.h"
#include "platform/gdi/GdiApi.h"
