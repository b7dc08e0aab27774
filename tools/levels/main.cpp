/*
 * Declares the command line and runs the chosen command. Options and subcommands all write into
 * one LevelToolOptions, which each command receives. The command runs as a callback inside
 * app.parse, once its options have been read, so that single call both parses and does the work.
 */
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "levels/commands/commands.h"

int main(int argc, char** argv) {
  using namespace tessaro;

  LevelToolOptions options;
  CLI::App app("Makes and reviews the levels. Run it from the top of the repository.");
  // This must come before the options and subcommands are added, since they take over these
  // settings as they are created. Fallthrough lets a shared option such as --seed also stand after
  // the subcommand.
  app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  app.add_option("--assets", options.Assets, "The assets folder whose levels are meant");
  app.add_option("--sources", options.Sources, "The folder of the pictures and plans");
  app.add_option("--seed", options.Seed, "Another seed gives other levels on the same pictures");
  app.add_option("--threads", options.Threads, "Makes no difference to the result")->check(CLI::Range(1, 256));

  const auto addCommand = [&](const char* name, const char* description, auto command) {
    // The command is copied because the callback outlives this call, while options is captured by
    // reference so that it sees the parsed values.
    return app.add_subcommand(name, description)->callback([&options, command] { command(options); });
  };
  addCommand("build", "Make all level images from the plans", BuildLevels);
  addCommand("check", "Name each bad level image, and say why", CheckLevels);

  CLI::App* tryOut = addCommand("try", "Print the levels that some lines of a plan would give", TryLevels);
  tryOut->add_option("lines", options.PlanLines, "Such as \"whale 0.05 6\"")->required();
  tryOut->add_option("--sheet", options.Sheet, "Also draw them into this PNG file");

  CLI::App* table = addCommand("table", "Print the difficulty of each tier", PrintDifficulty);
  table->add_flag("--each", options.EachLevel, "Of each level instead");

  CLI::App* sheet = addCommand("sheet", "Draw a contact sheet of the regular levels", SaveContactSheet);
  sheet->add_option("file", options.Sheet, "The PNG file to write")->required();
  sheet->add_flag("--daily", options.Daily, "Of the daily levels instead");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
