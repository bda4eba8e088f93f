// The desktop executable: everything lives in the game library.
#include <string>
#include <vector>

#include "game/boot/GameApp.h"

int main(int argc, char** argv) { return GameApp::Main(std::vector<std::string>(argv + 1, argv + argc)); }
