#pragma once

#include "state/Record.h"

namespace halvard::career {

// The XT page's entry action: the arms offered for cross-training. The own arm is never
// offered, "Infantry" only to the Army and "Marine" only to the Marines, neither of the two to
// an Infantry or Marine character; a Commando may cross-train in any arm of his service. Every
// option withdrawn is cleared. For an arm outside the six the options stay as they were.
void PrepareXTPage(state::Record& record);

// The XT page's Continue: the selected arm is listed ("Cross Training-" + arm, and the arm in
// the cross-training list), one specialty roll of that arm is awarded, then the year end. With
// no arm selected nothing happens.
void XTButton_Action(state::Record& record);

// The Aide page's Continue: the selected option becomes the next year's general and special
// assignment, then the Assignment page resolves it. With no option selected nothing happens.
void AideButton_Action(state::Record& record);

}  // namespace halvard::career
