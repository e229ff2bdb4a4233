// Progress window of solvex.
//
// A small fixed-layout status window drawn into the graphics window: captioned rows with progress
// bars for net generation, equation system and results, a panel of counts, the bandwidth and the
// freedoms per node, and a memory bar with a stepped megabyte scale. It takes no input. Every stage
// bar takes at least 0.4 s to fill, so that a fast analysis is still visible.
#pragma once

// Clears the window, draws captions, frames and separator, starts the pacing clock.
void Draw_Solver_Window();
// Count fields: 1 system kind, 2 areas, 3 load cases, 4 lines, 5 points, 6 nodes, 7 elements,
// 8 bandwidth, 9 freedoms per node. Other numbers draw nothing.
void Show_Solver_Field(int field, int value);
// Stage switch: 1 net generation, 2 equation system, 3 results, 4 done.
void Set_Solver_Stage(int stage);
// Progress of the current stage (0..1), paced to 400 ms per full stage.
void Set_Stage_Progress(double fraction);

// Memory bar against the booked memory of the analysis.
void Update_Memory_Bar();
void Draw_Memory_Scale();
void Init_Memory_Bar(int x, int y, int width);
void Set_Memory_Bar(double fraction);
void Set_Memory_Bar_If_Open(double fraction);
void Set_Memory_Bar_Delay(double seconds);
void Close_Memory_Bar();
void Drain_Memory_Bar();

// Pacing of the window (on at start): the minimum time of a stage and the waits of the memory
// drain. Tests that run many analyses in one process switch it off.
void Set_Solver_Window_Pacing(int on);

// State of the window, for the stages that ask and for tests.
int Solver_Stage();
double Solver_Stage_Fraction();
int Memory_Scale_Megabytes();  // current step of the memory scale (5, 10, 20, ...)
