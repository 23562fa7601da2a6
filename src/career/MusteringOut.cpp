/*
 * Resolves mustering-out benefits. PrepareMusterPage sets the pension for a retired character and
 * shows the service's Cash and Material tables. It also fixes how many benefit rolls there are,
 * and how many of them may be cash, from term and officer rank. Each Continue spends one roll,
 * either on cash or on a material result, through DoMaterialBenefit. Once no cash rolls remain,
 * every roll left is taken as material at once, and at zero rolls the Final page opens. The roll
 * counters live on the panel and are shared by all of these steps.
 */
#include "MusteringOut.h"

#include <algorithm>
#include <climits>

#include "CascadeSkills.h"
#include "SkillList.h"
#include "rules/Characteristics.h"
#include "rules/RulesDatabase.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::career {

using store::SameText;

int GetCashBenefit(state::Record& record, std::string_view service) {
  // One die, +1 when Gambling is true; the total selects the service's row in Cash, and no
  // matching row gives 0 credits.
  const int total =
      store::Roll(record.dice, record.rolls,
                  {"Mustering out: cash", 1, {{Gambling(record) ? 1 : 0, "Gambling"}}});
  int credits = 0;
  rules::RulesDatabase(record).FirstOfRoll(
      "select * from Cash", "Service", service, total,
      [&](SQLite::Statement& row) { credits = row.getColumn("Benefit").getInt(); });
  record.rolls.Outcome(std::to_string(credits) + " credits");
  return credits;
}

std::string GetMaterialBenefit(state::Record& record, std::string_view service,
                               bool colonelBoxChecked) {
  // One die, +1 when the colonel box counts; no matching Material row gives empty text, which
  // DoMaterialBenefit ignores.
  const int total = store::Roll(
      record.dice, record.rolls,
      {"Mustering out: benefit", 1, {{colonelBoxChecked ? 1 : 0, "Colonel or higher"}}});
  std::string benefit;
  rules::RulesDatabase(record).FirstOfRoll(
      "select * from Material", "Service", service, total,
      [&](SQLite::Statement& row) { benefit = row.getColumn("Benefit").getString(); });
  record.rolls.Outcome(benefit);
  return benefit;
}

std::vector<int> GetCashSet(state::Record& record, std::string_view service) {
  std::vector<int> credits;
  // On a failed read the partial list is dropped, so callers get every row or none.
  if (!rules::RulesDatabase(record).EveryOfKey(
          "select * from Cash ORDER BY Roll", "Service", service,
          [&](SQLite::Statement& row) { credits.push_back(row.getColumn("Benefit").getInt()); })) {
    credits.clear();
  }
  return credits;
}

std::vector<std::string> GetMaterialSet(state::Record& record, std::string_view service) {
  std::vector<std::string> benefits;
  if (!rules::RulesDatabase(record).EveryOfKey(
          "select * from Material ORDER BY Roll", "Service", service, [&](SQLite::Statement& row) {
            benefits.push_back(row.getColumn("Benefit").getString());
          })) {
    benefits.clear();
  }
  return benefits;
}

namespace {

constexpr const char* kMusterGroup = "MusterRadioButton";
constexpr const char* kColonelBox = "MusterCheckbox";
// The cash option's index; any other selected option takes a material roll.
constexpr int kCashOption = 1;

void ShowRolls(state::PagePanel& panel) {
  panel.Item("MusterTotalStaticText").text = store::Decimal(panel.TotalRolls);
  panel.Item("MusterCashStaticText").text = store::Decimal(panel.CashRolls);
}

// Pension by final term: 5 gives 4000, rising 2000 per term to 10000 at term 8; any other term
// gives 0.
int RetirementPay(int term) {
  switch (term) {
    case 5:
      return 4000;
    case 6:
      return 6000;
    case 7:
      return 8000;
    case 8:
      return 10000;
    default:
      return 0;
  }
}

// The guns of the weapon groups the character is trained in, each group known by one member.
std::vector<std::string> OfferedGuns(state::Record& record) {
  std::vector<std::string> guns;
  // A group is added when the character holds its named member skill; guns follow the order of
  // these calls, and Submachinegun is listed under its own name.
  const auto addGroup = [&](const char* member, const char* group) {
    if (!HasSkill(record, member)) return;
    const std::vector<std::string> set = GetGunSet(record, group);
    guns.insert(guns.end(), set.begin(), set.end());
  };
  addGroup("Rifle", "Combat Rifleman");
  addGroup("Revolver", "Pistol");
  if (HasSkill(record, "Submachinegun")) guns.emplace_back("Submachinegun");
  addGroup("Laser Rifle", "Laser Weapons");
  addGroup("Snub Pistol", "Zero-G Weapons");
  return guns;
}

}  // namespace

void PrepareMusterPage(state::Record& record) {
  state::PagePanel& panel = record.panel;
  // Enabled again here because MusterButton_Action withdraws the cash option once cash rolls run
  // out.
  panel.Option(kMusterGroup, kCashOption).enabled = true;
  panel.Item("MusterCStaticText").enabled = true;

  const int term = GetCharacteristic(record, "Term");
  if (GetFlag(record, "Retired")) {
    const int pay = RetirementPay(term);
    SetCharacteristic(record, "Pension", pay);
    record.log.AddToLog("Annual retirement pay is CR" + store::Decimal(pay));
  }

  const bool officer = GetFlag(record, "Officer");
  const int rank = GetCharacteristic(record, "Rank");
  // Only an officer of colonel's rank may tick the box; nobody else keeps a tick from before.
  state::Control& colonel = panel.Item(kColonelBox);
  colonel.enabled = officer && rank >= 6;
  if (!colonel.enabled) colonel.selected = false;

  const std::string service = record.header.ServiceText;
  std::string material;
  // A newline goes before each entry, so the text starts with a line break, and a service with no
  // rows shows empty text.
  for (const std::string& entry : GetMaterialSet(record, service)) material += "\n" + entry;
  panel.Item("MusterMStaticText").text = material;
  std::string cash;
  for (int credits : GetCashSet(record, service)) cash += "\n" + store::Decimal(credits);
  panel.Item("MusterCStaticText").text = cash;

  // The term, plus 2 for an officer of rank 4 or more, or plus 1 for officer rank 1 to 3. Example:
  // term 4 and officer rank 5 give 6 rolls, of which min(6, 3) = 3 may be cash; term 2 without
  // officer rank gives 2 and 2.
  panel.TotalRolls = term + (officer && rank >= 4 ? 2 : officer && rank >= 1 ? 1 : 0);
  panel.CashRolls = std::min(panel.TotalRolls, 3);
  ShowRolls(panel);
  panel.Item("MusterButton").enabled = panel.Selected(kMusterGroup) >= 0;
}

void MusterButton_Action(state::Record& record) {
  state::PagePanel& panel = record.panel;
  const int chosen = panel.Selected(kMusterGroup);
  if (chosen < 0 || panel.TotalRolls <= 0) return;
  if (chosen == kCashOption) {
    // A cash pick with no cash rolls left does nothing.
    if (panel.CashRolls <= 0) return;
    const int credits = GetCashBenefit(record, record.header.ServiceText);
    record.log.AddToLog("Cash benefit: CR" + store::Decimal(credits));
    record.store.AdjustCharacteristic("Cash", credits, INT_MIN, INT_MAX);
    --panel.CashRolls;
    --panel.TotalRolls;
    ShowRolls(panel);
  } else {
    // DoMaterialBenefit decrements the counters itself.
    DoMaterialBenefit(record);
  }
  // Once cash rolls are spent, every remaining roll is resolved as material without further
  // presses. Example: 5 rolls with 3 cash; after three cash picks the last two material rolls
  // follow at once, then the Final page.
  if (panel.CashRolls == 0) {
    panel.Option(kMusterGroup, kCashOption).enabled = false;
    panel.Item("MusterCStaticText").enabled = false;
    while (panel.TotalRolls > 0) DoMaterialBenefit(record);
  }
  if (panel.TotalRolls == 0) state::ShowPage(record, state::kFinalPage);
}

void DoMaterialBenefit(state::Record& record) {
  state::PagePanel& panel = record.panel;
  const state::Control& colonel = panel.Item(kColonelBox);
  const std::string benefit =
      GetMaterialBenefit(record, record.header.ServiceText, colonel.enabled && colonel.selected);
  if (benefit.starts_with('+')) {
    // A second character of '2' gives two raises, otherwise one, with the whole text passed to
    // IncAttribute each time. Example: "+2 Soc" gives two raises, and its text from position 3,
    // "Soc", also calls SetNobility.
    const int points = benefit.size() > 1 && benefit[1] == '2' ? 2 : 1;
    for (int i = 0; i < points; ++i) rules::IncAttribute(record, benefit);
    if (benefit.size() > 3 && SameText(benefit.substr(3, 3), "Soc")) {
      rules::SetNobility(record, record.header.SexText());
    }
  } else if (SameText(benefit, "Blade")) {
    DoWeaponChoice(record, GetBladeSet(record));
  } else if (SameText(benefit, "Gun")) {
    const std::vector<std::string> guns = OfferedGuns(record);
    if (guns.empty()) {
      // A Gun result without a gun skill is only logged, and the roll is still spent.
      record.log.AddToLog("No gun benefit without a gun skill");
    } else {
      DoWeaponChoice(record, guns);
    }
  } else if (!benefit.empty()) {
    // A roll with no row (incomplete rules data) gives nothing rather than a nameless benefit.
    state::AddBenefit(record, benefit);
    record.log.AddToLog("Benefit: " + benefit);
  }
  --panel.TotalRolls;
  // Keeps cash rolls from exceeding the rolls left: 3 total and 3 cash become 2 and 2 after one
  // material roll.
  panel.CashRolls = std::min(panel.CashRolls, panel.TotalRolls);
  ShowRolls(panel);
}

}  // namespace halvard::career
