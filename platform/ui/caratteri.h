#pragma once
// The system's font configuration is read once per process, at the first text
// measured: its files take several milliseconds to parse. When a processor is
// idle the program starts reading it on a thread of its own at once, and waits
// for it just before its first text, so that the reading goes on while the
// rest starts. On a machine whose processors are all busy the thread would
// share the main thread's processor and the start would be slower: the
// reading is then left to the first text.

namespace platform::ui {

// Starts the reading if a processor is idle; a second call does nothing.
void PreparaCaratteri();
// Waits for the reading started by PreparaCaratteri; at once if none was.
void AttendiCaratteri();

} // namespace platform::ui
