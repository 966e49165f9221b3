#include "platform/gdi/DeviceContext.h"

HDC__::HDC__(Kind k) : kind(k) {}

HDC__::~HDC__() = default;
