#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/Record.h"

namespace halvard::career {

// The mustering-out lookups on the rules' Cash and Material tables of a service ("Army",
// "Marines", compared ignoring case). Each roll scans its table in stored order and takes the
// first row of the service and roll. A rules database that cannot be read shows the database
// error message and gives the neutral value (0, empty text, empty list); a roll that finds no
// row gives it silently. Nothing is logged.

// One die, plus one when the character has "Gambling"; the credits of that Cash row, or 0.
int GetCashBenefit(store::Record& record, std::string_view service);

// One die, plus one when the Colonel box is checked; the benefit of that Material row, or
// empty text.
std::string GetMaterialBenefit(store::Record& record, std::string_view service,
                               bool colonelBoxChecked);

// The credits of every Cash row of the service, in ascending roll order.
std::vector<int> GetCashSet(store::Record& record, std::string_view service);

// The benefit of every Material row of the service, in ascending roll order.
std::vector<std::string> GetMaterialSet(store::Record& record, std::string_view service);

// The Muster page's entry action: retirement pay, the numbers of benefit rolls, the benefit
// columns, the Colonel check box.
void PrepareMusterPage(store::Record& record);

// The Muster page's Continue: one mustering-out roll on the selected table.
void MusterButton_Action(store::Record& record);

}  // namespace halvard::career
