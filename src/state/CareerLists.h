#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Record.h"

namespace halvard::state {

// The decorations won, the special assignments served, the arms trained in and the benefits
// received. Names compare ignoring case and keep their first spelling; read-all texts are
// name "-" count in stored order. A store failure shows the database error message and
// changes nothing (reads give an empty list, HasBenefit false).

void AddDecoration(Record& record, const std::string& name);
// The same as that many single additions (none when times is below 1), in one store operation.
void AddDecoration(Record& record, const std::string& name, int times);
void DeleteDecorations(Record& record);
std::vector<std::string> GetDecorations(Record& record);

void AddSA(Record& record, const std::string& name);
void AddSA(Record& record, const std::string& name, int times);
void DeleteSAs(Record& record);
std::vector<std::string> GetSAs(Record& record);

// Adds the arm unless it is listed already; the list holds bare arm names.
void AddXT(Record& record, const std::string& arm);
void DeleteXT(Record& record);
std::vector<std::string> GetXTSet(Record& record);

// Membership of the aid society is held once: a second "Vorlans' Aid" changes nothing and logs
// "Vorlans' Aid already earned".
void AddBenefit(Record& record, const std::string& name);
// The same as that many single additions, in one store operation; a membership already held is
// logged once.
void AddBenefit(Record& record, const std::string& name, int times);
void DeleteBenefits(Record& record);
std::vector<std::string> GetBenefits(Record& record);
bool HasBenefit(Record& record, std::string_view name);

}  // namespace halvard::state
