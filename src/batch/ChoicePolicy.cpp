/*
 * A user played by a program whose every pick is drawn from `clicks`. Each draw happens in a fixed
 * order, so one seed repeats the same career. RandomUser picks a home tech level and a sex before
 * the Roll, and on each page may flip check boxes before choosing one enabled option.
 */
#include "ChoicePolicy.h"

#include <vector>

namespace halvard::batch {

// Collects the enabled indices, then picks one uniformly. With options 0 to 3 and option 1
// disabled, the pick is 0, 2 or 3.
int RandomEnabled(const state::PagePanel& panel, std::string_view group, std::mt19937& clicks) {
  std::vector<int> enabled;
  const int count = static_cast<int>(panel.Count(group));
  for (int i = 0; i < count; ++i) {
    if (panel.Option(group, i).enabled) enabled.push_back(i);
  }
  if (enabled.empty()) return -1;
  return enabled[std::uniform_int_distribution<std::size_t>(0, enabled.size() - 1)(clicks)];
}

bool Chance(std::mt19937& clicks, int percent) {
  // There are 100 equally likely draws, so 30 percent is true for draws 0 to 29.
  return std::uniform_int_distribution<int>(0, 99)(clicks) < percent;
}

void RandomUser::BeforeRoll(sequence::Controller& controller, std::mt19937& clicks) {
  const auto& levels = state::HeaderFields::kHomeTechLevels;
  controller.HomeTLPopupMenu_Change(
      levels[std::uniform_int_distribution<std::size_t>(0, levels.size() - 1)(clicks)]);
  controller.SexRadioButton_Action(Chance(clicks, 50) ? 1 : 0);
}

bool RandomUser::Choose(sequence::Controller& controller, std::mt19937& clicks) {
  const state::PagePanel& panel = controller.panel();
  std::vector<const state::NamedControl*> options;
  // Each enabled check box flips with a 30 percent chance as the controls are scanned, before any
  // option is chosen.
  for (const state::NamedControl& named : panel.All()) {
    if (named.page != panel.page) continue;
    if (named.kind == state::ControlKind::kOption && named.control.enabled) {
      options.push_back(&named);
    } else if (named.kind == state::ControlKind::kCheckBox && named.control.enabled &&
               Chance(clicks, 30)) {
      controller.CheckBox_Change(named.name, !named.control.selected);
    }
  }
  // Now and then the user changes the sex option, which any page allows.
  if (Chance(clicks, 1)) controller.SexRadioButton_Action(Chance(clicks, 50) ? 1 : 0);
  if (!options.empty()) {
    const state::NamedControl* chosen =
        options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(clicks)];
    controller.ChooseOption(chosen->group, chosen->index);
  }
  // This policy never reports a refusal, so only the page flow can end a career with one.
  return true;
}

}  // namespace halvard::batch
