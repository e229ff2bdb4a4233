// The check module's services for the modules below it: Install_Einw_Nchw_Services fills the
// actions editor's service table (orvoextr/einwtree.h) with the check editor's tables of the load
// structure and the snow switch of its general settings. kolpsapp calls it once at start-up,
// with its other tables.
#pragma once

void Install_Einw_Nchw_Services(void);
