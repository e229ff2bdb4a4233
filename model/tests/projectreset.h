// The reset of the project data object between tests: every record the test made is freed and
// meba95_data is put back to a new component of a fresh process.
#pragma once

#include "model/datafileio.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "orvoextr/einwirkung/einwgruppe.h"

// Frees every record the test made and puts the project object back to a new component.
inline void resetProject()
{
    MEBA95_DATA &d = meba95_data;
    for (KOLP_BEAM *b : d.beams) {
        qDeleteAll(b->detailPoints);
        delete b;
    }
    qDeleteAll(d.openings);
    qDeleteAll(d.lineSupports);
    qDeleteAll(d.pointSupports);
    qDeleteAll(d.areaLoads);
    qDeleteAll(d.partLoads);
    qDeleteAll(d.lineLoads);
    qDeleteAll(d.singleLoads);
    qDeleteAll(d.joints);
    qDeleteAll(d.cutLines);
    qDeleteAll(d.detailPoints);
    qDeleteAll(d.printScreens);
    qDeleteAll(d.viewList);
    d.openings.clear();
    d.beams.clear();
    d.lineSupports.clear();
    d.pointSupports.clear();
    d.areaLoads.clear();
    d.partLoads.clear();
    d.lineLoads.clear();
    d.singleLoads.clear();
    d.joints.clear();
    d.cutLines.clear();
    d.detailPoints.clear();
    d.printScreens.clear();
    d.viewList.clear();
    d.wall = KOLP_WAND();
    d.druckEinData = DRUCKEIN_DATA();
    d.feModel = FeModel();
    d.kolp.gaussRadius = 0.0;
    d.kolp.poisson = 0.0;
    d.kolp.defaultSmoothing = 1;
    d.kolp.defaultDensity = 1;
    d.kolp.density = 2.0;
    d.inputOriginX = d.inputOriginY = 0.0;
    d.inputOriginMode = 0;
    d.newProject = 1;
    d.refusedFile.clear();
    d.refusedCopy.clear();
    d.skippedRows.clear();
    d.picturesUntilSave.clear();
    d.skippedReported = 0;
    d.calc_state = 0;
    d.loadedCalcState = 0;
    d.checkValue = 0.0;
    d.lastId = 0;
    d.storedLastId = 0;
    // The analysis options of a fresh process ("Cheatcodes"): kN and m, E by gamma, shear-flexible.
    d.unitsKNm = 1;
    d.emodByGamma = 1;
    d.shearFlexible = 1;
    d.plateTheory = 0;
    d.shearForceMethod = 0;
    d.actionsPresent = d.checksPresent = 0;
    calc_mode = CALC_SCHEIBE;
    Global_EinwirkungsGruppe = nullptr;
    Global_NachweisGruppe = nullptr;
    setGroupPersistence(nullptr);
    dataFileFailWriteAtLine = 0;
    dataFileVersion = 0;
}
