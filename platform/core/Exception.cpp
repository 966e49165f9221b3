/*
 * Defines the run-time class record that links CException to CObject.
 */
#include "platform/core/Exception.h"

IMPLEMENT_DYNAMIC(CException, CObject)
