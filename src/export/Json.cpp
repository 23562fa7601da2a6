/*
 * Turns a Character into an ordered JSON document and reads such a document back. nlohmann's
 * ordered_json keeps keys in the order they are inserted. Json builds the sections in a fixed
 * order: format tag, file info, character, worlds, service, the lists, the log and, when there are
 * any, the rolls. Small helpers write an empty optional as null and each counted list as an array
 * of name/count objects, and CharacterFromJson uses a matching reader for each. Both sides share
 * the key names and kCharacteristicKeys, so renaming a key on one side needs the same change on
 * the other. A missing key or a wrong type throws inside the read, and CharacterFromJson returns
 * it as a failed Result.
 */
#include "Json.h"

#include <nlohmann/json.hpp>

namespace halvard::exporting {

namespace {

using nlohmann::ordered_json;

// This order is the index into c.characteristics on both writing and reading: index 0 is "str" and
// index 5 is "soc".
constexpr std::array<const char*, 6> kCharacteristicKeys = {"str", "dex", "end",
                                                            "int", "edu", "soc"};

// An empty optional is written as null rather than left out, so the key is always there for the
// reader's at().
ordered_json OptionalNumber(const std::optional<int>& value) {
  return value ? ordered_json(*value) : ordered_json(nullptr);
}

// The reverse of OptionalNumber: null gives no value, and any other non-integer throws a type
// error that CharacterFromJson reports.
std::optional<int> ReadOptionalNumber(const ordered_json& value) {
  if (value.is_null()) return std::nullopt;
  return value.get<int>();
}

// tech_level is derived by TechLevelOf for readers only; ReadWorld never reads it back.
ordered_json WorldJson(const World& w) {
  return {{"name", w.name},
          {"type", w.type},
          {"sector", w.sector},
          {"subsector", w.subsector},
          {"hex_number", w.hexNumber},
          {"uwp", w.uwp},
          {"tech_level", TechLevelOf(w)}};
}

// The six strings are passed positionally, so their order must follow World's; tech_level is
// ignored.
World ReadWorld(const ordered_json& j) {
  return {j.at("name").get<std::string>(),       j.at("type").get<std::string>(),
          j.at("sector").get<std::string>(),     j.at("subsector").get<std::string>(),
          j.at("hex_number").get<std::string>(), j.at("uwp").get<std::string>()};
}

// countKey names the number field ("level" for skills, "number" elsewhere) and must match the key
// ReadItems is given for the same list. An empty list gives [].
ordered_json ItemsJson(const std::vector<CountedItem>& items, const char* countKey) {
  ordered_json list = ordered_json::array();
  for (const CountedItem& item : items)
    list.push_back({{"name", item.name}, {countKey, item.count}});
  return list;
}

// get_ref throws when list is not an array, so null or an object in place of a list fails the
// whole read instead of giving an empty vector.
std::vector<CountedItem> ReadItems(const ordered_json& list, const char* countKey) {
  std::vector<CountedItem> items;
  for (const ordered_json& item : list.get_ref<const ordered_json::array_t&>()) {
    items.push_back({item.at("name").get<std::string>(), item.at(countKey).get<int>()});
  }
  return items;
}

}  // namespace

std::string Json(const Character& c) {
  // characteristics starts as null, and the first string-keyed operator[] turns it into an object.
  ordered_json characteristics;
  for (std::size_t i = 0; i < kCharacteristicKeys.size(); ++i) {
    characteristics[kCharacteristicKeys[i]] = c.characteristics[i];
  }
  ordered_json log = ordered_json::array();
  for (const LogLine& line : c.log) log.push_back({{"text", line.text}, {"bold", line.bold}});

  ordered_json j;
  // Format and version come first so a reader can refuse another format before looking further.
  j["format"] = kJsonFormat;
  j["version"] = kJsonVersion;
  // schema is always written as 1 and CharacterFromJson does not check it.
  j["file_info"] = {
      {"schema", 1}, {"creation_date", c.creationDate}, {"modification_date", c.modificationDate}};
  // upp and died come from Character's methods and are not read back.
  j["character"] = {{"name", c.name},
                    {"noble_title", c.nobleTitle},
                    {"upp", c.Upp()},
                    {"characteristics", characteristics},
                    {"age", OptionalNumber(c.age)},
                    {"apparent_age", OptionalNumber(c.apparentAge)},
                    {"counter_id", c.counterId},
                    {"college_grad", c.collegeGraduate},
                    {"college_honors", c.collegeHonors},
                    {"cash", c.cash},
                    {"retired", c.retired},
                    {"pension", c.pension},
                    {"pension_amount", c.pensionAmount},
                    {"vas_member", c.vasMember},
                    {"psionics_trained", c.psionicsTrained},
                    {"died", c.Died()}};
  // A two-element array with the home world first; the reader takes the worlds by index 0 and 1.
  j["worlds"] = {WorldJson(c.homeWorld), WorldJson(c.dischargeWorld)};
  j["service"] = {{"name", c.service},
                  {"branch", c.branch},
                  {"terms", OptionalNumber(c.terms)},
                  {"officer", c.officer},
                  {"rank", c.rank},
                  {"rank_number", c.rankNumber},
                  {"vorlan_rank_number", OptionalNumber(c.vorlanRankNumber)},
                  {"academy_grad", c.academyGraduate},
                  {"academy_honors", c.academyHonors},
                  {"rotc", c.rotc},
                  {"assignments", ItemsJson(c.specialAssignments, "number")},
                  {"awards", ItemsJson(c.awards, "number")}};
  j["skills"] = ItemsJson(c.skills, "level");
  j["possessions"] = ItemsJson(c.possessions, "number");
  j["creation_log"] = log;
  // The key is left out entirely when there are no rolls, which is why the reader tests
  // contains("rolls"). An empty rolls array is never written.
  if (!c.rolls.empty()) {
    ordered_json rolls = ordered_json::array();
    for (const store::RollEntry& roll : c.rolls) {
      ordered_json modifiers = ordered_json::array();
      for (const store::RollModifier& modifier : roll.request.modifiers) {
        modifiers.push_back({{"value", modifier.value}, {"reason", modifier.reason}});
      }
      // The number of dice is not written; the reader takes it from the number of faces.
      ordered_json entry = {
          {"purpose", roll.request.purpose}, {"faces", roll.faces}, {"modifiers", modifiers}};
      if (roll.request.target) entry["target"] = *roll.request.target;
      // total is derived by RollEntry::Total and is not read back; the reader keeps only faces and
      // modifiers.
      entry["total"] = roll.Total();
      entry["outcome"] = roll.outcome;
      entry["own_dice"] = roll.own;
      rolls.push_back(std::move(entry));
    }
    j["rolls"] = std::move(rolls);
  }
  // Text the file could not hold as UTF-8 is written as U+FFFD rather than failing.
  return j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

// Reads the sections in the order Json writes them. A missing key makes at() throw and a wrong
// type makes get<> throw, and both are caught at the end.
store::Result<Character> CharacterFromJson(std::string_view text) {
  using Answer = store::Result<Character>;
  try {
    const ordered_json j = ordered_json::parse(text);
    // The comparison is between JSON values, so a version stored as the string "1" is unequal to 1
    // and is refused with this message.
    if (j.at("format") != kJsonFormat || j.at("version") != kJsonVersion) {
      return Answer::Fail("not the " + std::string(kJsonFormat) + " format, version " +
                          std::to_string(kJsonVersion));
    }
    // Fields not set below keep Character's defaults.
    Character c;
    const ordered_json& file = j.at("file_info");
    c.creationDate = file.at("creation_date").get<std::string>();
    c.modificationDate = file.at("modification_date").get<std::string>();

    const ordered_json& who = j.at("character");
    c.name = who.at("name").get<std::string>();
    c.nobleTitle = who.at("noble_title").get<std::string>();
    // Every key of kCharacteristicKeys must be present; extra keys in the object are ignored.
    for (std::size_t i = 0; i < kCharacteristicKeys.size(); ++i) {
      c.characteristics[i] = who.at("characteristics").at(kCharacteristicKeys[i]).get<int>();
    }
    c.age = ReadOptionalNumber(who.at("age"));
    c.apparentAge = ReadOptionalNumber(who.at("apparent_age"));
    c.counterId = who.at("counter_id").get<std::string>();
    c.collegeGraduate = who.at("college_grad").get<bool>();
    c.collegeHonors = who.at("college_honors").get<bool>();
    c.cash = who.at("cash").get<int>();
    c.retired = who.at("retired").get<bool>();
    c.pension = who.at("pension").get<bool>();
    c.pensionAmount = who.at("pension_amount").get<int>();
    c.vasMember = who.at("vas_member").get<bool>();
    c.psionicsTrained = who.at("psionics_trained").get<bool>();

    const ordered_json& worlds = j.at("worlds");
    // at(0) and at(1) throw when fewer than two worlds are stored; a third element is ignored.
    c.homeWorld = ReadWorld(worlds.at(0));
    c.dischargeWorld = ReadWorld(worlds.at(1));

    const ordered_json& service = j.at("service");
    c.service = service.at("name").get<std::string>();
    c.branch = service.at("branch").get<std::string>();
    c.terms = ReadOptionalNumber(service.at("terms"));
    c.officer = service.at("officer").get<bool>();
    c.rank = service.at("rank").get<std::string>();
    c.rankNumber = service.at("rank_number").get<int>();
    c.vorlanRankNumber = ReadOptionalNumber(service.at("vorlan_rank_number"));
    c.academyGraduate = service.at("academy_grad").get<bool>();
    c.academyHonors = service.at("academy_honors").get<bool>();
    c.rotc = service.at("rotc").get<bool>();
    c.specialAssignments = ReadItems(service.at("assignments"), "number");
    c.awards = ReadItems(service.at("awards"), "number");
    c.skills = ReadItems(j.at("skills"), "level");
    c.possessions = ReadItems(j.at("possessions"), "number");
    for (const ordered_json& line : j.at("creation_log").get_ref<const ordered_json::array_t&>()) {
      c.log.push_back({line.at("text").get<std::string>(), line.at("bold").get<bool>()});
    }
    // Without the key, c.rolls stays empty.
    if (j.contains("rolls")) {
      for (const ordered_json& roll : j.at("rolls").get_ref<const ordered_json::array_t&>()) {
        store::RollEntry entry{store::RollRequest(roll.at("purpose").get<std::string>()),
                               roll.at("faces").get<std::vector<int>>(),
                               roll.at("outcome").get<std::string>(),
                               roll.at("own_dice").get<bool>()};
        // The request is built from its purpose alone, so the dice count is restored from the
        // faces: faces [3, 5] gives dice 2.
        entry.request.dice = static_cast<int>(entry.faces.size());
        for (const ordered_json& modifier :
             roll.at("modifiers").get_ref<const ordered_json::array_t&>()) {
          entry.request.modifiers.push_back(
              {modifier.at("value").get<int>(), modifier.at("reason").get<std::string>()});
        }
        // A target is set only when the key exists; a null target throws in get<int>.
        if (roll.contains("target")) entry.request.target = roll.at("target").get<int>();
        c.rolls.push_back(std::move(entry));
      }
    }
    return Answer::Ok(std::move(c));
  } catch (const ordered_json::exception& e) {
    // The reason is the library's own message text.
    return Answer::Fail(e.what());
  }
}

}  // namespace halvard::exporting
