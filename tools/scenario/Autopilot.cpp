/*
 * Plays random careers on one record and checks the rules' invariants after every action, turning
 * each broken one into a line of the report. The constructor seeds the dice, the choices and the
 * click generator from one seed, and reads from the rules' database how many ranks each kind of
 * service has and which skill and specialty names are table entries. PlayCareer installs hooks on
 * the career player: a roll resets the age and term last seen, and after each action Check runs
 * when enabled. Check opens the character store read-only each time, reads every scalar row and
 * list row, and compares them with the header fields, the page panel and the working values. Each
 * finished career adds to the summary whether or not it failed.
 */
#include "Autopilot.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "career/CascadeSkills.h"
#include "rules/Characteristics.h"
#include "state/CareerLists.h"
#include "store/DatabaseFile.h"
#include "store/Text.h"

namespace halvard::scenario {

namespace {

using store::SameText;

// The oldest a character can be: four years of academy or college, then eight terms.
constexpr int kMaxAge = 18 + 4 + 8 * 4;

// The only decoration names the list check accepts, each compared with a row's name through
// SameText.
constexpr std::array<std::string_view, 6> kDecorations = {
    "Purple Heart", "Combat Service Ribbon", "Command Ribbon", "MCUF", "MCG", "SEH"};

// Casting through unsigned char keeps toupper defined for bytes above 127; the lists' duplicate
// test and the table lookups compare names in this form.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The lists Check reads, in an order shared with StoreRows::lists, whose index i always holds the
// rows of kLists[i].
constexpr std::array<const store::ListTable*, 5> kLists = {
    &store::kSkillsList, &store::kDecorationsList, &store::kSpecialAssignmentsList,
    &store::kBenefitsList, &store::kCrossTrainingList};

// Every scalar row of the store and every row of its lists, read on one connection.
struct StoreRows {
  // Attribute name to value text from the Characteristics, Booleans and Strings tables; a name
  // found in a later table replaces the earlier value.
  std::map<std::string, std::string> scalars;
  std::array<std::vector<store::ListRow>, kLists.size()> lists;
};

// A new read-only connection is opened on each call, so each check sees what the store holds at
// that moment.
StoreRows ReadStore(state::Record& record) {
  StoreRows rows;
  store::DatabaseFile file(record.store.Path(), record.messages,
                           store::DatabaseFile::Mode::ReadOnly);
  file.Run([&](SQLite::Database& db) {
    for (const char* table : {"Characteristics", "Booleans", "Strings"}) {
      SQLite::Statement select(db, std::string("SELECT Attribute, Value FROM ") + table);
      while (select.executeStep()) {
        rows.scalars[select.getColumn(0).getString()] = select.getColumn(1).getString();
      }
    }
    for (std::size_t i = 0; i < kLists.size(); ++i) {
      const store::ListTable& list = *kLists[i];
      SQLite::Statement select(db, std::string(list.query));
      while (select.executeStep()) {
        // Rows of a list without a count column get a count of 0, and the count-at-least-one test
        // is skipped for them.
        rows.lists[i].push_back(
            {select.getColumn(std::string(list.nameColumn).c_str()).getString(),
             list.countColumn.empty()
                 ? 0
                 : select.getColumn(std::string(list.countColumn).c_str()).getInt()});
      }
    }
  });
  return rows;
}

// A missing row reads as 0, and so does text that atoi cannot parse, so an absent Age fails the
// range test rather than being skipped.
int Number(const std::map<std::string, std::string>& rows, const std::string& name) {
  const auto found = rows.find(name);
  return found == rows.end() ? 0 : std::atoi(found->second.c_str());
}

std::string Text(const std::map<std::string, std::string>& rows, const std::string& name) {
  const auto found = rows.find(name);
  return found == rows.end() ? std::string() : found->second;
}

}  // namespace

// The mean has two decimals, for example 7 terms over 2 careers gives "3.50"; with no careers it
// prints 0.00 instead of dividing by zero.
std::string AutopilotSummary::Line() const {
  char mean[32];
  std::snprintf(mean, sizeof mean, "%.2f",
                careers == 0 ? 0.0 : static_cast<double>(terms) / careers);
  return "careers=" + std::to_string(careers) + " deaths=" + std::to_string(deaths) +
         " mean_terms=" + mean + " failures=" + std::to_string(failures);
}

Autopilot::Autopilot(state::Record& record, store::ScriptedDice& dice,
                     store::ScriptedChoices& choices, CountedMessages& messages, std::uint32_t seed,
                     std::ostream& report)
    : record_(record),
      controller_(record),
      dice_(dice),
      choices_(choices),
      messages_(messages),
      clicks_(seed),
      report_(report) {
  // The choices take seed + 1, so they do not draw the same sequence as the dice; clicks_ already
  // took the seed itself.
  dice_.Seed(seed);
  choices_.Seed(seed + 1);
  store::DatabaseFile rules(record.staticdbFile, record.messages,
                            store::DatabaseFile::Mode::ReadOnly);
  rules.Run([&](SQLite::Database& db) {
    // maxRank_[1] counts the rows whose Type is Officer and maxRank_[0] all other rows, so with
    // six officer rows ranks 0 to 6 pass for an officer.
    SQLite::Statement select(db, "SELECT Type FROM Ranks");
    while (select.executeStep()) ++maxRank_[SameText(select.getColumn(0).getText(), "Officer")];
    // A table entry is awarded under its own name, a weapon group's name included.
    for (const char* table : {"SkillTable", "MOS"}) {
      SQLite::Statement entries(db, std::string("SELECT Skill FROM ") + table);
      while (entries.executeStep()) tableEntries_.insert(Upper(entries.getColumn(0).getText()));
    }
  });
}

void Autopilot::PlayCareer() {
  // Numbered from 1 for the report; the summary is only increased once play has ended.
  const int careerNumber = summary_.careers + 1;
  std::vector<std::string> broken;
  // A new roll starts a new character, so its age and term may be lower than those of the previous
  // career without failing.
  player_.onRoll = [&] { lastAge_ = lastTerm_ = 0; };
  // Gives the player false as soon as any fault is recorded; with checks off, the list stays empty
  // and the answer is always true.
  player_.afterAction = [&] {
    if (checkInvariants) Check(broken);
    return broken.empty();
  };
  player_.onContinue = onContinue;
  try {
    // A stall adds its reason only when no fault is listed yet, so the report names the earlier
    // faults alone.
    if (player_.Play(clicks_) == batch::Outcome::Stalled && broken.empty()) {
      broken.push_back(player_.StallReason());
    }
  } catch (const std::exception& e) {
    // A throwing action still ends in a counted career, with the exception text as its fault.
    broken.push_back(std::string("an action threw: ") + e.what());
  }

  ++summary_.careers;
  if (batch::Died(record_)) ++summary_.deaths;
  // The header's term text is summed as a number; empty or non-numeric text adds 0.
  summary_.terms += std::atoi(record_.header.TermText.c_str());
  if (!broken.empty()) {
    ++summary_.failures;
    // One report line per failed career, with the page on which it stopped and each fault followed
    // by a semicolon.
    report_ << "career " << careerNumber << " (page " << record_.panel.page << "):";
    for (const std::string& fault : broken) report_ << " " << fault << ";";
    report_ << "\n";
  }
}

void Autopilot::Check(std::vector<std::string>& broken) {
  const state::PagePanel& panel = record_.panel;
  const auto fail = [&](const std::string& what) { broken.push_back(what); };

  if (panel.page < state::kServicePage || panel.page > state::kFinalPage) fail("no such page");
  if (panel.requestedPage) fail("a page was asked for and never shown");
  if (panel.page == state::kAssignmentPage) fail("the Assignment page waits for the user");
  // The messages are cleared after a failure, so one message fails only the check that saw it and
  // not every check after it.
  if (!messages_.shown.empty() || messages_.beeps != 0) {
    fail("a message was shown: " + (messages_.shown.empty() ? "beep" : messages_.shown.front()));
    messages_.shown.clear();
    messages_.beeps = 0;
  }

  const StoreRows stored = ReadStore(record_);
  const auto& rows = stored.scalars;
  static constexpr std::array<const char*, 6> kCharacteristicRows = {
      "Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Social"};
  for (std::size_t i = 0; i < kCharacteristicRows.size(); ++i) {
    const int value = Number(rows, kCharacteristicRows[i]);
    // Education alone may pass 15: the academy's and college's gains have no limit.
    if (value < 0 || (value > 15 && i != state::HeaderFields::Edu))
      fail(std::string(kCharacteristicRows[i]) + " out of range");
    // The shown characteristic must be the store's value written through Hx, tested only while the
    // service page is visible.
    if (panel.servicePageVisible && record_.header.Upp[i] != store::Hx(value)) {
      fail(std::string(kCharacteristicRows[i]) + " shown as " + record_.header.Upp[i]);
    }
  }
  const int age = Number(rows, "Age");
  const int term = Number(rows, "Term");
  const int year = Number(rows, "Assignment");
  const int rank = Number(rows, "Rank");
  const bool officer = Number(rows, "Officer") != 0;
  const bool retired = Number(rows, "Retired") != 0;
  if (panel.servicePageVisible && (age < 18 || age > kMaxAge)) fail("age " + std::to_string(age));
  // Age and term may not decrease within a career; they are compared before the values last seen
  // are updated.
  if (age < lastAge_) fail("the age went down");
  if (term < lastTerm_) fail("the term went down");
  lastAge_ = age;
  lastTerm_ = term;
  if (term < 0 || term > 8) fail("term " + std::to_string(term));
  if (year < 0 || year > 4) fail("year " + std::to_string(year));
  // Term and year are both zero before service and both nonzero during it.
  if ((term == 0) != (year == 0)) fail("term and year out of step");
  // The rank may not pass the number of Ranks rows for its kind, as counted by the constructor.
  if (rank < 0 || rank > maxRank_[officer ? 1 : 0]) fail("rank beyond the rules' table");
  if (officer && term > 0 && rank < 1) fail("an officer without a rank");
  if (retired && term < 5) fail("retired before term 5");
  const int pension = Number(rows, "Pension");
  // A pension is either absent or one of four fixed amounts, and it requires the retired flag.
  if (pension != 0 && pension != 4000 && pension != 6000 && pension != 8000 && pension != 10000) {
    fail("pension " + std::to_string(pension));
  }
  if (pension != 0 && !retired) fail("a pension without retiring");
  if (Number(rows, "Cash") < 0) fail("negative cash");

  const state::WorkingValues& work = record_.work;
  if (work.GADM < -1 || work.GADM > 1) fail("GADM " + std::to_string(work.GADM));
  if (panel.page == state::kReenlistPage && work.Promoted) fail("Promoted kept past the term");
  if (panel.page == state::kAidePage && !work.Aide) fail("the Aide page without an aide");
  // On the Final page the mustering counters are tested only for a living character.
  if (panel.page == state::kMusterPage ||
      (panel.page == state::kFinalPage && !batch::Died(record_))) {
    if (panel.CashRolls < 0 || panel.CashRolls > panel.TotalRolls) fail("cash rolls beyond rolls");
    if (panel.page == state::kMusterPage && panel.TotalRolls <= 0) fail("Muster without rolls");
    if (panel.page == state::kFinalPage && panel.TotalRolls != 0) fail("Final with rolls left");
    // The labels must show exactly the counters in Decimal's form.
    if (panel.Item("MusterTotalStaticText").text != store::Decimal(panel.TotalRolls) ||
        panel.Item("MusterCashStaticText").text != store::Decimal(panel.CashRolls)) {
      fail("the rolls shown are not the rolls left");
    }
  }

  // Set while the special assignments list is read, then used after every list is done for the
  // enlisted rank 10 test.
  bool attache = false;
  for (std::size_t i = 0; i < kLists.size(); ++i) {
    struct {
      const store::ListTable* list;
      bool counted;
    } entry{kLists[i], !kLists[i]->countColumn.empty()};
    // Names are kept in capitals, so two rows differing only in case count as listed twice.
    std::set<std::string> names;
    for (const store::ListRow& row : stored.lists[i]) {
      const std::string where = std::string(entry.list->table) + " '" + row.name + "'";
      if (row.name.empty()) fail("an empty name in " + std::string(entry.list->table));
      if (entry.counted && row.count < 1) fail(where + " counted " + std::to_string(row.count));
      if (!names.insert(Upper(row.name)).second) fail(where + " listed twice");
      // A skill may carry a weapon group's name only when that name is itself an entry of the
      // skill or specialty table.
      if (entry.list == &store::kSkillsList && career::FindWeaponGroup(row.name) != nullptr &&
          !tableEntries_.count(Upper(row.name))) {
        fail("a skill named as the weapon group " + row.name);
      }
      if (entry.list == &store::kDecorationsList &&
          std::none_of(kDecorations.begin(), kDecorations.end(),
                       [&](std::string_view known) { return SameText(known, row.name); })) {
        fail("an unknown decoration " + row.name);
      }
      if (entry.list == &store::kBenefitsList && SameText(row.name, "Vorlans' Aid") &&
          row.count != 1) {
        fail("the aid society held " + std::to_string(row.count) + " times");
      }
      if (entry.list == &store::kSpecialAssignmentsList) {
        attache = attache || SameText(row.name, "Military Attache");
        if (SameText(row.name, "Cross Training") || SameText(row.name, "Military Attache/Aide")) {
          fail("special assignments list " + row.name);
        }
      }
    }
    // Read on each pass, but it is only compared when the cross-training list is the one just
    // read.
    const std::string arm = Text(rows, "Arm");
    if (entry.list == &store::kCrossTrainingList && !arm.empty() && !names.count(Upper(arm))) {
      fail("the own arm is not among the arms trained");
    }
  }
  if (!officer && rank == 10 && !attache) fail("enlisted rank 10 without an attache's post");
  // Every log line so far is tested, so such a line fails each check that follows it in the
  // career.
  for (const store::LogLine& line : record_.log.Lines()) {
    if (line.text.starts_with("Bad Special Assignment")) fail(line.text);
  }
}

}  // namespace halvard::scenario
