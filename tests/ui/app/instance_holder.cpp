// Holds the program's single-instance lock in a process of its own, as a
// running first instance does, until its standard input closes.
#include <cstdio>

#include <wx/init.h>
#include <wx/snglinst.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  wxInitializer init;
  wxSingleInstanceChecker checker;
  if (!checker.Create("PreventSecondInstance", argv[1]) || checker.IsAnotherRunning()) return 1;
  std::puts("ready");
  std::fflush(stdout);
  int c;
  while ((c = std::getchar()) != EOF) {
  }
  return 0;
}
