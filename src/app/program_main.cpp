#include "app/program_main.h"

#include <QApplication>
#include <cstdio>

namespace skat::app {

int programMain(int argc, char** argv) {
  QApplication application(argc, argv);
  std::puts("The table window is being built.");
  return 0;
}

}  // namespace skat::app
