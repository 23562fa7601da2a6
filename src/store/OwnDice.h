#pragma once

#include <functional>
#include <vector>

#include "Dice.h"

namespace halvard::store {

// The window's dice: the program's dice, or, while the user rolls their own, the faces the user
// gives for each roll (asked with the roll's purpose, dice, modifiers and target).
class OwnDice final : public Dice {
 public:
  // The question for one roll; returns request.dice faces of 1 to 6.
  using Ask = std::function<std::vector<int>(const RollRequest&)>;

  explicit OwnDice(Dice& program) : program_(program) {}

  void SetAsk(Ask ask) { ask_ = std::move(ask); }
  // On: every roll asks (when a question is set); off: the program rolls.
  void SetAsking(bool asking) { asking_ = asking; }
  bool Asking() const { return asking_; }

  int Face() override { return program_.Face(); }
  // An answer that is not request.dice faces of 1 to 6 is a std::logic_error.
  bool Throw(const RollRequest& request, std::vector<int>& faces) override;

 private:
  Dice& program_;
  Ask ask_;
  bool asking_ = false;
};

}  // namespace halvard::store
