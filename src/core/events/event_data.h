#pragma once

// Base of every payload record of the event bus. It has no fields; each record derives from it directly, keeps
// only public fields and is filled by its raiser after construction. A payload belongs to the raiser: listeners
// read it during the call and do not hold on to it.
class EventData {};
