#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvard::batch {

// Which service a character tries to join.
enum class ServiceChoice { Any, Army, Marines };
// Which sex a character is given.
enum class SexChoice { Any, Male, Female };

// How the batch plays a career in place of the user. Choices the policy does not fix (arm,
// skill tables, cascades, benefits…) are made at random among what a page offers.
struct Policy {
  // The service tried. Army or Marines alone: a character that service refuses is refused
  // (the other is never tried). Any: one at random, then the other after a refusal.
  ServiceChoice service = ServiceChoice::Any;
  // A character who dies or is refused is replaced by a new one, so the batch holds only
  // characters who served and mustered out.
  bool survivors = false;
  // Reenlist while the rules allow until this many terms are served, then muster out (or
  // retire, from the fifth term). 0: each character draws its own number from 1 to 7.
  int terms = 0;
  // Take the academy, or else college with ROTC, whenever the page offers it.
  bool officers = false;
  SexChoice sex = SexChoice::Any;
  // The home world's tech level, one the menu offers; 0 for any of them at random.
  int homeTL = 0;
};

// "army", "marines", "any" (any letter case) as a service choice; nothing for anything else.
std::optional<ServiceChoice> ParseService(std::string_view text);
// "male", "female", "any" as a sex choice; nothing for anything else.
std::optional<SexChoice> ParseSex(std::string_view text);

}  // namespace halvard::batch
