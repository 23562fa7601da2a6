/*
 * Turns die faces into rolls through the virtual Face and Throw of a Dice, so Roll works alike
 * with program, scripted or user-given faces. ScriptedDice serves its queued faces before its
 * optional seeded generator.
 */
#include "Dice.h"

namespace halvard::store {

int Roll1Die(Dice& dice) {
  return dice.Face();
}

int Roll2Dice(Dice& dice) {
  // Drawing the first face in its own statement fixes the order of the two draws, which does not
  // then rest on the order of operand evaluation.
  const int first = dice.Face();
  return first + dice.Face();
}

bool Dice::Throw(const RollRequest& request, std::vector<int>& faces) {
  faces.clear();
  for (int i = 0; i < request.dice; ++i) faces.push_back(Face());
  return false;
}

int Roll(Dice& dice, RollJournal& journal, RollRequest request) {
  // Zero modifiers are dropped before the throw, so neither the question put to the user nor the
  // kept entry shows them.
  std::erase_if(request.modifiers,
                [](const RollModifier& modifier) { return modifier.value == 0; });
  RollEntry entry{std::move(request), {}, {}, false};
  entry.faces.reserve(static_cast<std::size_t>(entry.request.dice));
  entry.own = dice.Throw(entry.request, entry.faces);
  // The total is taken before the entry moves into the journal, which drops it when disabled.
  const int total = entry.Total();
  journal.Add(std::move(entry));
  return total;
}

RandomDice::RandomDice() : generator_(std::random_device{}()) {}

RandomDice::RandomDice(std::uint32_t seed) : generator_(seed) {}

int RandomDice::Face() {
  return face_(generator_);
}

void ScriptedDice::Queue(const std::vector<int>& faces) {
  for (int face : faces) {
    // Every face is checked before any is queued, so one bad face leaves the queue unchanged.
    if (face < 1 || face > 6) throw std::invalid_argument("a die face is 1 to 6");
  }
  faces_.insert(faces_.end(), faces.begin(), faces.end());
}

void ScriptedDice::Seed(std::uint32_t seed) {
  fallback_.emplace(seed);
}

int ScriptedDice::Face() {
  if (!faces_.empty()) {
    const int face = faces_.front();
    faces_.pop_front();
    return face;
  }
  if (fallback_) return fallback_->Face();
  throw DiceExhausted();
}

}  // namespace halvard::store
