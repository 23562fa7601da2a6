/*
 * Keeps rolls in order and turns them into text lines. When a roll with a target is kept without
 * an outcome, its outcome is judged then.
 */
#include "RollJournal.h"

#include <string>

namespace halvard::store {

int RollEntry::Total() const {
  int total = 0;
  for (int face : faces) total += face;
  for (const RollModifier& modifier : request.modifiers) total += modifier.value;
  return total;
}

void RollJournal::Add(RollEntry entry) {
  if (!enabled) return;
  if (entry.outcome.empty() && entry.request.target) {
    // Reaching the target is enough: 4+5 with +1 makes 10, which against 5 gives "success". An
    // outcome set by the caller is left as it is.
    entry.outcome = entry.Total() >= *entry.request.target ? "success" : "failure";
  }
  entries_.push_back(std::move(entry));
}

void RollJournal::Outcome(std::string text) {
  if (!entries_.empty()) entries_.back().outcome = std::move(text);
}

std::string SignedNumber(int value) {
  // std::to_string writes the minus sign itself, so only zero and positive values get "+": 0 gives
  // "+0".
  return (value < 0 ? "" : "+") + std::to_string(value);
}

std::string RollLine(const RollEntry& entry) {
  std::string line = entry.request.purpose + ":";
  for (std::size_t i = 0; i < entry.faces.size(); ++i) {
    line += (i == 0 ? " " : "+") + std::to_string(entry.faces[i]);
  }
  for (const RollModifier& modifier : entry.request.modifiers) {
    line += " " + SignedNumber(modifier.value) + " (" + modifier.reason + ")";
  }
  line += " = " + std::to_string(entry.Total());
  if (entry.request.target) line += " vs " + std::to_string(*entry.request.target);
  if (!entry.outcome.empty()) line += " -> " + entry.outcome;
  if (entry.own) line += " (own dice)";
  return line;
}

}  // namespace halvard::store
