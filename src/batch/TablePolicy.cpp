/*
 * Plays one character's career for the batch. BeforeRoll sets the Roll page's home tech level, sex
 * and name, and picks the number of terms to serve. Choose then answers whatever page the
 * controller shows. Choices the policy fixes are made directly, and the rest go to ChooseAny,
 * which takes a random enabled option of the group. targetTerms_ is the only state carried from
 * BeforeRoll to the Reenlist page, so BeforeRoll must run before each character's pages.
 */
#include "TablePolicy.h"

#include <cstdlib>

namespace halvard::batch {

void TablePolicy::BeforeRoll(sequence::Controller& controller, std::mt19937& clicks) {
  // With homeTL 0, a level is drawn uniformly from the header's list of offered levels; a fixed
  // homeTL is passed as it is.
  const auto& levels = state::HeaderFields::kHomeTechLevels;
  const int level =
      policy_.homeTL != 0
          ? policy_.homeTL
          : levels[std::uniform_int_distribution<std::size_t>(0, levels.size() - 1)(clicks)];
  controller.HomeTLPopupMenu_Change(level);
  // Radio index 0 is male and 1 is female; Any gives each a 50% chance. The same index picks the
  // given-name list below.
  const int sex = policy_.sex == SexChoice::Male     ? 0
                  : policy_.sex == SexChoice::Female ? 1
                                                     : (Chance(clicks, 50) ? 1 : 0);
  controller.SexRadioButton_Action(sex);
  // Drawn once per character, from 1 to 7 inclusive. A fixed policy value is used for every
  // character.
  targetTerms_ =
      policy_.terms != 0 ? policy_.terms : std::uniform_int_distribution<int>(1, 7)(clicks);
  // Without names, the controller's name text is not touched.
  if (names_ != nullptr) controller.NameText_Change(names_->Draw(sex == 1, clicks));
}

bool TablePolicy::Choose(sequence::Controller& controller, std::mt19937& clicks) {
  switch (controller.panel().page) {
    case state::kServicePage: {
      bool refused = false;
      ChooseService(controller, clicks, refused);
      // Only here can Choose return false, and only when a fixed service's option is disabled.
      return !refused;
    }
    case state::kMAPage:
      ChooseSchool(controller, clicks, "MARadioButton", "MACheckBox");
      break;
    case state::kNAPage:
      ChooseSchool(controller, clicks, "NARadioButton", "NACheckBox");
      break;
    case state::kGAPage:
      // The Education bonus is free; bucking for command is a gamble some officers take.
      Set(controller, "GAOffCheckBox", false);
      Set(controller, "GAEduCheckBox", true);
      if (!controller.panel().Item("GAEduCheckBox").selected) {
        Set(controller, "GAOffCheckBox", Chance(clicks, 50));
      }
      break;
    case state::kReenlistPage:
      ChooseReenlistment(controller);
      break;
    case state::kMusterPage:
      Set(controller, "MusterCheckbox", true);
      ChooseAny(controller, clicks, "MusterRadioButton");
      break;
    default:
      // On any other page, the first option group found on the current page gets a random enabled
      // choice. A page with no option group is left alone.
      for (const state::NamedControl& named : controller.panel().All()) {
        if (named.page == controller.panel().page && named.kind == state::ControlKind::kOption) {
          ChooseAny(controller, clicks, named.group);
          break;
        }
      }
      break;
  }
  return true;
}

void TablePolicy::ChooseService(sequence::Controller& controller, std::mt19937& clicks,
                                bool& refused) {
  const state::PagePanel& panel = controller.panel();
  if (policy_.service == ServiceChoice::Any) {
    // Either at first; after a refusal the other.
    ChooseAny(controller, clicks, "ServiceRadioButton");
    return;
  }
  // Option 0 of the service group is Army and option 1 is Marines. A disabled option counts as a
  // refusal, and the other service is not tried.
  const int wanted = policy_.service == ServiceChoice::Army ? 0 : 1;
  if (!panel.Option("ServiceRadioButton", wanted).enabled) {
    refused = true;
    return;
  }
  controller.ChooseOption("ServiceRadioButton", wanted);
}

void TablePolicy::ChooseSchool(sequence::Controller& controller, std::mt19937& clicks,
                               std::string_view group, std::string_view rotcBox) {
  const state::PagePanel& panel = controller.panel();
  // Without the officers policy, any open school is taken at random and the ROTC box is a coin
  // toss.
  if (!policy_.officers) {
    ChooseAny(controller, clicks, group);
    Set(controller, rotcBox, Chance(clicks, 50));
    return;
  }
  // The academy first; college with ROTC when the academy is closed; enlistment last.
  if (panel.Option(group, 0).enabled) {
    controller.ChooseOption(group, 0);
  } else if (panel.Option(group, 1).enabled) {
    controller.ChooseOption(group, 1);
    Set(controller, rotcBox, true);
  } else {
    controller.ChooseOption(group, 2);
  }
}

void TablePolicy::ChooseReenlistment(sequence::Controller& controller) {
  const state::PagePanel& panel = controller.panel();
  // The header's term text read as a number; text that is not a number gives 0. For example, with
  // targetTerms_ at 3, terms 1 and 2 reenlist and term 3 musters out.
  const int term = std::atoi(controller.record().header.TermText.c_str());
  // Reenlists only while fewer terms than the target are served and the reenlist option is
  // enabled. Otherwise option 1 is chosen with the box cleared.
  if (term < targetTerms_ && panel.Option("ReenlistRadioButton", 0).enabled) {
    controller.ChooseOption("ReenlistRadioButton", 0);
    Set(controller, "ReenlistCheckBox", true);
  } else {
    controller.ChooseOption("ReenlistRadioButton", 1);
    Set(controller, "ReenlistCheckBox", false);
  }
}

void TablePolicy::ChooseAny(sequence::Controller& controller, std::mt19937& clicks,
                            std::string_view group) {
  // A negative index means no option was picked, and the group is then left as it is.
  const int index = RandomEnabled(controller.panel(), group, clicks);
  if (index >= 0) controller.ChooseOption(group, index);
}

void TablePolicy::Set(sequence::Controller& controller, std::string_view box, bool on) {
  const state::Control& control = controller.panel().Item(box);
  // A disabled box is never changed, and a box already in the wanted state raises no change event.
  if (control.enabled && control.selected != on) controller.CheckBox_Change(box, on);
}

}  // namespace halvard::batch
