// The error box the loaders show when a content file cannot be read.
#pragma once

#include <cstdio>
#include <string>

#include "platform/platform.h"

// Shows `text` in a box captioned "ERROR" with an OK button and the exclamation icon.
inline void Error_Box(const char* text) {
    platform::MessageBox(text, "ERROR", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// The same box for a file that could not be read. The box keeps the game's own words, which
// name no file; the line written on standard error beside it names the file and says what is
// wrong with it: "Couldn't load sceneX.bg: scene/episode1/scene5.bg: value 9 ("x") is not a
// whole number".
inline void File_Error_Box(const char* text, const std::string& path, const std::string& why) {
    std::fprintf(stderr, "%s: %s: %s\n", text, path.c_str(), why.empty() ? "cannot be read" : why.c_str());
    Error_Box(text);
}
