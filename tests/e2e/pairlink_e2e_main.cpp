// pairlink.exe against the game simulator, both driven from outside.
#include <gtest/gtest.h>

#include <cstdio>

#include "panel_process.h"
#include "simulator.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already taken its own options out of argv and lowered argc, so 3 means the
  // program name and the two paths.
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: pairlink_e2e_tests [gtest options] PATH_OF_pairlink.exe "
                 "PATH_OF_kyodaiRPG.exe\n");
    return 2;
  }
  pairlink::testing::setProgramPath(argv[1]);
  pairlink::e2e::setSimulatorPath(argv[2]);
  return RUN_ALL_TESTS();
}
