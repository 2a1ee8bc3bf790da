// The window's icon.
#pragma once

namespace desktop {

// To be called before the window is made.
void set_icon();

}  // namespace desktop
