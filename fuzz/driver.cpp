// Stand-alone driver for the fuzz targets when they are not linked with libFuzzer:
// replays every file of the given folders and then a bounded number of inputs
// mutated from them with a fixed seed, so that a run is repeatable in the tests.
//
//   fuzz_target [--runs=N] [--seed=S] folder-or-file...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Collect(const std::filesystem::path& path, std::vector<Bytes>& corpus) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) corpus.push_back(ReadFile(file));
  } else if (std::filesystem::is_regular_file(path, error)) {
    corpus.push_back(ReadFile(path));
  }
}

Bytes Mutate(Bytes input, std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < edits; ++i) {
    const std::size_t at = input.empty() ? 0 : random() % input.size();
    switch (random() % 6) {
      case 0:  // flip a byte
        if (!input.empty()) input[at] = static_cast<std::uint8_t>(byte(random));
        break;
      case 1:  // insert a byte
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(byte(random)));
        break;
      case 2:  // erase a run
        if (!input.empty()) {
          const std::size_t length = std::min<std::size_t>(input.size() - at, 1 + random() % 16);
          input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                      input.begin() + static_cast<std::ptrdiff_t>(at + length));
        }
        break;
      case 3:  // truncate
        input.resize(at);
        break;
      case 4:  // a digit where a digit may be expected
        if (!input.empty()) input[at] = static_cast<std::uint8_t>('0' + random() % 10);
        break;
      default:  // duplicate a run
        if (!input.empty()) {
          const std::size_t length = std::min<std::size_t>(input.size() - at, 1 + random() % 64);
          Bytes run(input.begin() + static_cast<std::ptrdiff_t>(at),
                    input.begin() + static_cast<std::ptrdiff_t>(at + length));
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        }
        break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 1000;
  unsigned seed = 12345;
  std::vector<Bytes> corpus;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::atol(argv[i] + 7);
    else if (std::strncmp(argv[i], "--seed=", 7) == 0) seed = static_cast<unsigned>(std::atol(argv[i] + 7));
    else Collect(argv[i], corpus);
  }
  for (const auto& input : corpus) LLVMFuzzerTestOneInput(input.data(), input.size());
  if (corpus.empty()) corpus.push_back({});
  std::mt19937 random(seed);
  for (long run = 0; run < runs; ++run) {
    const Bytes input = Mutate(corpus[random() % corpus.size()], random);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("%zu seed inputs and %ld mutated inputs ran\n", corpus.size(), runs);
  return 0;
}
