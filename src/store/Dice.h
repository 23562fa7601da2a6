#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "RollJournal.h"

namespace halvard::store {

// The source of die faces. Every die the rules roll is one call of Face(), 1 to 6.
class Dice {
 public:
  virtual ~Dice() = default;
  virtual int Face() = 0;
  // The faces of one roll, request.dice of them, into faces. Returns true when the user gave
  // them rather than the program. By default one Face() per die.
  virtual bool Throw(const RollRequest& request, std::vector<int>& faces);
};

// Rolls request.dice dice for what the request names, keeps the roll in the journal and
// returns the faces plus the modifiers. Modifiers of 0 are left out of what is kept and asked.
int Roll(Dice& dice, RollJournal& journal, RollRequest request);

// One die: 1 to 6.
int Roll1Die(Dice& dice);
// Two dice, summed: 2 to 12.
int Roll2Dice(Dice& dice);

// The program's dice: one generator, seeded once from the system's entropy source (or a given
// seed), every face uniform and independent.
class RandomDice final : public Dice {
 public:
  RandomDice();
  explicit RandomDice(std::uint32_t seed);
  int Face() override;

 private:
  std::mt19937 generator_;
  std::uniform_int_distribution<int> face_{1, 6};
};

// Thrown by ScriptedDice when a die is rolled with no face queued and no seed given.
class DiceExhausted : public std::runtime_error {
 public:
  DiceExhausted() : std::runtime_error("a die was rolled with no face queued") {}
};

// Dice for tests and scripts: queued faces first, then (once seeded) a seeded generator.
class ScriptedDice final : public Dice {
 public:
  // Appends faces; each must be 1 to 6 (std::invalid_argument otherwise).
  void Queue(const std::vector<int>& faces);
  void Seed(std::uint32_t seed);
  std::size_t Queued() const { return faces_.size(); }
  int Face() override;

 private:
  std::deque<int> faces_;
  std::optional<RandomDice> fallback_;
};

}  // namespace halvard::store
