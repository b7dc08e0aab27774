/*
 * Encodes the two sample films into the folder named on the command line and stops at the first
 * failure.
 */
#include <fmt/format.h>

#include "clips/films.h"

int main(int argc, char** argv) {
  // A leading dash is taken as an option, not as a folder, and brings up the usage text.
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "Usage: clips FOLDER\nWrites the sample films of the cross-promotion card into FOLDER.\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    tessaro::EncodeFilm(tessaro::CometHopFilm(), folder / "comet_hop.ogv");
    tessaro::EncodeFilm(tessaro::CairnKeeperFilm(), folder / "cairn_keeper.ogv");
  } catch (const std::exception& error) {
    fmt::print(stderr, "Cannot write the films into {}: {}\n", folder.string(), error.what());
    return 1;
  }
}
