// The life of the process: its start, its three threads and its orderly end.
#pragma once

#include "platform.h"

namespace desktop {

// What the game thread runs. It ends by one of the platform's ways out, never by returning.
using Routine = void (*)(platform::Platform&);

// The calling thread becomes the display thread. Gives the exit code.
int run_program(Routine routine);

}  // namespace desktop
