#pragma once

#include "state/Record.h"

namespace halvard::career {

// The Arm page's entry action: the arms of the service (first term) or of the CrossTraining
// list (later terms); ArmButton enabled only while an arm is selected.
void PrepareArmPage(state::Record& record);

// The Arm page's Continue: the arm is recorded; in the first term, initial training.
void ArmButton_Action(state::Record& record);

// The Honors page's Continue: the first-year honors school, then the GA page.
void HonorsButton_Action(state::Record& record);

// The Commando School's lessons, as the honors school and as a special assignment: each skill
// on a die of 5 or more; "Blade Combat" through the skill choice, "Gun Combat" through the
// choice with its weapon groups.
void CommandoSchoolLessons(state::Record& record);

// The GA page's entry action: only the character's arm column, the check boxes by Education
// and Officer, GAButton enabled.
void PrepareGAPage(state::Record& record);

// The GA page's Continue: the general-assignment modifier is recorded, then the Assignment
// page.
void GAButton_Action(state::Record& record);

// A GA check box changed (its new state already set on the panel): ticking one clears the
// other.
void GAEduCheckBox_Action(state::Record& record);
void GAOffCheckBox_Action(state::Record& record);

}  // namespace halvard::career
