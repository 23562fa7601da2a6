// halvard-scenario [--resources DIR] SCRIPT: drives the headless application from a script and
// prints what its dump commands and messages show. halvard-scenario [--resources DIR]
// --autopilot N --seed S [--save-dir DIR]: plays N whole careers at random and checks them, and
// saves each finished character in DIR. Without --resources it works on a private copy of the
// built resources folder, so the built store is never changed.
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "Autopilot.h"
#include "Runner.h"
#include "Script.h"
#include "batch/CharacterBatch.h"
#include "store/Choices.h"
#include "store/Dice.h"
#include "store/Resources.h"

namespace fs = std::filesystem;
using namespace halvard;

namespace {

// A copy of the resources folder in a new temporary folder, removed at the end.
class PrivateCopy {
 public:
  explicit PrivateCopy(const fs::path& resources) {
    std::string pattern = (fs::temp_directory_path() / "halvard-scenario-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    fs::copy(resources, folder_, fs::copy_options::recursive);
  }
  ~PrivateCopy() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

constexpr const char* kUsage =
    "usage: halvard-scenario [--resources DIR] SCRIPT   (SCRIPT - reads standard input)\n"
    "       halvard-scenario [--resources DIR] --autopilot N --seed S [--save-dir DIR]\n";

int Usage() {
  std::cerr << kUsage << "Run 'halvard-scenario --help' for the script commands.\n";
  return 2;
}

int Help() {
  std::cout
      << kUsage
      << "\nPlays a career from a script, one command a line ('#' starts a comment, double quotes\n"
         "hold a token with blanks), and prints what its dumps and the messages show:\n"
         "  dice 3 5 1 ...              queue die faces (1 to 6)\n"
         "  seed N                      roll from a generator seeded with N once the queue is "
         "empty\n"
         "  set NameText \"text\"         type into the name field\n"
         "  pick GROUP INDEX            choose an option (pick ServiceRadioButton 0)\n"
         "  check BOX on|off            tick or clear a check box\n"
         "  click BUTTON                press Roll (UPPButton) or a page's Continue\n"
         "  answer \"Skill\"              the next skill choice's answer\n"
         "  answer-weapon \"Weapon\" N    the next weapon choice's answer and option\n"
         "  menu ITEM [PATH]            a menu command; PATH answers its file dialog\n"
         "  open PATH                   open a character file as the desktop would\n"
         "  dump [SECTION ...]          print the whole state, or only the sections named:\n"
         "                              panel, page, fields, store, lists, work, log, rolls\n"
         "\n--autopilot plays N careers at random, checks them after every step and prints a\n"
         "summary; --save-dir keeps each finished character there. Exit status: 0 done, 1 a\n"
         "script error or a broken check, 2 a command line that cannot be understood.\n";
  return 0;
}

// A whole number of at least `least`, or nothing.
std::optional<long long> Count(const std::string& text, long long least) {
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < least) return std::nullopt;
  return value;
}

// Plays the careers and prints the summary line; the faults found go to standard error. With a
// folder, each career that ends without a fault is saved there as a character file, and its path
// printed on a line of its own as soon as it is written; a save that fails or shows a message
// ends the run.
int RunAutopilot(int careers, std::uint32_t seed, const fs::path& resources,
                 const std::optional<fs::path>& saveDir) {
  const auto locations = store::PrepareDatabases(resources, store::UserDataFolder());
  if (!locations.ok()) {
    std::cerr << "halvard-scenario: no character store: " << locations.error() << "\n";
    return 1;
  }
  std::optional<batch::CharacterBatch> saver;
  if (saveDir) saver.emplace(*saveDir);
  scenario::CountedMessages messages;
  store::ScriptedDice dice;
  store::ScriptedChoices choices;
  state::Record record(locations.value().chardbFile, locations.value().staticdbFile, messages, dice,
                       choices);
  scenario::Autopilot autopilot(record, dice, choices, messages, seed, std::cerr);
  sequence::Controller controller(record);
  for (int i = 0; i < careers; ++i) {
    const int failures = autopilot.Summary().failures;
    autopilot.PlayCareer();
    if (!saver || autopilot.Summary().failures != failures) continue;
    const std::size_t shown = messages.shown.size();
    const std::optional<fs::path> saved = saver->Save(controller);
    if (!saved || messages.shown.size() != shown) {
      for (std::size_t m = shown; m < messages.shown.size(); ++m) {
        std::cerr << "halvard-scenario: " << messages.shown[m] << "\n";
      }
      std::cerr << "halvard-scenario: career " << i + 1 << " could not be saved whole\n";
      return 1;
    }
    std::cout << saved->string() << std::endl;
  }
  std::cout << autopilot.Summary().Line() << "\n";
  return autopilot.Summary().failures == 0 ? 0 : 1;
}

int RunScript(std::istream& in, const std::string& name, const fs::path& resources) {
  const auto locations = store::PrepareDatabases(resources, store::UserDataFolder());
  if (!locations.ok()) {
    std::cerr << "halvard-scenario: no character store: " << locations.error() << "\n";
    return 1;
  }
  scenario::Runner runner(locations.value(), std::cout);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    try {
      runner.Run(scenario::Tokenize(line));
    } catch (const scenario::ScriptError& e) {
      std::cout.flush();
      std::cerr << name << ":" << number << ": " << e.what() << "\n";
      return 1;
    } catch (const store::ChoiceRefused& e) {
      std::cout.flush();
      std::cerr << name << ":" << number << ": " << e.what() << " (add an answer or a seed)\n";
      return 1;
    } catch (const store::DiceExhausted& e) {
      std::cout.flush();
      std::cerr << name << ":" << number << ": " << e.what() << " (add dice or a seed)\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<fs::path> resources;
  std::string script;
  std::optional<long long> careers;
  std::optional<long long> seed;
  std::optional<fs::path> saveDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      return Help();
    } else if (arg == "--resources" && i + 1 < argc) {
      resources = argv[++i];
    } else if (arg == "--autopilot" && i + 1 < argc) {
      careers = Count(argv[++i], 1);
      if (!careers || *careers > 10'000'000) return Usage();
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = Count(argv[++i], 0);
      if (!seed || *seed > 0xFFFFFFFFll) return Usage();
    } else if (arg == "--save-dir" && i + 1 < argc && *argv[i + 1] != '\0') {
      saveDir = argv[++i];
    } else if (script.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
      script = arg;
    } else {
      return Usage();
    }
  }
  if (careers.has_value() != seed.has_value() || (careers && !script.empty())) return Usage();
  if (!careers && script.empty()) return Usage();
  if (saveDir && !careers) return Usage();

  try {
    std::optional<PrivateCopy> copy;
    if (!resources) {
      copy.emplace(store::GetResourceFolder());
      resources = copy->folder();
    }
    if (careers) {
      // The files carry today's date as the user's regional settings write it.
      if (saveDir) std::setlocale(LC_TIME, "");
      return RunAutopilot(static_cast<int>(*careers), static_cast<std::uint32_t>(*seed), *resources,
                          saveDir);
    }
    if (script == "-") return RunScript(std::cin, "-", *resources);
    std::ifstream in(script);
    if (!in) {
      std::cerr << "halvard-scenario: cannot read " << script << "\n";
      return 1;
    }
    return RunScript(in, script, *resources);
  } catch (const std::exception& e) {
    std::cerr << "halvard-scenario: " << e.what() << "\n";
    return 1;
  }
}
