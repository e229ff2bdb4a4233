// The index of the design-check results and the deflection switches.
#include "tqvsbnw/resultindex.h"

#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "tqvsbnw/resulthooks.h"

std::vector<ResultItem> resultItemTable;
int resultItemCount = 0;

bool appendResultItem(APP_Result_Buffer *buffer, int row)
{
    // A count set from outside (tests set it to 0) decides where the next entry goes.
    if (resultItemCount < 0)
        resultItemCount = 0;
    resultItemTable.resize(size_t(resultItemCount));
    resultItemTable.push_back({buffer, row});
    ++resultItemCount;
    return true;
}

int hasInstDeflectionCheck(const NachweisData *data)
{
    return data && data->nInts > 0 && data->ints[0] != 0 ? 1 : 0;
}

int hasFinDeflectionCheck(const NachweisData *data)
{
    return data && data->nInts > 1 && data->ints[1] != 0 ? 1 : 0;
}

// The run makes the w_net,fin part whenever its switch is on (deflectionKindFlag) and rates the
// point with it: its values are offered and printed like those of the other two parts, so that
// every U of the check can be found among the printed deflections.
int hasNetFinDeflectionCheck(const NachweisData *data)
{
    return data && data->nInts > 2 && data->ints[2] != 0 ? 1 : 0;
}

APP_Result_Buffer *findResultNode(int kind, const void *source, int *layout, int *row)
{
    // A layer whose owner was not resolved (null) belongs to no result object.
    if (!source)
        return nullptr;
    for (APP_Result_Buffer *b : appResultList) {
        if (b->owner != kind)
            continue;
        for (int i = 0; i < b->rowCount(); ++i) {
            if (b->rows[size_t(i)] != source)
                continue;
            if (layout)
                *layout = Get_Result_LType(b->resultType);
            if (row)
                *row = i;
            return b;
        }
    }
    return nullptr;
}

void rebuildResultItems()
{
    resultItemCount = 0;
    resultItemTable.clear();
    Walk_APP_Result_Buffers(indexResultItems, nullptr);
}

bool steelClassCheckRuns()
{
    return false;
}

const char *steelClassNotRatedReason()
{
    return "die Bemessung weist nur die Spannungen elastisch nach, c/t ist gesondert nachzuweisen";
}
