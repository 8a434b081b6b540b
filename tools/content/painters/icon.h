// The game's icon for the desktop: the title's red seal with its gold V.
#pragma once

#include <string>

namespace painters {

// Writes the icon as <folder>/hicolor/<S>x<S>/apps/varnoth.png for each size the desktops look
// for (16 to 256 pixels), each drawn at its own size. False when a file cannot be written.
bool Write_Icons(const std::string& folder);

} // namespace painters
