// The project data object: the one instance, its construction and destruction, the wall's
// layup accessors and the per-component file names.
#include "model/kolpdata.h"

#include "Meba76qt/clt/cltcatalog.h"
#include "kvtlib/ptrarr.h"

#include <algorithm>

CALCULATION_MODES calc_mode = CALC_SCHEIBE;

QString component_base;
int component_index = 0;
QString data_file_name;
QString pvl_file_name;
QString kvt_pvl_file_name;
QString ini_file_name;
QString bin_file_name;
QString trs_file_name;
QString fem_base_name;
QString appbuf_file_name;
QString tmp_pvl_file_name;

MEBA95_DATA meba95_data;

const KOLP_AUFBAU *KOLP_WAND::aufbau() const
{
    if (userLayup)
        return &layup;
    return cltTypeRecord(productLine, productType);
}

double KOLP_WAND::faserwinkel() const
{
    return fibreAngle;
}

double KOLP_WAND::calcLayupLimit() const
{
    const KOLP_AUFBAU *a = aufbau();
    const double total = a ? a->d_gesamt : thickness;
    return std::min(total, 20.0);
}

MEBA95_DATA::MEBA95_DATA()
{
    static const int sizes[4] = {20, 20, 100, 100};
    for (int i = 0; i < 4; ++i)
        printLists[i] = Create_PtrArr(sizes[i]);
}

// The lists' storage goes with the object; the records they point at stay with their owners.
MEBA95_DATA::~MEBA95_DATA()
{
    for (PTRARR *&list : printLists) {
        Free_PtrArr(list);
        list = nullptr;
    }
}

void setComponentFileNames(const QString &base, int index)
{
    component_base = base;
    component_index = index;
    const QString idx = QString::asprintf("%02d", index);
    data_file_name = base + QLatin1Char('_') + idx + QLatin1String(".inp");
    pvl_file_name = base + QLatin1String("95_") + idx + QLatin1String(".pvl");
    kvt_pvl_file_name = base + QLatin1String("_KVT.pvl");
    ini_file_name = base + QLatin1String("95_") + idx + QLatin1String(".ini");
    bin_file_name = base + QLatin1Char('_') + idx + QLatin1String(".bin");
    trs_file_name = base + QLatin1Char('_') + idx + QLatin1String(".trs");
    fem_base_name = base + QLatin1String("95_") + idx + QLatin1String("_fem");
    appbuf_file_name = base + QLatin1String("appbuf_") + idx + QLatin1String(".buf");
    tmp_pvl_file_name = base + QLatin1String("_tmp.pvl");
}
