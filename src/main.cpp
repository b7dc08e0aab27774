/*
 * Starts the program by handing its arguments and RunInWindow to RunProgram.
 */
#include "boot/launch/command_line.h"
#include "boot/launch/window_loop.h"

int main(int argc, char** argv) {
  return tessaro::RunProgram(argc, argv, "Tessaro: fold the shapes until they cover the picture.", {},
                             tessaro::RunInWindow);
}
