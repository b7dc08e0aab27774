/*
 * Turns the arguments into a `LaunchOptions`, passes it to the caller's function and gives each
 * way of failing an exit status. The options are declared first, parsing then writes through their
 * `Take` callbacks, and the folder defaults fill what is still empty just before the program runs.
 */
#include "boot/launch/command_line.h"

#include <cstdlib>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "boot/launch/common_options.h"
#include "engine/core/console.h"

namespace tessaro {

namespace {

constexpr int kBadUsage = 2;

void Declare(CLI::App& parser, const std::vector<ValueOption>& options) {
  for (const ValueOption& option : options) {
    // Captured by value, because the lists given to `Declare` may be temporaries, as the common
    // options are, while the parser calls this later, in `parse`.
    const auto take = [option](const CLI::results_t& values) {
      if (option.Take(values.back())) return true;
      throw CLI::ValidationError(option.Name, fmt::format("\"{}\" is not a valid {}", values.back(), option.Form));
    };
    parser.add_option(option.Name, take, option.Help)->type_name(option.Form);
  }
}

int Fail(const std::exception& error, int status) {
  Console::WriteLine(fmt::format("tessaro: {}", error.what()));
  return status;
}

}  // namespace

int RunProgram(int argc, char** argv, const std::string& description, const std::vector<ValueOption>& ownOptions,
               const std::function<int(const LaunchOptions&)>& program) {
  LaunchOptions options;
  CLI::App parser(description);
  parser.set_version_flag("--version", "Tessaro " TESSARO_VERSION);
  parser.add_flag_callback(
      "--development", [&] { options.Device.IsDevelopmentBuild = true; }, "Debug options on F1, and level stepping");
  Declare(parser, CommonOptions(options));
  Declare(parser, ownOptions);

  try {
    parser.parse(argc, argv);
    UseDefaultFolders(options);
    return program(options);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. `Success` derives from `ParseError`, so
    // it must be caught first or `--version` would end as bad usage.
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    return Fail(error, kBadUsage);
  } catch (const std::exception& error) {
    return Fail(error, EXIT_FAILURE);
  }
}

}  // namespace tessaro
