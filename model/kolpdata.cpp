// The project data object: the one instance, its construction and destruction, the wall's
// layup accessors and the per-component file names.
#include "model/kolpdata.h"

#include "Meba76qt/clt/cltcatalog.h"
#include "kvtlib/ptrarr.h"
#include "model/kolpfuge.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "nad/nadset.h"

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

// Defined after the file names above, so within this file they are constructed before the object
// and destroyed after it.
MEBA95_DATA meba95_data;

const KOLP_AUFBAU *KOLP_WAND::aufbau() const
{
    // The own layup is returned as a pointer into this wall, so it is valid only as long as the
    // wall itself; callers must also handle the null that the catalogue lookup can give.
    if (userLayup)
        return &layup;
    return cltTypeRecord(productLine, productType);
}

double KOLP_WAND::faserwinkel() const
{
    return fibreAngle;
}

const int recommendedDeflectionLimits[6] = {300, 150, 200, 100, 300, 150};

void standardDeflectionLimits(double limits[6])
{
    const NadEc5Params *nad = activeEc5Nad;
    // i / 2 picks the deflection kind and i % 2 span or cantilever: i = 3 reads
    // deflectionLimits[1][1], or 100 when no annex is active.
    for (int i = 0; i < 6; ++i)
        limits[i] = nad ? nad->deflectionLimits[i / 2][i % 2] : recommendedDeflectionLimits[i];
}

void KOLP_WAND::deflectionLimits(double limits[6]) const
{
    // The order must match recommendedDeflectionLimits, because callers read both sources by the
    // same index.
    const double stored[6] = {durchbGrenzInstN,   durchbGrenzInstK,   durchbGrenzFinN,
                              durchbGrenzFinK,    durchbGrenzNetfinN, durchbGrenzNetfinK};
    if (durchbEc5Standard)
        standardDeflectionLimits(limits);
    else
        std::copy(stored, stored + 6, limits);
}

double KOLP_WAND::calcLayupLimit() const
{
    const KOLP_AUFBAU *a = aufbau();
    // The default wall of 140 mm without a layup record gives 20.0; a layup of 18 mm gives 18.0.
    const double total = a ? a->d_gesamt : thickness;
    return std::min(total, 20.0);
}

MEBA95_DATA::MEBA95_DATA()
{
    static const int sizes[4] = {20, 20, 100, 100};
    // Entries 2 and 3 are the lists that dimChainX and dimChainY refer to.
    for (int i = 0; i < 4; ++i)
        printLists[i] = Create_PtrArr(sizes[i]);
}

// The lists' storage goes with the object; the records they point at stay with their owners.
MEBA95_DATA::~MEBA95_DATA()
{
    // The loop variable is a reference to the pointer, so the null is stored in the member and the
    // dimension chain references see it too.
    for (PTRARR *&list : printLists) {
        Free_PtrArr(list);
        list = nullptr;
    }
}

bool MEBA95_DATA::holdsRefusedFile() const
{
    // Without the empty test, an object with neither a refused file nor a component name would
    // compare two empty strings and answer true.
    return !refusedFile.isEmpty() && refusedFile == data_file_name;
}

void setComponentFileNames(const QString &base, int index)
{
    component_base = base;
    component_index = index;
    // Padded to at least two digits: base "Wand" with index 3 gives "Wand_03.inp" and
    // "Wand95_03.pvl".
    const QString idx = QString::asprintf("%02d", index);
    data_file_name = base + QLatin1Char('_') + idx + QLatin1String(".inp");
    pvl_file_name = base + QLatin1String("95_") + idx + QLatin1String(".pvl");
    // This name and the _tmp.pvl name carry no index, so all variants of one base share them.
    kvt_pvl_file_name = base + QLatin1String("_KVT.pvl");
    ini_file_name = base + QLatin1String("95_") + idx + QLatin1String(".ini");
    bin_file_name = base + QLatin1Char('_') + idx + QLatin1String(".bin");
    trs_file_name = base + QLatin1Char('_') + idx + QLatin1String(".trs");
    fem_base_name = base + QLatin1String("95_") + idx + QLatin1String("_fem");
    appbuf_file_name = base + QLatin1String("appbuf_") + idx + QLatin1String(".buf");
    tmp_pvl_file_name = base + QLatin1String("_tmp.pvl");
}

QString annexChoiceFileName()
{
    if (data_file_name.isEmpty())
        return QString();
    QString name = data_file_name;
    // Four characters are the length of ".inp"; a name with another ending keeps it and gets
    // ".nad" appended.
    if (name.endsWith(QLatin1String(".inp")))
        name.chop(4);
    return name + QLatin1String(".nad");
}

int MEBA95_DATA::clear_result_Felder(MEBA95_KOLP &kolp)
{
    kolp.clearResults();
    return 1;
}

namespace {

// Index of the first non-null record whose key is value; -1 when none.
template <typename Records, typename Key>
int indexOf(const Records &records, int value, Key key)
{
    // Null entries are skipped but still counted, so the result indexes the list directly; with
    // duplicate keys the lowest index wins.
    for (int i = 0; i < records.size(); ++i)
        if (records[i] != nullptr && key(records[i]) == value)
            return i;
    return -1;
}

}  // namespace

int MEBA95_DATA::jointIndex(int id) const
{
    return indexOf(joints, id, [](const KOLP_FUGE *j) { return j->number; });
}

int MEBA95_DATA::cutLineIndex(int id) const
{
    return indexOf(cutLines, id, [](const KOLP_CUTLINE *c) { return c->id; });
}

int MEBA95_DATA::beamIndex(int id) const
{
    return indexOf(beams, id, [](const KOLP_BEAM *b) { return b->id; });
}

int MEBA95_DATA::lineSupportIndex(int id) const
{
    return indexOf(lineSupports, id, [](const KOLP_LINESUPPORT *s) { return s->id; });
}

int MEBA95_DATA::pointSupportIndex(int pointNumber) const
{
    return indexOf(pointSupports, pointNumber,
                   [](const KOLP_POINTSUPPORT *s) { return s->opt1; });
}

int MEBA95_DATA::hasDetailPoints() const
{
    if (!detailPoints.isEmpty())
        return 1;
    for (const KOLP_BEAM *b : beams)
        if (b != nullptr && !b->detailPoints.isEmpty())
            return 1;
    return 0;
}

KOLP_BEAM *MEBA95_DATA::beamOfDetailPoint(int n, int *beamIndex) const
{
    KOLP_BEAM *beam = nullptr;
    int i = 0;
    int count = 0;
    // count is the running total including beam i. With 2, 0 and 3 points, n = 2 passes totals 2
    // and 2 and stops at 5, giving index 2. The panel's own detail points are not counted.
    for (; i < beams.size(); ++i) {
        beam = beams[i];
        count += beam ? beam->detailPoints.size() : 0;
        if (n < count)
            break;
    }
    // When the loop ran out, i equals beams.size() and is no valid index, although beam still
    // holds the last entry; callers must check the range first.
    if (beamIndex)
        *beamIndex = i;
    return beam;
}
