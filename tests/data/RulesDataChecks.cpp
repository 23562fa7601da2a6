/*
 * Checks a rules database, opened read-only with SQLite, against what the career rules expect, and
 * returns one sentence per violation, with an empty result when all hold. CheckRulesData first
 * compares each table's columns and storage types with kSchema. Only the tables that pass are
 * loaded by LoadAll into optional row lists, so a broken table gives its schema messages and
 * nothing more. Each loaded table then goes through its own check against the constant lists of
 * arms, services, printed tables, weapon groups and fixed awards. Skill names met anywhere are
 * gathered in one SkillNames and reported together at the end.
 */
#include "RulesDataChecks.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace halvard::testdata {
namespace {

using Violations = std::vector<std::string>;

// ---------------------------------------------------------------------------
// What the career rules write into their lookups and awards.

const std::vector<std::string> kArms = {"Artillery", "Cavalry", "Infantry",
                                        "Marine",    "Support", "Commando"};
// These are the keys of Cash and Material, where each service must have rolls 1 to 7.
const std::vector<std::string> kServices = {"Army", "Marines"};
// A characteristic gain must name one of these in its 4th to 6th characters, compared ignoring
// case, so "+1 str" also passes.
const std::vector<std::string> kCharacteristicKeys = {"Str", "Dex", "End", "Int", "Edu", "Soc"};

// These are the only Special values a Skills row may carry, and none of them may itself be offered
// under a cascade.
const std::vector<std::string> kCascades = {"Blade Combat", "FA Gunnery", "Gun Combat",
                                            "Heavy Weapons", "Vehicle"};
// Cascades that a specialty roll in training or cross-training asks a choice for.
const std::vector<std::string> kMosCascadeSet = {"FA Gunnery", "Gun Combat", "Heavy Weapons",
                                                 "Vehicle"};

// CheckUATable requires each of these to be drawn by at least one arm on some roll from 2 to 12.
const std::vector<std::string> kCombatMissions = {"Counter Insurgency", "Police Action", "Raid"};
const std::string kShipsTroops = "Ships Troops";

// Each non-empty SATable value must be one of these, and each of these must appear somewhere in
// SATable.
const std::vector<std::string> kSpecialAssignments = {
    "Cross Training",      "Specialist School",
    "Commando School",     "Protected Forces Training",
    "Recruiting",          "OCS",
    "Intelligence School", "Command College",
    "Staff College",       "Military Attache/Aide"};

struct WeaponGroup {
  std::string name;
  std::vector<std::string> members;
};
// Each group name must be a Skills row under "Gun Combat", and each member needs a Guns row whose
// Skill is the group. No table result may name a group.
const std::vector<WeaponGroup> kWeaponGroups = {
    {"Combat Rifleman",
     {"Rifle", "Carbine", "Assault Rifle", "Advanced Combat Rifle", "Gauss Rifle"}},
    {"Pistol", {"Revolver", "Automatic Pistol"}},
    {"Laser Weapons", {"Laser Carbine", "Laser Rifle"}},
    {"Zero-G Weapons", {"Snub Pistol", "Accelerator Rifle"}},
    {"Auto Weapons", {"Light Machine Gun", "Automatic Rifle"}},
};
// The one gun outside the groups that a Gun benefit offers.
const std::string kSingleGun = "Submachinegun";
// Offered under Gun Combat only to characters with Zero-G Combat.
const std::string kZeroGWeapons = "Zero-G Weapons";

// Specific skills that the survival roll's specialty test counts as their cascade;
// rows are tried in order and the first naming a skill wins.
struct SpecialtyMapping {
  std::string cascade;
  std::vector<std::string> skills;
};
// Light Machine Gun is listed under both Gun Combat and Heavy Weapons. SpecialtyCascadeOf takes
// the first row, so it counts as Gun Combat.
const std::vector<SpecialtyMapping> kSpecialtyMappings = {
    {"Gun Combat",
     {"Rifle", "Carbine", "Assault Rifle", "Advanced Combat Rifle", "Gauss Rifle", "Revolver",
      "Automatic Pistol", "Submachinegun", "Laser Carbine", "Laser Rifle", "Snub Pistol",
      "Accelerator Rifle", "High Energy Weapons", "Automatic Rifle", "Light Machine Gun"}},
    {"Vehicle", {"Wheeled Vehicle", "Tracked Vehicle", "Grav Vehicle"}},
    {"Heavy Weapons",
     {"Light Assault Gun", "Light Machine Gun", "Auto Cannon", "VRF Gauss Gun", "Grenade Launcher",
      "Mortar"}},
    {"FA Gunnery", {"Howitzer", "Mass Driver", "High Energy Artillery", "Meson Accelerator"}},
};

// Blade weapons, offered by a Blade Combat choice and by a Blade benefit.
const std::vector<std::string> kBladeWeapons = {"Dagger", "Blade",      "Foil",   "Cutlass",
                                                "Sword",  "Broadsword", "Spear",  "Halberd",
                                                "Pike",   "Cudgel",     "Bayonet"};

// Skills that the career steps award or test by name, without a table roll.
struct FixedAward {
  std::string source;
  std::vector<std::string> skills;
};
// Each skill here goes to SkillNames::Require with its source, so a misspelt or absent Skills row
// is reported together with the step that awards it.
const std::vector<FixedAward> kFixedAwards = {
    {"the Military Academy",
     {"Administration", "Computer", "Forward Observer", "Heavy Weapons", "Leader", "Tactics"}},
    {"the Naval Academy", {"Vacc Suit", "Navigation", "Engineering"}},
    {"Staff College", {"Administration", "Combat Engineering", "Computer"}},
    {"Commando School",
     {"Blade Combat", "Brawling", "Demolition", "Gun Combat", "Instruction", "Recon", "Survival",
      "Vacc Suit"}},
    {"the Commando School instructor test",
     {"Brawling",
      "Rifle",
      "Carbine",
      "Assault Rifle",
      "Advanced Combat Rifle",
      "Gauss Rifle",
      "Revolver",
      "Automatic Pistol",
      "Submachinegun",
      "Laser Carbine",
      "Laser Rifle",
      "Snub Pistol",
      "Accelerator Rifle",
      "High Energy Weapons",
      "Automatic Rifle",
      "Light Machine Gun",
      "Demolition",
      "Survival",
      "Recon",
      "Vacc Suit",
      "Dagger",
      "Blade",
      "Foil",
      "Cutlass",
      "Sword",
      "Broadsword",
      "Spear",
      "Halberd",
      "Pike",
      "Cudgel",
      "Bayonet"}},
    {"Protected Forces Training", {"Vacc Suit", "Zero-G Combat"}},
    {"Recruiting", {"Recruiting"}},
    {"Intelligence School", {"Bribery", "Forgery", "Interrogation", "Streetwise"}},
    {"Command College", {"Leader", "Recon", "Tactics"}},
    {"Specialist School",
     {"Administration", "Medical", "Communications", "Computer", "Mechanical", "Electronics"}},
    {"an instructor post", {"Instruction"}},
    {"the Marine cutlass rule", {"Cutlass"}},
    {"the cash allowance roll", {"Gambling"}},
    {"the Gun Combat choice", {"Zero-G Combat"}},
    {"the Gun benefit", {"Submachinegun"}},
};

// The General Assignment page prints this table, rolls 0 to 7.
const std::vector<std::pair<std::string, std::vector<std::string>>> kGATable = {
    {"Artillery",
     {"Command", "Command", "Command", "Staff", "Staff", "Staff", "Special", "Special"}},
    {"Cavalry",
     {"Command", "Command", "Command", "Command", "Staff", "Staff", "Special", "Special"}},
    {"Infantry",
     {"Command", "Command", "Command", "Command", "Staff", "Staff", "Special", "Special"}},
    {"Marine",
     {"Command", "Command", "Command", "Command", "Staff", "Staff", "Special", "Special"}},
    {"Support", {"Command", "Command", "Staff", "Staff", "Staff", "Staff", "Special", "Special"}},
    {"Commando",
     {"Command", "Command", "Command", "Command", "Command", "Staff", "Special", "Special"}},
};

// The Skill page's columns with their short forms written out, rolls from 1.
const std::vector<std::pair<std::string, std::vector<std::string>>> kSkillTables = {
    {"Army",
     {"Brawling", "+1 Str", "Gambling", "+1 Dex", "+1 End", "+1 End", "Gun Combat", "+1 Soc",
      "+1 Soc"}},
    {"Marine",
     {"Brawling", "Gambling", "+1 Str", "+1 Dex", "+1 End", "Blade Combat", "+1 Edu", "+1 Soc",
      "+1 Soc"}},
    {"NCO",
     {"Heavy Weapons", "Mechanical", "Tactics", "Heavy Weapons", "Mechanical", "Tactics", "Leader",
      "Leader", "Administration", "Instruction", "Administration"}},
    {"Command",
     {"+1 End", "Gun Combat", "Vehicle", "Heavy Weapons", "Leader", "Tactics", "Tactics",
      "Leader"}},
    {"Staff",
     {"Mechanical", "Forward Observer", "Computer", "Electronics", "Medical", "Instruction",
      "Administration", "Administration"}},
    {"Shipboard",
     {"Forward Observer", "Ship's Boat", "Gunnery", "Vacc Suit", "Gunnery", "Vacc Suit"}},
};

// Rank titles the rules name: Major (Force Commander for Marines), the colonel
// grade that earns the mustering-out modifier, and the NCO legend's grades.
struct RankTitle {
  std::string type;
  int rank;
  std::string title;
};
// CheckRanks finds each type and rank by exact comparison and requires the title to match exactly,
// letter case included.
const std::vector<RankTitle> kRankTitles = {
    {"Officer", 4, "Major"},           {"Officer", 6, "Colonel"},
    {"Enlisted", 5, "Sergeant"},       {"Enlisted", 6, "Gunnery Sergeant"},
    {"Enlisted", 7, "Lead Sergeant"},  {"Enlisted", 8, "First Sergeant"},
    {"Enlisted", 9, "Sergeant Major"},
};
// An Officer or Enlisted list with fewer distinct rank numbers than this is reported.
constexpr int kMinimumRanks = 10;

// Every cascade must offer a choice at each home tech level in this range. A cascade skill whose
// range misses all of them is reported.
constexpr int kLowestHomeTL = 7;
constexpr int kHighestHomeTL = 15;
// Nobility must have exactly one row for each social standing from 11 to 15.
constexpr int kLowestSocialTitle = 11;
constexpr int kHighestSocialTitle = 15;

struct ColumnSchema {
  std::string name;
  std::string type;
};
struct TableSchema {
  std::string name;
  std::vector<ColumnSchema> columns;
};
// A missing expected column stops a table from being loaded. A wrong declared type or an extra
// column is only reported.
const std::vector<TableSchema> kSchema = {
    {"Skills",
     {{"Name", "TEXT"},
      {"Description", "TEXT"},
      {"Special", "TEXT"},
      {"TLLow", "INTEGER"},
      {"TLHigh", "INTEGER"}}},
    {"MOS", {{"Arm", "TEXT"}, {"Roll", "INTEGER"}, {"Skill", "TEXT"}}},
    {"SkillTable", {{"Category", "TEXT"}, {"Roll", "INTEGER"}, {"Skill", "TEXT"}}},
    {"GATable", {{"Arm", "TEXT"}, {"Roll", "INTEGER"}, {"Assignment", "TEXT"}}},
    {"UATable", {{"Arm", "TEXT"}, {"Roll", "INTEGER"}, {"Assignment", "TEXT"}}},
    {"SATable", {{"Rank", "TEXT"}, {"Roll", "INTEGER"}, {"Assignment", "TEXT"}}},
    {"Survival", {{"Arm", "TEXT"}, {"Assignment", "TEXT"}, {"Roll", "INTEGER"}}},
    {"Decoration", {{"Arm", "TEXT"}, {"Assignment", "TEXT"}, {"Roll", "INTEGER"}}},
    {"Promotion", {{"Arm", "TEXT"}, {"Assignment", "TEXT"}, {"Roll", "INTEGER"}}},
    {"Skill", {{"Arm", "TEXT"}, {"Assignment", "TEXT"}, {"Roll", "INTEGER"}}},
    {"Cash", {{"Service", "TEXT"}, {"Roll", "INTEGER"}, {"Benefit", "INTEGER"}}},
    {"Material", {{"Service", "TEXT"}, {"Roll", "INTEGER"}, {"Benefit", "TEXT"}}},
    {"Guns", {{"Gun", "TEXT"}, {"Skill", "TEXT"}, {"Description", "TEXT"}}},
    {"Nobility", {{"Social", "INTEGER"}, {"Male", "TEXT"}, {"Female", "TEXT"}}},
    {"Ranks", {{"Type", "TEXT"}, {"Rank", "INTEGER"}, {"Title", "TEXT"}}},
};

// ---------------------------------------------------------------------------
// Text helpers. Names are compared ignoring letter case, as the program does.

std::string Lower(std::string_view text) {
  // Each char is passed through unsigned char, so a negative value never reaches std::tolower.
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

bool SameName(std::string_view a, std::string_view b) {
  return Lower(a) == Lower(b);
}

bool ListHas(const std::vector<std::string>& list, std::string_view name) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& entry) { return SameName(entry, name); });
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Example: {7, 9} gives "7, 9", and an empty list gives an empty string.
std::string JoinInts(const std::vector<int>& values) {
  std::string result;
  for (int value : values) {
    if (!result.empty()) result += ", ";
    result += std::to_string(value);
  }
  return result;
}

bool IsWeaponGroup(std::string_view name) {
  return std::any_of(kWeaponGroups.begin(), kWeaponGroups.end(),
                     [&](const WeaponGroup& group) { return SameName(group.name, name); });
}

bool IsWeaponGroupMember(std::string_view name) {
  return std::any_of(kWeaponGroups.begin(), kWeaponGroups.end(),
                     [&](const WeaponGroup& group) { return ListHas(group.members, name); });
}

// The cascade the specialty test counts a skill as: the first mapping naming it,
// else the name itself.
std::string SpecialtyCascadeOf(std::string_view name) {
  // Example: "Howitzer" gives "FA Gunnery", while "Cutlass" is in no mapping and comes back as
  // "Cutlass".
  for (const auto& mapping : kSpecialtyMappings) {
    if (ListHas(mapping.skills, name)) return mapping.cascade;
  }
  return std::string(name);
}

// A characteristic gain as the raise reads it: "+", the number of points, a
// space, then the characteristic's key in the 4th to 6th characters.
bool IsCharacteristicGain(std::string_view text, std::string_view allowedPoints) {
  // The size test comes first, so the indexing stays in range. Example: "+1 Str" passes with
  // allowedPoints "1", "+2 Int" needs "12", and "+10 Str" fails because its third character is not
  // a space. Characters after the sixth are not read, so "+1 Strength" also passes.
  return text.size() >= 6 && text[0] == '+' && allowedPoints.find(text[1]) != std::string::npos &&
         text[2] == ' ' && ListHas(kCharacteristicKeys, text.substr(3, 3));
}

// ---------------------------------------------------------------------------
// Rows as read from the file.

struct KeyedRow {  // key, roll, value: MOS, SkillTable, GATable, UATable, SATable, Cash, Material
  // value is the third column read as text, and number is the same column read as a 64-bit
  // integer. Only Cash uses number.
  std::string key;
  int roll = 0;
  std::string value;
  long long number = 0;
};
// One row of Survival, Decoration, Promotion or Skill: the target for an arm on a mission.
struct TargetRow {
  std::string arm;
  std::string mission;
  int target = 0;
};
struct SkillRow {
  std::string name;
  std::string description;
  std::string special;
  int tlLow = 0;
  int tlHigh = 0;
};
struct GunRow {
  std::string gun;
  std::string skill;
  std::string description;
};
struct NobilityRow {
  int social = 0;
  std::string male;
  std::string female;
};
struct RankRow {
  std::string type;
  int rank = 0;
  std::string title;
};

// nullopt means the table was not loaded, because its schema check or its reading failed. An empty
// vector means a loaded table with no rows.
template <typename Row>
using Rows = std::optional<std::vector<Row>>;

// Each content check runs only for the tables that are present here.
struct RulesData {
  Rows<SkillRow> skills;
  Rows<KeyedRow> mos, skillTable, gaTable, uaTable, saTable, cash, material;
  Rows<TargetRow> survival, decoration, promotion, skill;
  Rows<GunRow> guns;
  Rows<NobilityRow> nobility;
  Rows<RankRow> ranks;
};

// Checks one table's columns and the storage type of its values. Returns false
// when the table cannot be read as the program reads it (missing table or
// column), so that its contents are not checked on top of that.
bool CheckSchema(SQLite::Database& db, const TableSchema& schema, Violations& out) {
  try {
    SQLite::Statement info(db, "PRAGMA table_info('" + schema.name + "')");
    std::vector<ColumnSchema> actual;
    while (info.executeStep()) {
      actual.push_back({info.getColumn("name").getString(), info.getColumn("type").getString()});
    }
    if (actual.empty()) {
      out.push_back(schema.name + ": the table is missing");
      return false;
    }
    // Only a missing expected column makes the table unreadable. A different declared type or an
    // extra column is reported, and the contents are still checked.
    bool readable = true;
    for (const auto& column : schema.columns) {
      auto found = std::find_if(actual.begin(), actual.end(),
                                [&](const ColumnSchema& c) { return c.name == column.name; });
      if (found == actual.end()) {
        out.push_back(schema.name + ": column " + column.name + " is missing");
        readable = false;
      } else if (Lower(found->type) != Lower(column.type)) {
        out.push_back(schema.name + ": column " + column.name + " is declared " + found->type +
                      ", expected " + column.type);
      }
    }
    for (const auto& column : actual) {
      auto expected = std::find_if(schema.columns.begin(), schema.columns.end(),
                                   [&](const ColumnSchema& c) { return c.name == column.name; });
      if (expected == schema.columns.end()) {
        out.push_back(schema.name + ": unexpected column " + column.name);
      }
    }
    // Returns before the storage query, which would fail on a missing column.
    if (!readable) return false;
    for (const auto& column : schema.columns) {
      // SQLite keeps a type with each value whatever the column declares, and typeof names it. A
      // NULL, a real or a number stored as text therefore counts as wrong. Example: one Roll
      // stored as the text "3" gives "1 row(s) hold a Roll that is not integer".
      const std::string storage = Lower(column.type) == "integer" ? "integer" : "text";
      SQLite::Statement count(db, "SELECT count(*) FROM \"" + schema.name + "\" WHERE typeof(\"" +
                                      column.name + "\") <> '" + storage + "'");
      count.executeStep();
      const int wrong = count.getColumn(0).getInt();
      if (wrong > 0) {
        out.push_back(schema.name + ": " + std::to_string(wrong) + " row(s) hold a " + column.name +
                      " that is not " + storage);
      }
    }
    return true;
  } catch (const std::exception& e) {
    out.push_back(schema.name + ": the table cannot be read: " + e.what());
    return false;
  }
}

// A table the schema check left out returns nullopt without a message, because that check already
// reported it. A read failure here adds its own message.
template <typename Row, typename MakeRow>
Rows<Row> Load(SQLite::Database& db, const std::set<std::string>& readable,
               const std::string& table, const std::string& columns, MakeRow makeRow,
               Violations& out) {
  if (readable.count(table) == 0) return std::nullopt;
  try {
    SQLite::Statement query(db, "SELECT " + columns + " FROM \"" + table + "\"");
    std::vector<Row> rows;
    while (query.executeStep()) rows.push_back(makeRow(query));
    return rows;
  } catch (const std::exception& e) {
    out.push_back(table + ": the table cannot be read: " + e.what());
    return std::nullopt;
  }
}

RulesData LoadAll(SQLite::Database& db, const std::set<std::string>& readable, Violations& out) {
  // The third column is read both as text and as an integer, so one reader serves the text-valued
  // tables and Cash's numeric Benefit.
  auto keyed = [](SQLite::Statement& q) {
    return KeyedRow{q.getColumn(0).getString(), q.getColumn(1).getInt(), q.getColumn(2).getString(),
                    q.getColumn(2).getInt64()};
  };
  auto target = [](SQLite::Statement& q) {
    return TargetRow{q.getColumn(0).getString(), q.getColumn(1).getString(),
                     q.getColumn(2).getInt()};
  };
  RulesData data;
  data.skills = Load<SkillRow>(
      db, readable, "Skills", "Name, Description, Special, TLLow, TLHigh",
      [](SQLite::Statement& q) {
        return SkillRow{q.getColumn(0).getString(), q.getColumn(1).getString(),
                        q.getColumn(2).getString(), q.getColumn(3).getInt(),
                        q.getColumn(4).getInt()};
      },
      out);
  data.mos = Load<KeyedRow>(db, readable, "MOS", "Arm, Roll, Skill", keyed, out);
  data.skillTable = Load<KeyedRow>(db, readable, "SkillTable", "Category, Roll, Skill", keyed, out);
  data.gaTable = Load<KeyedRow>(db, readable, "GATable", "Arm, Roll, Assignment", keyed, out);
  data.uaTable = Load<KeyedRow>(db, readable, "UATable", "Arm, Roll, Assignment", keyed, out);
  data.saTable = Load<KeyedRow>(db, readable, "SATable", "Rank, Roll, Assignment", keyed, out);
  data.cash = Load<KeyedRow>(db, readable, "Cash", "Service, Roll, Benefit", keyed, out);
  data.material = Load<KeyedRow>(db, readable, "Material", "Service, Roll, Benefit", keyed, out);
  // The four target tables share this column order, which is read into arm, mission and target.
  const std::string targetColumns = "Arm, Assignment, Roll";
  data.survival = Load<TargetRow>(db, readable, "Survival", targetColumns, target, out);
  data.decoration = Load<TargetRow>(db, readable, "Decoration", targetColumns, target, out);
  data.promotion = Load<TargetRow>(db, readable, "Promotion", targetColumns, target, out);
  data.skill = Load<TargetRow>(db, readable, "Skill", targetColumns, target, out);
  data.guns = Load<GunRow>(
      db, readable, "Guns", "Gun, Skill, Description",
      [](SQLite::Statement& q) {
        return GunRow{q.getColumn(0).getString(), q.getColumn(1).getString(),
                      q.getColumn(2).getString()};
      },
      out);
  data.nobility = Load<NobilityRow>(
      db, readable, "Nobility", "Social, Male, Female",
      [](SQLite::Statement& q) {
        return NobilityRow{q.getColumn(0).getInt(), q.getColumn(1).getString(),
                           q.getColumn(2).getString()};
      },
      out);
  data.ranks = Load<RankRow>(
      db, readable, "Ranks", "Type, Rank, Title",
      [](SQLite::Statement& q) {
        return RankRow{q.getColumn(0).getString(), q.getColumn(1).getInt(),
                       q.getColumn(2).getString()};
      },
      out);
  return data;
}

// ---------------------------------------------------------------------------
// Dice tables keyed by a name and a roll.

struct RollRange {
  // The inclusive range of rolls that a lookup reads for one key.
  std::string key;
  int low;
  int high;
};

std::vector<RollRange> SameRange(const std::vector<std::string>& keys, int low, int high) {
  std::vector<RollRange> ranges;
  for (const auto& key : keys) ranges.push_back({key, low, high});
  return ranges;
}

// The row a lookup reads for a key and a roll: the first one that matches.
const KeyedRow* FirstRow(const std::vector<KeyedRow>& rows, std::string_view key, int roll) {
  // The key is compared ignoring case and the roll exactly. With duplicates the earliest loaded
  // row wins, which is why CheckRolls reports the extra rows as never read.
  auto found = std::find_if(rows.begin(), rows.end(), [&](const KeyedRow& row) {
    return SameName(row.key, key) && row.roll == roll;
  });
  return found == rows.end() ? nullptr : &*found;
}

// Every key has exactly one row for each roll of its range, no row lies outside
// the ranges, and no value is empty.
void CheckRolls(const std::string& table, const std::string& keyColumn,
                const std::vector<KeyedRow>& rows, const std::vector<RollRange>& ranges,
                Violations& out) {
  // Counts are keyed by the lowered key and the roll, so "army" and "Army" rows count together.
  std::map<std::pair<std::string, int>, int> counts;
  for (const auto& row : rows) {
    auto range = std::find_if(ranges.begin(), ranges.end(),
                              [&](const RollRange& r) { return SameName(r.key, row.key); });
    const std::string where =
        keyColumn + " " + Quoted(row.key) + " roll " + std::to_string(row.roll);
    // A row whose key has no range gets this one message and is not counted.
    if (range == ranges.end()) {
      out.push_back(table + ": row for " + where + " has a " + keyColumn + " no lookup uses");
      continue;
    }
    // An out-of-range row is still counted, but no range loop below visits its roll, so it gets
    // only this message.
    if (row.roll < range->low || row.roll > range->high) {
      out.push_back(table + ": row for " + where + " lies outside the rolls " +
                    std::to_string(range->low) + " to " + std::to_string(range->high) +
                    " and is never read");
    }
    if (row.value.empty()) out.push_back(table + ": row for " + where + " is empty");
    ++counts[{Lower(row.key), row.roll}];
  }
  // Example: Service "Army" with range 1 to 7, rows for rolls 1 to 6 and two rows for roll 3 gives
  // "no row for Service 'Army' roll 7" and "2 rows for Service 'Army' roll 3".
  for (const auto& range : ranges) {
    for (int roll = range.low; roll <= range.high; ++roll) {
      // operator[] gives 0 for a roll that no row had, which is what makes a missing roll count as
      // 0.
      const int count = counts[{Lower(range.key), roll}];
      const std::string where =
          keyColumn + " " + Quoted(range.key) + " roll " + std::to_string(roll);
      if (count == 0) out.push_back(table + ": no row for " + where);
      if (count > 1) {
        out.push_back(table + ": " + std::to_string(count) + " rows for " + where +
                      "; only the first is ever read");
      }
    }
  }
}

// Rolls of a printed table must read exactly the printed entries.
void CheckExactEntries(
    const std::string& table, const std::string& keyColumn, const std::vector<KeyedRow>& rows,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& expected, int firstRoll,
    Violations& out) {
  // A roll with no row is skipped, because CheckRolls reports it. A present row is compared
  // case-sensitively with the printed entry.
  for (const auto& [key, entries] : expected) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const int roll = firstRoll + static_cast<int>(i);
      const KeyedRow* row = FirstRow(rows, key, roll);
      if (row != nullptr && row->value != entries[i]) {
        out.push_back(table + ": " + keyColumn + " " + Quoted(key) + " roll " +
                      std::to_string(roll) + " is " + Quoted(row->value) + ", expected " +
                      Quoted(entries[i]));
      }
    }
  }
}

// Example: Army's nine SkillTable entries from roll 1 give the range 1 to 9.
std::vector<RollRange> RangesOf(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& expected, int firstRoll) {
  std::vector<RollRange> ranges;
  for (const auto& [key, entries] : expected) {
    ranges.push_back({key, firstRoll, firstRoll + static_cast<int>(entries.size()) - 1});
  }
  return ranges;
}

// ---------------------------------------------------------------------------
// Skill names named elsewhere must be rows of Skills, spelt the same way.

class SkillNames {
 public:
  // Keeps a reference to the rows, so the vector must outlive this object. In CheckRulesData the
  // data is declared before the SkillNames that refer to it.
  explicit SkillNames(const std::vector<SkillRow>& skills) : skills_(skills) {}

  const SkillRow* Find(std::string_view name) const {
    auto found = std::find_if(skills_.begin(), skills_.end(),
                              [&](const SkillRow& row) { return SameName(row.name, name); });
    return found == skills_.end() ? nullptr : &*found;
  }

  // Notes a name written by `source`; reported once per name by Report().
  void Require(const std::string& name, const std::string& source) {
    const SkillRow* row = Find(name);
    // A name passes only when a row is spelt exactly the same. A row that differs only in case
    // still leaves the name missing, and Report then quotes the spelling that Skills uses.
    if (row != nullptr && row->name == name) return;
    // Missing names keep the order in which they were first seen, and each source is listed once
    // however often it names the skill.
    auto entry = std::find_if(missing_.begin(), missing_.end(),
                              [&](const auto& m) { return m.first == name; });
    if (entry == missing_.end()) {
      missing_.push_back({name, {source}});
    } else if (std::find(entry->second.begin(), entry->second.end(), source) ==
               entry->second.end()) {
      entry->second.push_back(source);
    }
  }

  void Report(Violations& out) const {
    for (const auto& [name, sources] : missing_) {
      std::string text = "Skills: no row for " + Quoted(name) + ", which ";
      for (std::size_t i = 0; i < sources.size(); ++i) {
        if (i > 0) text += ", ";
        text += sources[i];
      }
      // Example: one source gives "... which Guns names", and two give "... which Guns, MOS
      // Infantry roll 3 name".
      text += sources.size() == 1 ? " names" : " name";
      if (const SkillRow* row = Find(name)) text += " (Skills spells it " + Quoted(row->name) + ")";
      out.push_back(text);
    }
  }

 private:
  const std::vector<SkillRow>& skills_;
  std::vector<std::pair<std::string, std::vector<std::string>>> missing_;
};

// ---------------------------------------------------------------------------
// The checks, one per table or concern.

void CheckSkillsTable(const std::vector<SkillRow>& skills, Violations& out) {
  // The message comes at the second copy only, so three rows of one name give one message.
  std::map<std::string, int> counts;
  for (const auto& row : skills) {
    const std::string name = Quoted(row.name);
    if (row.name.empty()) out.push_back("Skills: a row has an empty Name");
    if (++counts[Lower(row.name)] == 2) {
      out.push_back("Skills: more than one row named " + name +
                    "; the skill browser would list it twice");
    }
    // Descriptions shorter than 20 characters or not ending in a full stop are reported. The size
    // test runs first, so back() is never reached on an empty description.
    if (row.description.size() < 20 || row.description.back() != '.') {
      out.push_back("Skills: " + name + " has no real description (one or two sentences)");
    }
    if (row.tlLow > row.tlHigh || row.tlLow < 0) {
      out.push_back("Skills: " + name + " has the tech-level range " + std::to_string(row.tlLow) +
                    " to " + std::to_string(row.tlHigh));
    }
    // A row with no Special is not a cascade choice, so the checks below do not apply to it.
    if (row.special.empty()) continue;
    if (!ListHas(kCascades, row.special)) {
      out.push_back("Skills: " + name + " has Special " + Quoted(row.special) +
                    ", which is no cascade skill");
      continue;
    }
    if (ListHas(kCascades, row.name)) {
      out.push_back("Skills: cascade " + name + " is itself offered under " + Quoted(row.special) +
                    ", so a choice would store a cascade name");
    }
    // Example: a choice ranged 3 to 6 lies below home tech level 7 and is reported, while one
    // ranged 5 to 7 is not.
    if (row.tlHigh < kLowestHomeTL || row.tlLow > kHighestHomeTL) {
      out.push_back("Skills: " + name + " is offered under " + Quoted(row.special) +
                    " only at tech levels " + std::to_string(row.tlLow) + " to " +
                    std::to_string(row.tlHigh) + ", never a home tech level");
    }
  }
}

// Every cascade offers a choice at every home tech level. Zero-G Weapons does
// not count for Gun Combat: it is hidden from characters without Zero-G Combat.
void CheckCascadeCoverage(const std::vector<SkillRow>& skills, Violations& out) {
  // Each cascade is tried at every home tech level, and the levels without a choice go into one
  // message per cascade, such as "at home tech level 14, 15".
  for (const auto& cascade : kCascades) {
    std::vector<int> uncovered;
    for (int tl = kLowestHomeTL; tl <= kHighestHomeTL; ++tl) {
      const bool offered = std::any_of(skills.begin(), skills.end(), [&](const SkillRow& row) {
        return SameName(row.special, cascade) && row.tlLow <= tl && tl <= row.tlHigh &&
               !SameName(row.name, kZeroGWeapons);
      });
      if (!offered) uncovered.push_back(tl);
    }
    if (!uncovered.empty()) {
      out.push_back("Skills: " + Quoted(cascade) + " offers no choice at home tech level " +
                    JoinInts(uncovered));
    }
  }
}

// What the weapon groups, the blades and the specialty test expect of Skills.
void CheckChoiceFamilies(const std::vector<SkillRow>& skills, SkillNames& names, Violations& out) {
  // The group and each member must exist in Skills. Only the group itself must sit under Gun
  // Combat.
  for (const auto& group : kWeaponGroups) {
    names.Require(group.name, "the Gun Combat choice");
    for (const auto& member : group.members) names.Require(member, "weapon group " + group.name);
    const SkillRow* row = names.Find(group.name);
    if (row != nullptr && !SameName(row->special, "Gun Combat")) {
      out.push_back("Skills: weapon group " + Quoted(group.name) +
                    " is not offered under 'Gun Combat'");
    }
  }
  // A blade missing from Skills is not reported here; only a blade that sits under another Special
  // is.
  for (const auto& blade : kBladeWeapons) {
    const SkillRow* row = names.Find(blade);
    if (row != nullptr && !SameName(row->special, "Blade Combat")) {
      out.push_back("Skills: blade " + Quoted(blade) + " is not offered under 'Blade Combat'");
    }
  }
  // A skill chosen under a specialty cascade must count as that cascade in the
  // survival roll's specialty test, and the test's skills must be choosable.
  for (const auto& mapping : kSpecialtyMappings) {
    for (const auto& name : mapping.skills) {
      names.Require(name, "the specialty test");
      const SkillRow* row = names.Find(name);
      // Weapon group members are skipped because they are reached through their group. A skill
      // named in two mappings is judged only against the first, as SpecialtyCascadeOf judges it.
      if (row == nullptr || IsWeaponGroupMember(name)) continue;
      if (!SameName(SpecialtyCascadeOf(name), mapping.cascade)) continue;
      if (!SameName(row->special, mapping.cascade)) {
        out.push_back("Skills: " + Quoted(name) + " is not offered under " +
                      Quoted(mapping.cascade) + ", which the specialty test counts it as");
      }
    }
  }
  // This is the reverse direction: every choice under a specialty cascade must be counted as that
  // cascade. Weapon groups are exempt because no mapping lists them.
  for (const auto& row : skills) {
    if (!ListHas(kMosCascadeSet, row.special) || IsWeaponGroup(row.name)) continue;
    const std::string counted = SpecialtyCascadeOf(row.name);
    if (!SameName(counted, row.special)) {
      out.push_back("Skills: " + Quoted(row.name) + " is offered under " + Quoted(row.special) +
                    " but the specialty test does not count it as " + Quoted(row.special));
    }
  }
}

// A weapon group's name as a table result would be awarded as a skill of that name, which no
// rule reads; the group is reached through the Gun Combat choice.
bool RefuseWeaponGroup(const std::string& where, const std::string& value, Violations& out) {
  // Returns true after reporting, so the caller skips the name check for that value.
  if (!IsWeaponGroup(value)) return false;
  out.push_back(where + " " + Quoted(value) +
                " is a weapon group, which a table would award as a skill of that name; name a "
                "member skill or the 'Gun Combat' cascade");
  return true;
}

void CheckSkillTable(const std::vector<KeyedRow>& rows, SkillNames& names, Violations& out) {
  // Rolls start at 1, and each category's range ends at its printed length, for example NCO 1 to
  // 11.
  CheckRolls("SkillTable", "Category", rows, RangesOf(kSkillTables, 1), out);
  CheckExactEntries("SkillTable", "Category", rows, kSkillTables, 1, out);
  for (const auto& row : rows) {
    const std::string where = row.key + " roll " + std::to_string(row.roll);
    // A value starting with "+" is judged as a one-point gain; any other value must be a Skills
    // row.
    if (row.value.starts_with('+')) {
      if (!IsCharacteristicGain(row.value, "1")) {
        out.push_back("SkillTable: " + where + " " + Quoted(row.value) +
                      " is not a characteristic gain of the form '+1 Str'");
      }
    } else if (!RefuseWeaponGroup("SkillTable: " + where, row.value, out)) {
      names.Require(row.value, "SkillTable " + where);
    }
  }
}

void CheckMos(const std::vector<KeyedRow>& rows, SkillNames& names, Violations& out) {
  // Every arm needs rolls 1 to 7. Blade Combat is the only entry of kCascades outside
  // kMosCascadeSet, so it is the one cascade refused here.
  CheckRolls("MOS", "Arm", rows, SameRange(kArms, 1, 7), out);
  for (const auto& row : rows) {
    const std::string where = "MOS: Arm " + Quoted(row.key) + " roll " + std::to_string(row.roll);
    if (row.value.starts_with('+')) {
      out.push_back(where + " " + Quoted(row.value) +
                    " is a characteristic gain, which training would award as a skill");
    } else if (ListHas(kCascades, row.value) && !ListHas(kMosCascadeSet, row.value)) {
      out.push_back(where + " " + Quoted(row.value) +
                    " is a cascade that training awards under its own name, without a choice");
    } else if (!RefuseWeaponGroup(where, row.value, out)) {
      names.Require(row.value, "MOS " + row.key + " roll " + std::to_string(row.roll));
    }
  }
}

void CheckGATable(const std::vector<KeyedRow>& rows, Violations& out) {
  // Both the range and the printed entries run from roll 0 to roll 7.
  CheckRolls("GATable", "Arm", rows, SameRange(kArms, 0, 7), out);
  CheckExactEntries("GATable", "Arm", rows, kGATable, 0, out);
}

// The missions each arm can draw: the row each roll of UATable reads.
std::vector<std::pair<std::string, std::string>> YieldedMissions(
    const std::vector<KeyedRow>& uaTable) {
  // Only the row that FirstRow reaches for each roll counts, so a duplicate row's value is never
  // yielded. Each arm and mission pair is kept once, in arm order and then first-roll order.
  std::vector<std::pair<std::string, std::string>> missions;
  for (const auto& arm : kArms) {
    for (int roll = 2; roll <= 12; ++roll) {
      const KeyedRow* row = FirstRow(uaTable, arm, roll);
      if (row == nullptr || row->value.empty()) continue;
      const bool known = std::any_of(missions.begin(), missions.end(), [&](const auto& m) {
        return SameName(m.first, arm) && SameName(m.second, row->value);
      });
      if (!known) missions.push_back({arm, row->value});
    }
  }
  return missions;
}

void CheckUATable(const std::vector<KeyedRow>& rows, Violations& out) {
  CheckRolls("UATable", "Arm", rows, SameRange(kArms, 2, 12), out);
  const auto missions = YieldedMissions(rows);
  // Each combat mission must be drawn by some arm; which arm draws it does not matter.
  for (const auto& combat : kCombatMissions) {
    if (std::none_of(missions.begin(), missions.end(),
                     [&](const auto& m) { return SameName(m.second, combat); })) {
      out.push_back("UATable: no arm is ever sent on the combat mission " + Quoted(combat));
    }
  }
  // Only the Marine arm is looked at for Ships Troops.
  if (std::none_of(missions.begin(), missions.end(), [&](const auto& m) {
        return SameName(m.first, "Marine") && SameName(m.second, kShipsTroops);
      })) {
    out.push_back("UATable: the 'Marine' arm never draws " + Quoted(kShipsTroops) +
                  ", so the Shipboard skill table is never offered");
  }
}

// One row per mission UATable can yield, and nothing else; `problem` judges a target.
template <typename Problem>
void CheckTargets(const std::string& table, const std::vector<TargetRow>& rows,
                  const std::vector<std::pair<std::string, std::string>>& missions, Problem problem,
                  Violations& out) {
  // The first pass requires every row to belong to a yielded pair and to have a target that
  // problem accepts; problem returns a message or nullopt. The second pass requires every yielded
  // pair to have exactly one row.
  for (const auto& row : rows) {
    const std::string where = "Arm " + Quoted(row.arm) + " and mission " + Quoted(row.mission);
    const bool yielded = std::any_of(missions.begin(), missions.end(), [&](const auto& m) {
      return SameName(m.first, row.arm) && SameName(m.second, row.mission);
    });
    if (!yielded) {
      out.push_back(table + ": row for " + where + ", which UATable never gives that arm");
    }
    if (auto text = problem(row.target)) {
      out.push_back(table + ": target " + std::to_string(row.target) + " for " + where + " " +
                    *text);
    }
  }
  for (const auto& [arm, mission] : missions) {
    const auto count = std::count_if(rows.begin(), rows.end(), [&](const TargetRow& row) {
      return SameName(row.arm, arm) && SameName(row.mission, mission);
    });
    const std::string where = "Arm " + Quoted(arm) + " and mission " + Quoted(mission);
    if (count == 0) out.push_back(table + ": no row for " + where);
    if (count > 1) {
      out.push_back(table + ": " + std::to_string(count) + " rows for " + where +
                    "; only the first is ever read");
    }
  }
}

// Example: 2 and 12 pass, while 1 and 13 fail.
bool IsTwoDiceTarget(int target) {
  return target >= 2 && target <= 12;
}

void CheckMissionTargets(const RulesData& data, Violations& out) {
  // This is only called when UATable loaded, so the dereference holds. Each target table is
  // checked only if it loaded.
  const auto missions = YieldedMissions(*data.uaTable);
  using Problem = std::optional<std::string>;
  if (data.survival) {
    CheckTargets(
        "Survival", *data.survival, missions,
        [](int t) -> Problem {
          if (IsTwoDiceTarget(t)) return std::nullopt;
          return "is not a target of two dice (2 to 12)";
        },
        out);
  }
  // Decoration and Skill also accept 0, which the message calls none.
  auto zeroOrTarget = [](int t) -> Problem {
    if (t == 0 || IsTwoDiceTarget(t)) return std::nullopt;
    return "is neither 0 (none) nor a target of two dice (2 to 12)";
  };
  if (data.decoration) CheckTargets("Decoration", *data.decoration, missions, zeroOrTarget, out);
  if (data.skill) CheckTargets("Skill", *data.skill, missions, zeroOrTarget, out);
  if (data.promotion) {
    CheckTargets(
        "Promotion", *data.promotion, missions,
        [](int t) -> Problem {
          // A negated target is judged by its size: -8 passes as 8, while -1 and 0 fail.
          if (IsTwoDiceTarget(t < 0 ? -t : t)) return std::nullopt;
          return "is not a target of two dice (2 to 12, negative where officers are not promoted)";
        },
        out);
    // At least one negative target must exist somewhere in the table.
    if (std::none_of(data.promotion->begin(), data.promotion->end(),
                     [](const TargetRow& row) { return row.target < 0; })) {
      out.push_back("Promotion: no negative target, so officers are promoted on every mission");
    }
  }
}

void CheckSATable(const std::vector<KeyedRow>& rows, Violations& out) {
  // Here the keys are ranks: Officer has rolls 1 to 6 and Enlisted rolls 1 to 7.
  CheckRolls("SATable", "Rank", rows, {{"Officer", 1, 6}, {"Enlisted", 1, 7}}, out);
  for (const auto& row : rows) {
    const std::string where = "SATable: " + row.key + " roll " + std::to_string(row.roll);
    // An empty value is left to CheckRolls, which reports it.
    if (!row.value.empty() && !ListHas(kSpecialAssignments, row.value)) {
      out.push_back(where + " " + Quoted(row.value) +
                    " is not a special assignment the rules carry out");
    }
    if (SameName(row.key, "Officer") && SameName(row.value, "OCS")) {
      out.push_back(where + " is 'OCS', which would commission an officer again at rank 1");
    }
  }
  // Each special assignment must appear under either rank, on any roll.
  for (const auto& assignment : kSpecialAssignments) {
    if (std::none_of(rows.begin(), rows.end(),
                     [&](const KeyedRow& row) { return SameName(row.value, assignment); })) {
      out.push_back("SATable: the special assignment " + Quoted(assignment) + " is never drawn");
    }
  }
}

void CheckCash(const std::vector<KeyedRow>& rows, Violations& out) {
  CheckRolls("Cash", "Service", rows, SameRange(kServices, 1, 7), out);
  for (const auto& row : rows) {
    // number is the Benefit column read as an integer, and any value of 0 or less is reported.
    if (row.number <= 0) {
      out.push_back("Cash: Service " + Quoted(row.key) + " roll " + std::to_string(row.roll) +
                    " pays " + std::to_string(row.number) + " credits");
    }
  }
}

void CheckMaterial(const std::vector<KeyedRow>& rows, Violations& out) {
  CheckRolls("Material", "Service", rows, SameRange(kServices, 1, 7), out);
  for (const auto& row : rows) {
    // Material gains may give 1 or 2 points, unlike SkillTable gains.
    if (row.value.starts_with('+') && !IsCharacteristicGain(row.value, "12")) {
      out.push_back("Material: Service " + Quoted(row.key) + " roll " + std::to_string(row.roll) +
                    " " + Quoted(row.value) +
                    " is not a characteristic gain of the form '+2 Int' or '+1 Edu'");
    }
  }
  auto has = [&](auto predicate) { return std::any_of(rows.begin(), rows.end(), predicate); };
  // Each of these must appear as a whole benefit name, ignoring case, under any service. The
  // passage test below only looks for the substring "Passage", with case.
  for (const std::string benefit : {"Blade", "Gun", "Vorlans' Aid"}) {
    if (!has([&](const KeyedRow& row) { return SameName(row.value, benefit); })) {
      out.push_back("Material: no service offers the benefit " + Quoted(benefit));
    }
  }
  if (!has([](const KeyedRow& row) { return row.value.find("Passage") != std::string::npos; })) {
    out.push_back("Material: no service offers a passage");
  }
  if (!has([](const KeyedRow& row) { return row.value.starts_with('+'); })) {
    out.push_back("Material: no service offers a characteristic gain");
  }
}

void CheckGuns(const std::vector<GunRow>& guns, SkillNames& names, Violations& out) {
  // Finds the first row of a gun ignoring case, as a lookup would.
  auto firstRow = [&](std::string_view gun) -> const GunRow* {
    auto found = std::find_if(guns.begin(), guns.end(),
                              [&](const GunRow& row) { return SameName(row.gun, gun); });
    return found == guns.end() ? nullptr : &*found;
  };
  std::map<std::string, int> counts;
  for (const auto& row : guns) {
    // The message comes at the second copy only.
    if (++counts[Lower(row.gun)] == 2) {
      out.push_back("Guns: more than one row for " + Quoted(row.gun) +
                    "; only the first is ever read");
    }
    if (row.description.empty()) out.push_back("Guns: " + Quoted(row.gun) + " has no description");
    // Both the gun and the skill it is filed under must be Skills rows spelt the same way.
    names.Require(row.gun, "Guns");
    names.Require(row.skill, "Guns");
    auto group = std::find_if(kWeaponGroups.begin(), kWeaponGroups.end(),
                              [&](const WeaponGroup& g) { return SameName(g.name, row.skill); });
    // A gun filed under a weapon group must be one of that group's members. A gun under any other
    // skill is not checked here.
    if (group != kWeaponGroups.end() && !ListHas(group->members, row.gun)) {
      out.push_back("Guns: " + Quoted(row.gun) + " is listed under weapon group " +
                    Quoted(group->name) + " but is not one of its members");
    }
  }
  // This is the reverse direction: each member's first row must exist and name its group.
  for (const auto& group : kWeaponGroups) {
    for (const auto& member : group.members) {
      const GunRow* row = firstRow(member);
      if (row == nullptr) {
        out.push_back("Guns: no row for " + Quoted(member) + " of weapon group " +
                      Quoted(group.name));
      } else if (!SameName(row->skill, group.name)) {
        out.push_back("Guns: " + Quoted(member) + " belongs to " + Quoted(row->skill) +
                      ", expected weapon group " + Quoted(group.name));
      }
    }
  }
  // Submachinegun only needs a row; its Skill is not checked.
  if (firstRow(kSingleGun) == nullptr) out.push_back("Guns: no row for " + Quoted(kSingleGun));
}

void CheckNobility(const std::vector<NobilityRow>& rows, Violations& out) {
  std::map<int, int> counts;
  for (const auto& row : rows) {
    const std::string social = std::to_string(row.social);
    // Rows outside 11 to 15 are reported here. They are counted, but the loop below never looks at
    // them.
    if (row.social < kLowestSocialTitle) {
      out.push_back("Nobility: row for social standing " + social +
                    " shifts every title; titles start at " + std::to_string(kLowestSocialTitle));
    } else if (row.social > kHighestSocialTitle) {
      out.push_back("Nobility: row for social standing " + social + " is never read");
    }
    if (row.male.empty() || row.female.empty()) {
      out.push_back("Nobility: social standing " + social + " lacks a male or a female title");
    }
    ++counts[row.social];
  }
  // Each standing from 11 to 15 needs exactly one row.
  for (int social = kLowestSocialTitle; social <= kHighestSocialTitle; ++social) {
    if (counts[social] == 0) {
      out.push_back("Nobility: no row for social standing " + std::to_string(social));
    }
    if (counts[social] > 1) {
      out.push_back("Nobility: " + std::to_string(counts[social]) + " rows for social standing " +
                    std::to_string(social));
    }
  }
}

void CheckRanks(const std::vector<RankRow>& rows, Violations& out) {
  // The title queries select Type with SQL '=', which does not ignore case.
  for (const auto& row : rows) {
    // Only the exact spellings "Officer" and "Enlisted" are accepted, matching the case-sensitive
    // queries.
    if (row.type != "Officer" && row.type != "Enlisted") {
      out.push_back("Ranks: row with Type " + Quoted(row.type) + " (rank " +
                    std::to_string(row.rank) + ") is read by neither title query");
    }
    if (row.title.empty()) {
      out.push_back("Ranks: " + row.type + " rank " + std::to_string(row.rank) + " has no title");
    }
  }
  // Counts distinct rank numbers per type, compared exactly.
  for (const std::string type : {"Officer", "Enlisted"}) {
    std::map<int, int> counts;
    for (const auto& row : rows) {
      if (row.type == type) ++counts[row.rank];
    }
    // Gaps are sought only from 1 up to the highest rank present. Example: ranks 1, 2 and 4 give
    // "rank 3 is missing", and with no rows the highest is 0 and nothing is checked.
    const int highest = counts.empty() ? 0 : counts.rbegin()->first;
    // This check comes before the gap loop, because counts[rank] there adds a zero entry for each
    // missing rank and would raise counts.size().
    if (static_cast<int>(counts.size()) < kMinimumRanks) {
      out.push_back("Ranks: only " + std::to_string(counts.size()) + " " + type +
                    " ranks; at least " + std::to_string(kMinimumRanks) + " are needed");
    }
    for (int rank = 1; rank <= highest; ++rank) {
      if (counts[rank] == 0) {
        out.push_back("Ranks: " + type + " rank " + std::to_string(rank) +
                      " is missing, so every higher title is read one rank too low");
      }
      if (counts[rank] > 1) {
        out.push_back("Ranks: " + std::to_string(counts[rank]) + " " + type + " rows for rank " +
                      std::to_string(rank));
      }
    }
    // The gap loop starts at 1, so ranks below 1 are found only here.
    for (const auto& [rank, count] : counts) {
      if (rank < 1) {
        out.push_back("Ranks: " + type + " rank " + std::to_string(rank) + " is below 1");
      }
    }
  }
  // Each title the rules name must sit at its exact type and rank.
  for (const auto& expected : kRankTitles) {
    auto found = std::find_if(rows.begin(), rows.end(), [&](const RankRow& row) {
      return row.type == expected.type && row.rank == expected.rank;
    });
    const std::string where = expected.type + " rank " + std::to_string(expected.rank);
    if (found == rows.end()) {
      out.push_back("Ranks: no " + where + " (expected " + Quoted(expected.title) + ")");
    } else if (found->title != expected.title) {
      out.push_back("Ranks: " + where + " is " + Quoted(found->title) + ", expected " +
                    Quoted(expected.title));
    }
  }
}

}  // namespace

// If the file cannot be opened, that one message is the whole result.
std::vector<std::string> CheckRulesData(const std::string& rsdPath) {
  std::optional<SQLite::Database> db;
  try {
    db.emplace(rsdPath, SQLite::OPEN_READONLY);
  } catch (const std::exception& e) {
    return {"cannot open the rules database " + rsdPath + ": " + e.what()};
  }

  Violations out;
  std::set<std::string> readable;
  for (const auto& schema : kSchema) {
    // All schema checks run first, in kSchema order, so their messages come before any content
    // message.
    if (CheckSchema(*db, schema, out)) readable.insert(schema.name);
  }
  const RulesData data = LoadAll(*db, readable, out);

  std::optional<SkillNames> names;
  // Skills is checked first so that names exists before the other checks call Require.
  if (data.skills) {
    CheckSkillsTable(*data.skills, out);
    CheckCascadeCoverage(*data.skills, out);
    names.emplace(*data.skills);
    CheckChoiceFamilies(*data.skills, *names, out);
    for (const auto& award : kFixedAwards) {
      for (const auto& skill : award.skills) names->Require(skill, award.source);
    }
  }
  // Without a Skills table the name checks have nothing to compare with; its
  // absence is already reported.
  std::vector<SkillRow> noSkills;
  // Find never succeeds on an empty list, so every name is recorded here, but this object is never
  // reported. The other tables thus keep their other checks without a flood of name messages.
  SkillNames unchecked(noSkills);
  SkillNames& nameCheck = names ? *names : unchecked;

  if (data.skillTable) CheckSkillTable(*data.skillTable, nameCheck, out);
  if (data.mos) CheckMos(*data.mos, nameCheck, out);
  if (data.gaTable) CheckGATable(*data.gaTable, out);
  if (data.uaTable) {
    CheckUATable(*data.uaTable, out);
    // The target tables need UATable's missions, so without UATable they go unchecked.
    CheckMissionTargets(data, out);
  }
  if (data.saTable) CheckSATable(*data.saTable, out);
  if (data.cash) CheckCash(*data.cash, out);
  if (data.material) CheckMaterial(*data.material, out);
  if (data.guns) CheckGuns(*data.guns, nameCheck, out);
  if (data.nobility) CheckNobility(*data.nobility, out);
  if (data.ranks) CheckRanks(*data.ranks, out);

  // Name messages come last, each listing every source collected above.
  if (names) names->Report(out);
  return out;
}

}  // namespace halvard::testdata
