// The print options of the project: which parts of the input and the results go into the
// print list, and the sizes and drawing options of its graphics. One record, the member
// druckEinData of the project data object; the print-settings dialog is its only editor.
//
// Switches are 0/1, flag words hold bits, sizes are cm of the printed page, the two load scale
// factors are integers. The start values are those of a new project.
#pragma once

#include <QString>

struct DRUCKEIN_DATA {
    QString remarksText;                 // preliminary remarks ("Vorbemerkungen")
    int printAnnexParams = 0;
    int printRemarks = 0;
    double systemPlotWidth = 17.0;
    double systemPlotHeight = 12.0;
    int systemPlotFlags = 0;
    int singleLoadPlotFlags = 0;
    int totalLoadPlotFlags = 0;
    int oldAreaExtremeFlags = 0;         // project files of format version 24 and older
    int oldLineExtremeFlags = 0;
    int oldLineSupportExtremeFlags = 0;
    int oldPointSupportExtremeFlags = 0;
    int singleLoadPlotScale = 50;
    int totalLoadPlotScale = 50;
    int printLoadCaseResults = 0;
    int oldPrintCheckResults = 0;
    int printScreens = 0;
    int screenPlacement = 0;             // 0 in their chapters, 1 at the end
    double singleLoadPlotWidth = 17.0;
    double singleLoadPlotHeight = 8.0;
    double totalLoadPlotWidth = 0.0;
    double totalLoadPlotHeight = 0.0;
    int areaLoadCaseFlags = 0;
    int lineLoadCaseFlags = 0;
    int jointLoadCaseFlags = 0;
    int lineSupportLoadCaseFlags = 0;
    int pointSupportLoadCaseFlags = 0;
    int printDetailPoints = 0;
    int printLoadSums = 0;
    double linePlotWidth = 17.0;
    double linePlotHeight = 3.0;
    double reservedSize1 = 0.0;
    double reservedSize2 = 0.0;
    double extremePlotWidth = 17.0;
    double extremePlotHeight = 3.0;
    double detailPointPlotHeight = 3.0;
    int printUlsResults = 0;
    int printFireResults = 0;
    int printDeflectionResults = 0;
    int printForceResults = 0;
    int ulsLineResults = 0;
    int fireLineResults = 0;
    int deflectionLineResults = 0;
    int forceLineResults = 0;
    int ulsAreaFlags = 0;
    int ulsBeamFlags = 0;
    int ulsJointFlags = 0;
    int ulsLineSupportFlags = 0;
    int ulsPointSupportFlags = 0;
    int fireAreaFlags = 0;
    int fireBeamFlags = 0;
    int fireLineSupportFlags = 0;
    int firePointSupportFlags = 0;
    int deflectionAreaFlags = 0;
    int deflectionBeamFlags = 0;
    int deflectionLineSupportFlags = 0;
    int deflectionPointSupportFlags = 0;
    int forceAreaFlags = 0;
    int forceBeamFlags = 0;
    int forceJointFlags = 0;
    int forceLineSupportFlags = 0;
    int forcePointSupportFlags = 0;
    int printJointPlot = 0;
    int jointPlotOptimalScale = 0;
    int jointPlotRotate90 = 0;
    int jointPlotDimensions = 0;
    int jointSketchPlan = 0;
    int jointSketchSection = 0;
    double jointPlotWidth = 0.0;
    double jointPlotHeight = 0.0;
    double jointSketchPlanWidth = 0.0;
    double jointSketchPlanHeight = 0.0;
    double jointSketchSectionWidth = 0.0;
    double jointSketchSectionHeight = 0.0;
};
