// Run sequence of the analysis program solvex.
//
// solvex is started by kolpsapp with the analysis base path of one component and "0". It deletes
// the old <base>.net, checks its environment (EXEC, DRAM, TEMP, DATA), shows its progress window,
// generates the net (<base>.net) and runs the finite-element stage on it. The exit code is 1 when
// the finite-element stage reached its end, 0 otherwise; the caller judges the run by the files
// it leaves.
#pragma once

#include <string>

// The whole run; returns the exit code.
int Solvex_Main(int argc, char **argv);

// Input file name of the run (base + ".inp"); the net file name is fem_net_file_name.
extern std::string solvex_input_file_name;
// Values of the environment variables, read at the start of the run.
extern std::string solvex_exec, solvex_dram, solvex_temp, solvex_data;

// Close function of the graphics window: ends the dialog layer and the graphics mode.
int Exit_Solver_Window();
// Hands the program's stdio functions to the window library and switches the mouse wheel on.
void Set_Stdio_Functions();

// Stage timers (0..5): accumulated milliseconds of the stages of the analysis.
void Start_Stage_Timer(int timer);
void Stop_Stage_Timer(int timer);
void Print_Stage_Times();
double Stage_Timer_Milliseconds(int timer);
