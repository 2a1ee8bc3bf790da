// The one object that every part of the game is handed.
#pragma once

#include "frame.h"
#include "platform.h"
#include "state.h"

namespace game {

struct Game {
  platform::Platform& platform;
  State& state;
  Frame frame{platform};
};

}  // namespace game
