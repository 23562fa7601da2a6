#pragma once

#include "state/Record.h"

namespace halvard::career {

// The Reenlist page's entry action. The Artillery-or-Cavalry box is offered to a Marine trained
// in either arm. After term 8 the character retires due to age and the Muster page follows at
// once; after term 7 only leaving (as a retirement) is offered; the second option reads
// "Muster Out" before term 5, "Retire" from then on. Continue waits for a chosen option.
void PrepareReenlistPage(state::Record& record);

// The Reenlist page's Continue. "Attempt Reenlistment": two dice plus the modifier (+1 with the
// box, else +2 for an Army man who is not an officer) against 7 (Army) or 6 (Marines); failing
// forces the character out (a retirement from term 5). Leaving: refused on a 12, which starts
// the next term all the same. Staying in starts the next term at year 1 and shows the Arm page
// (two or more arms trained), else the GA or Assignment page; leaving shows the Muster page.
void ReenlistButton_Action(state::Record& record);

}  // namespace halvard::career
