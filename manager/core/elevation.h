#pragma once
// Starting the manager again with administrator rights, where a folder it
// must write to needs them: on Windows through the shell's "runas" verb,
// which asks the user first. Other platforms have no such offer.

namespace quorvel::manager {

// Whether the offer makes sense: the platform has it, and this program does
// not run with administrator rights already.
bool CanRestartElevated();

// Starts this program again with administrator rights. True once the new
// program runs, and the caller ends itself; false when the user declined or
// it could not be started.
bool RestartElevated();

}  // namespace quorvel::manager
