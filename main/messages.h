// The window procedure: turns window messages into the input globals.
#pragma once

#include "platform/platform.h"

long WndProc(const platform::MSG& msg);
