// The event dispatcher: every handler runs through it, and a failed load is shown in the
// error box and ends that handler only; nothing else of the program throws or catches.
#include "kit/dispatch.h"

#include "kit/messagebox.h"

#include "kit/setup.h"

void showLoadFailure(const LoadFailure &failure)
{
    messageBox(failure.message() + u'.', MessageKind::Error, MessageButtons::Ok, programTitle());
}
