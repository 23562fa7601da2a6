// The desktop program Halvard.
#include "Startup.h"

int main(int argc, char** argv) {
  return halvard::app::RunApplication(argc, argv);
}
