#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace halvard::store {

// A number added to a roll's dice, with the reason the rules give for it ("Intelligence 9+").
struct RollModifier {
  int value = 0;
  std::string reason;

  bool operator==(const RollModifier&) const = default;
};

// A roll as the rules ask for it: what it is for in the game's words, how many dice, the
// modifiers and the target the total must reach, where there is one.
struct RollRequest {
  RollRequest(std::string purpose_, int dice_ = 1, std::vector<RollModifier> modifiers_ = {},
              std::optional<int> target_ = std::nullopt)
      : purpose(std::move(purpose_)),
        dice(dice_),
        modifiers(std::move(modifiers_)),
        target(target_) {}

  std::string purpose;
  int dice = 1;
  std::vector<RollModifier> modifiers;
  std::optional<int> target;

  bool operator==(const RollRequest&) const = default;
};

// One roll made: the request, the faces, the outcome, and whether the user typed the faces.
struct RollEntry {
  RollRequest request;
  std::vector<int> faces;
  std::string outcome;
  bool own = false;

  // The faces plus the modifiers.
  int Total() const;

  bool operator==(const RollEntry&) const = default;
};

// Every roll the rules made for the character in progress, in order. A new character's roll
// clears it; a character opened from a file has none.
class RollJournal {
 public:
  // Off: rolls are made but not kept (the journal then stays empty).
  bool enabled = true;

  void Add(RollEntry entry);
  // Replaces the outcome of the last roll kept; nothing when none is kept.
  void Outcome(std::string text);
  void Clear() {
    entries_.clear();
    ++clears_;
  }
  // How many times the journal was cleared: a view tells a new journal from a longer one.
  std::size_t Clears() const { return clears_; }
  const std::vector<RollEntry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  std::vector<RollEntry> entries_;
  std::size_t clears_ = 0;
};

// One line for a roll: "Army enlistment: 4+5 +1 (Dexterity 6+) = 10 vs 5 -> success", with
// " (own dice)" at its end for faces the user typed.
std::string RollLine(const RollEntry& entry);

// A signed modifier as the lines show it: "+1", "-2", "+0".
std::string SignedNumber(int value);

}  // namespace halvard::store
