// The skat program.
#include "app/program_main.h"

int main(int argc, char** argv) { return skat::app::programMain(argc, argv); }
