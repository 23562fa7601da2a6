#include "Character.h"

#include <regex>

#include "charfile/CharacterReader.h"
#include "charfile/CharacterWriter.h"
#include "state/StoreValues.h"
#include "store/CreationLog.h"
#include "store/Text.h"

namespace halvard::exporting {

namespace {

std::optional<int> OptionalInt(const std::string& text) {
  // An empty text gives none, and any other text is whatever store::Int makes of it.
  if (text.empty()) return std::nullopt;
  return store::Int(text);
}

std::string OptionalText(const std::optional<int>& value) {
  return value ? store::Decimal(*value) : std::string();
}

// The term lines the record writes when a term or year begins.
bool IsTermLine(const std::string& line) {
  // regex_match needs the whole line to fit, so "Term 2 Assignment 1" is a term line and "Term 2
  // Assignment 1 begins" is not. The static pattern is compiled once.
  static const std::regex kTermLine("Term [0-9]+ Assignment [0-9]+");
  return std::regex_match(line, kTermLine);
}

std::vector<CountedItem> Items(const std::vector<charfile::CountedEntry>& entries) {
  std::vector<CountedItem> items;
  for (const charfile::CountedEntry& entry : entries) {
    // The count text is parsed with store::Int, so a skill level of "3" becomes 3.
    items.push_back({entry.name, store::Int(entry.count)});
  }
  return items;
}

std::vector<charfile::CountedEntry> Entries(const std::vector<CountedItem>& items) {
  std::vector<charfile::CountedEntry> entries;
  // The reverse of Items: each count is written back as decimal text.
  for (const CountedItem& item : items) entries.push_back({item.name, store::Decimal(item.count)});
  return entries;
}

World FromWorld(const charfile::World& w) {
  // The fields follow the aggregate's member order, with hex_number mapping to hexNumber and UWP
  // to uwp.
  return {w.name, w.type, w.sector, w.subsector, w.hex_number, w.UWP};
}

charfile::World ToWorld(const World& w) {
  return {w.name, w.type, w.sector, w.subsector, w.hexNumber, w.uwp};
}

}  // namespace

std::string Character::Upp() const {
  std::string digits;
  for (int value : characteristics) digits += store::Hx(value);
  return digits;
}

int Character::HomeTechLevel() const {
  return TechLevelOf(homeWorld);
}

int TechLevelOf(const World& world) {
  // A throwaway document holding only the UWP, so the rule for worlds stays the same as the one
  // applied to files.
  charfile::CharacterDocument document;
  document.homeWorld.UWP = world.uwp;
  return charfile::HomeTechLevel(document);
}

bool Character::Died() const {
  for (const LogLine& line : log) {
    // Any single log line matching this text by SameText is enough.
    if (store::SameText(line.text, "Character suffered death")) return true;
  }
  return false;
}

Character FromDocument(const charfile::CharacterDocument& d) {
  Character c;
  c.creationDate = d.creation_date;
  c.modificationDate = d.modification_date;
  c.name = d.name;
  c.nobleTitle = d.noble_title;
  for (std::size_t i = 0; i < d.upp.size(); ++i) c.characteristics[i] = store::unhx(d.upp[i]);
  c.age = OptionalInt(d.age);
  c.apparentAge = OptionalInt(d.apparent_age);
  c.counterId = d.counter_ID;
  c.collegeGraduate = store::IsYes(d.college_grad);
  // Honors and pension are true only alongside their prerequisite flag, the same as Apply stores
  // them.
  c.collegeHonors = c.collegeGraduate && store::IsYes(d.college_honors);
  c.cash = store::Int(d.cash);
  c.retired = store::IsYes(d.retired);
  c.pension = c.retired && store::IsYes(d.pension);
  c.pensionAmount = store::Int(d.pension_amount);
  c.vasMember = store::IsYes(d.VAS_member);
  c.psionicsTrained = store::IsYes(d.psionics_trained);
  c.homeWorld = FromWorld(d.homeWorld);
  // Readers take nothing from the discharge world, which every file holds the same.
  c.dischargeWorld = d.dischargeWorld == charfile::World{}
                         ? World{"", "Discharge", "", "", "", "00000000"}
                         : FromWorld(d.dischargeWorld);
  c.service = d.service;
  c.branch = d.branch;
  c.terms = OptionalInt(d.terms);
  c.officer = store::IsYes(d.officer);
  c.rank = d.rank;
  c.rankNumber = store::Int(d.rank_number);
  // The value is set only when the document carries one, and stays none otherwise.
  if (d.vorlan_rank_number) c.vorlanRankNumber = store::Int(*d.vorlan_rank_number);
  c.academyGraduate = store::IsYes(d.academy_grad);
  c.academyHonors = c.academyGraduate && store::IsYes(d.academy_honors);
  c.specialAssignments = Items(d.assignments);
  c.awards = Items(d.awards);
  c.skills = Items(d.skills);
  c.possessions = Items(d.possessions);
  // CreationLog does the line splitting, and each line is then marked as bold or not.
  store::CreationLog log;
  log.SetText(d.creation_log);
  for (const store::LogLine& line : log.Lines())
    c.log.push_back({line.text, IsTermLine(line.text)});
  return c;
}

charfile::CharacterDocument ToDocument(const Character& c) {
  charfile::CharacterDocument d;
  d.schema = "1";
  d.creation_date = c.creationDate;
  d.modification_date = c.modificationDate;
  d.name = c.name;
  d.noble_title = c.nobleTitle;
  for (std::size_t i = 0; i < d.upp.size(); ++i) d.upp[i] = store::Hx(c.characteristics[i]);
  d.age = OptionalText(c.age);
  d.apparent_age = OptionalText(c.apparentAge);
  d.counter_ID = c.counterId;
  d.college_grad = store::YesNo(c.collegeGraduate);
  d.college_honors = store::YesNo(c.collegeHonors);
  d.cash = store::Decimal(c.cash);
  d.retired = store::YesNo(c.retired);
  d.pension = store::YesNo(c.pension);
  d.pension_amount = store::Decimal(c.pensionAmount);
  d.VAS_member = store::YesNo(c.vasMember);
  d.psionics_trained = store::YesNo(c.psionicsTrained);
  d.homeWorld = ToWorld(c.homeWorld);
  d.dischargeWorld = ToWorld(c.dischargeWorld);
  d.service = c.service;
  d.branch = c.branch;
  d.terms = OptionalText(c.terms);
  d.officer = store::YesNo(c.officer);
  d.rank = c.rank;
  d.rank_number = store::Decimal(c.rankNumber);
  if (c.vorlanRankNumber) d.vorlan_rank_number = store::Decimal(*c.vorlanRankNumber);
  d.academy_grad = store::YesNo(c.academyGraduate);
  d.academy_honors = store::YesNo(c.academyHonors);
  d.assignments = Entries(c.specialAssignments);
  d.awards = Entries(c.awards);
  d.skills = Entries(c.skills);
  d.possessions = Entries(c.possessions);
  // Every line ends with a newline, the last line included.
  for (const LogLine& line : c.log) d.creation_log += line.text + "\n";
  return d;
}

Character ReadCharacter(state::Record& record, const std::string& today) {
  // The kept creation date of the file opened last wins, and today is used when none is kept.
  const std::string date = record.work.creation_date.empty() ? today : record.work.creation_date;
  charfile::CharacterDocument document;
  bool rotc = false;
  record.store.OneOperation([&] {
    document = charfile::BuildCharacterDocument(record, charfile::UppDigits(record), date);
    // ROTC is read in the same store operation as the document, so both reflect one moment of the
    // store.
    rotc = GetFlag(record, "ROTC");
  });
  Character character = FromDocument(document);
  character.rotc = rotc;
  character.rolls = record.rolls.Entries();
  return character;
}

std::string Credits(int amount) {
  // The negation is done in long long so INT_MIN does not overflow.
  std::string digits = store::Decimal(amount < 0 ? -static_cast<long long>(amount) : amount);
  // Commas are inserted from the right every three digits. For example, "1234567" gets a comma at
  // 4 and then at 1, giving "1,234,567", and -40000 gives "-Cr40,000".
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return std::string(amount < 0 ? "-Cr" : "Cr") + digits;
}

}  // namespace halvard::exporting
