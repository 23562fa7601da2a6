/*
 * Sends each throw either to the program's dice or to the user's answer, and checks that the
 * answer has the requested number of faces, each 1 to 6.
 */
#include "OwnDice.h"

#include <stdexcept>

namespace halvard::store {

bool OwnDice::Throw(const RollRequest& request, std::vector<int>& faces) {
  if (!asking_ || !ask_) return program_.Throw(request, faces);
  faces = ask_(request);
  if (faces.size() != static_cast<std::size_t>(request.dice)) {
    throw std::logic_error("the answer to a roll gives another number of dice");
  }
  for (int face : faces) {
    if (face < 1 || face > 6) throw std::logic_error("a die face is 1 to 6");
  }
  return true;
}

}  // namespace halvard::store
