// Every number of the print options record by name, for tests that set, copy or compare the
// record field by field (a comparison of file bytes cannot see a field the file does not hold).
#pragma once

#include "model/druckein.h"

#include <gtest/gtest.h>

#include <vector>

struct PrintOptionField {
    const char *name;
    int DRUCKEIN_DATA::*word;     // an int field, else null
    double DRUCKEIN_DATA::*size;  // a double field, else null
};

inline const std::vector<PrintOptionField> &printOptionFields()
{
#define KOLPS_INT(f) {#f, &DRUCKEIN_DATA::f, nullptr}
#define KOLPS_DBL(f) {#f, nullptr, &DRUCKEIN_DATA::f}
    static const std::vector<PrintOptionField> fields = {
        KOLPS_INT(printAnnexParams), KOLPS_INT(printRemarks), KOLPS_DBL(systemPlotWidth),
        KOLPS_DBL(systemPlotHeight), KOLPS_INT(systemPlotFlags), KOLPS_INT(singleLoadPlotFlags),
        KOLPS_INT(totalLoadPlotFlags), KOLPS_INT(oldAreaExtremeFlags),
        KOLPS_INT(oldLineExtremeFlags), KOLPS_INT(oldLineSupportExtremeFlags),
        KOLPS_INT(oldPointSupportExtremeFlags), KOLPS_INT(singleLoadPlotScale),
        KOLPS_INT(totalLoadPlotScale), KOLPS_INT(printLoadCaseResults),
        KOLPS_INT(oldPrintCheckResults), KOLPS_INT(printScreens), KOLPS_INT(screenPlacement),
        KOLPS_DBL(singleLoadPlotWidth), KOLPS_DBL(singleLoadPlotHeight),
        KOLPS_DBL(totalLoadPlotWidth), KOLPS_DBL(totalLoadPlotHeight),
        KOLPS_INT(areaLoadCaseFlags), KOLPS_INT(lineLoadCaseFlags), KOLPS_INT(jointLoadCaseFlags),
        KOLPS_INT(lineSupportLoadCaseFlags), KOLPS_INT(pointSupportLoadCaseFlags),
        KOLPS_INT(printDetailPoints), KOLPS_INT(printLoadSums), KOLPS_DBL(linePlotWidth),
        KOLPS_DBL(linePlotHeight), KOLPS_DBL(reservedSize1), KOLPS_DBL(reservedSize2),
        KOLPS_DBL(extremePlotWidth), KOLPS_DBL(extremePlotHeight),
        KOLPS_DBL(detailPointPlotHeight), KOLPS_INT(printUlsResults), KOLPS_INT(printFireResults),
        KOLPS_INT(printDeflectionResults), KOLPS_INT(printForceResults), KOLPS_INT(ulsLineResults),
        KOLPS_INT(fireLineResults), KOLPS_INT(deflectionLineResults), KOLPS_INT(forceLineResults),
        KOLPS_INT(ulsAreaFlags), KOLPS_INT(ulsBeamFlags), KOLPS_INT(ulsJointFlags),
        KOLPS_INT(ulsLineSupportFlags), KOLPS_INT(ulsPointSupportFlags), KOLPS_INT(fireAreaFlags),
        KOLPS_INT(fireBeamFlags), KOLPS_INT(fireLineSupportFlags), KOLPS_INT(firePointSupportFlags),
        KOLPS_INT(deflectionAreaFlags), KOLPS_INT(deflectionBeamFlags),
        KOLPS_INT(deflectionLineSupportFlags), KOLPS_INT(deflectionPointSupportFlags),
        KOLPS_INT(forceAreaFlags), KOLPS_INT(forceBeamFlags), KOLPS_INT(forceJointFlags),
        KOLPS_INT(forceLineSupportFlags), KOLPS_INT(forcePointSupportFlags),
        KOLPS_INT(printJointPlot), KOLPS_INT(jointPlotOptimalScale), KOLPS_INT(jointPlotRotate90),
        KOLPS_INT(jointPlotDimensions), KOLPS_INT(jointSketchPlan), KOLPS_INT(jointSketchSection),
        KOLPS_DBL(jointPlotWidth), KOLPS_DBL(jointPlotHeight), KOLPS_DBL(jointSketchPlanWidth),
        KOLPS_DBL(jointSketchPlanHeight), KOLPS_DBL(jointSketchSectionWidth),
        KOLPS_DBL(jointSketchSectionHeight),
    };
#undef KOLPS_INT
#undef KOLPS_DBL
    return fields;
}

// Every number of actual equal to the one of expected, each failure naming its field.
inline void expectSamePrintOptions(const DRUCKEIN_DATA &actual, const DRUCKEIN_DATA &expected)
{
    for (const PrintOptionField &f : printOptionFields()) {
        if (f.word)
            EXPECT_EQ(actual.*f.word, expected.*f.word) << f.name;
        else
            EXPECT_DOUBLE_EQ(actual.*f.size, expected.*f.size) << f.name;
    }
}
