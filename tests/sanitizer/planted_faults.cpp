// Commits one fault of the kind named on its command line, in code of the
// program's own, so the sanitizer build shows that the fault is reported with
// the run's options and suppressions in force.
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

// Every fault takes the value 1 from the command line's length, out of the
// optimiser's sight, so it happens at run time.

[[gnu::noinline]] int Leak(int one) {
  // The only pointer to the block is overwritten: nothing reaches it at exit.
  int* volatile lost = new int[4]{one};
  lost = nullptr;
  return lost == nullptr ? 0 : 1;
}

int SignedOverflow(int one) {
  int n = 0x7fffffff;
  n += one;
  return n;
}

int FloatToInt(int one) { return static_cast<int>(1e300 * one); }

int Race(int one) {
  int shared = 0;
  std::thread other([&shared, one] { shared += one; });
  shared += one;
  other.join();
  return shared;
}

int UnlockByOtherThread(int) {
  std::mutex m;
  m.lock();
  std::thread other([&m] { m.unlock(); });
  other.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const struct {
    const char* name;
    int (*commit)(int);
  } kFaults[] = {{"leak", Leak},
                 {"signed-overflow", SignedOverflow},
                 {"float-to-int", FloatToInt},
                 {"race", Race},
                 {"unlock-by-other-thread", UnlockByOtherThread}};
  for (const auto& fault : kFaults)
    if (argc == 2 && std::strcmp(argv[1], fault.name) == 0) {
      std::printf("%d\n", fault.commit(argc - 1));
      return 0;
    }
  std::fprintf(
      stderr,
      "usage: planted_faults leak|signed-overflow|float-to-int|race|unlock-by-other-thread\n");
  return 2;
}
