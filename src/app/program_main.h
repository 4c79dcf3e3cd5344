// The program's start: the command line, the display check, the gallery and
// autoplay modes, then the game.
#pragma once

namespace skat::app {

int programMain(int argc, char** argv);

}  // namespace skat::app
