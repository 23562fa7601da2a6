#pragma once

#include "state/Record.h"

namespace halvard::career {

// The Service page's Continue: the enlistment roll for the selected service; on success the
// academy page of the service, prepared by social standing; on failure the other service, or,
// when both failed, the stalled sequence ("Press Roll to start over").
void ServiceButton_Action(state::Record& record);

// The academy page's preparation: the academy option is offered from social standing 6 (Army)
// or 8 (Marines) and the page's Continue waits for a choice.
void PrepareAcademyPage(state::Record& record, int page);

// The MA and NA pages' Continue: the academy, college or enlistment chosen.
void MAButton_Action(state::Record& record);
void NAButton_Action(state::Record& record);

}  // namespace halvard::career
