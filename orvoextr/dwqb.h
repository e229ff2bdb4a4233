// Process-wide switches of the member-section modules that the beam editor sets.
//
// profileManagerSwitch tells the member-section modules that the user picked a steel profile in
// the outside profile manager: the beam dialog sets it to 1 every time it starts the manager;
// it starts at 0 and nothing resets it during the process.
#pragma once

extern int profileManagerSwitch;
