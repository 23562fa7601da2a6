/*
 * Maps the words "any", "army", "marines", "male" and "female" to the policy's choices, in any
 * letter case. Any other word gives nullopt, so a caller can report it instead of falling back to
 * Any.
 */
#include "Policy.h"

#include "store/Text.h"

namespace halvard::batch {

std::optional<ServiceChoice> ParseService(std::string_view text) {
  if (store::SameText(text, "any")) return ServiceChoice::Any;
  if (store::SameText(text, "army")) return ServiceChoice::Army;
  if (store::SameText(text, "marines")) return ServiceChoice::Marines;
  return std::nullopt;
}

std::optional<SexChoice> ParseSex(std::string_view text) {
  if (store::SameText(text, "any")) return SexChoice::Any;
  if (store::SameText(text, "male")) return SexChoice::Male;
  if (store::SameText(text, "female")) return SexChoice::Female;
  return std::nullopt;
}

}  // namespace halvard::batch
