// The check module's services for the modules below it: Install_Einw_Nchw_Services fills the
// actions editor's service table (orvoextr/einwirkung/einwtree.h) with the check module's data hooks
// (Install_Nchw_Einw_Hooks), the check editor's tables of the load structure, the snow switch of
// its general settings, the number of its checks and its reaction to a missing actions block.
// kolpsapp calls it once at start-up, with its other tables.
#pragma once

void Install_Einw_Nchw_Services(void);
// Installs the check editor's steps of the passes through the editors (the checks block written
// by the model and read by the editor; orvoextr/einwirkung/lkomregel.h). Install_Einw_Nchw_Services calls it.
void Install_Nchw_Editor_Steps(void);
