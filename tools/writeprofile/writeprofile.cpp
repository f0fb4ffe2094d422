// writeprofile FILE SECTION KEY VALUE: sets KEY in [SECTION] of the settings
// file FILE the way the program itself writes it, so a script's change looks
// like one the program made: every other line kept, CR LF line ends, a link
// kept a link and the file's permission bits kept.
#include <cstdio>

#include "platform/profile.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: writeprofile FILE SECTION KEY VALUE\n");
    return 2;
  }
  if (!platform::WriteProfileString(argv[1], argv[2], argv[3], argv[4])) {
    std::fprintf(stderr, "writeprofile: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
