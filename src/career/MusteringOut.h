#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/Record.h"

namespace halvard::career {

// The mustering-out lookups on the rules' Cash and Material tables of a service ("Army",
// "Marines", compared ignoring case). Each roll scans its table in stored order and takes the
// first row of the service and roll. A rules database that cannot be read shows the database
// error message and gives the neutral value (0, empty text, empty list); a roll that finds no
// row gives it silently. Nothing is logged.

// One die, plus one when the character has "Gambling"; the credits of that Cash row, or 0.
int GetCashBenefit(state::Record& record, std::string_view service);

// One die, plus one when the Colonel box is checked; the benefit of that Material row, or
// empty text.
std::string GetMaterialBenefit(state::Record& record, std::string_view service,
                               bool colonelBoxChecked);

// The credits of every Cash row of the service, in ascending roll order.
std::vector<int> GetCashSet(state::Record& record, std::string_view service);

// The benefit of every Material row of the service, in ascending roll order.
std::vector<std::string> GetMaterialSet(state::Record& record, std::string_view service);

// The Muster page's entry action: the cash table offered again; a retired character's annual
// retirement pay (4000 after term 5 up to 10000 after term 8) stored and logged; the Colonel box
// offered to officers of rank 6 or more (and cleared for anyone else); the benefit columns of
// the header's service; TotalRolls (the terms, +1 for officer ranks 1 to 3, +2 from rank 4) and
// CashRolls (at most 3) set and shown.
void PrepareMusterPage(state::Record& record);

// The Muster page's Continue: one roll on the selected table. A cash roll adds to Cash and
// spends a cash roll; once the cash rolls are spent the cash table is withdrawn and every roll
// left is taken at once as a material benefit. When no roll is left the Final page follows.
void MusterButton_Action(state::Record& record);

// One material benefit roll (+1 while the Colonel box is offered and ticked): a characteristic
// gain ("+2 Int" two points; a social gain recomputes the noble title), a blade or gun of the
// character's choice (a gun only among the groups he is trained in, else "No gun benefit
// without a gun skill"), or a benefit kept under its name and logged "Benefit: " + name. A roll
// that finds no row gives nothing. Spends one roll; CashRolls never exceeds TotalRolls.
void DoMaterialBenefit(state::Record& record);

}  // namespace halvard::career
