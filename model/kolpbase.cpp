// Conventions of the element records: name fields and element numbers.
#include "model/kolpbase.h"

#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "platform/text/dostext.h"

#include "platform/os/readrule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

void writeElementName(char *field, std::size_t size, const char *base, int number)
{
    if (field == nullptr || size == 0)
        return;
    // Only a negative number drops the suffix: base "Wall" with 0 gives "Wall 0", with -1 just
    // "Wall".
    if (number < 0)
        std::snprintf(field, size, "%s", base ? base : "");
    else
        std::snprintf(field, size, "%s %d", base ? base : "", number);
}

void setDosName(char *field, std::size_t size, const QString &text)
{
    if (field == nullptr || size == 0)
        return;
    // The converted text is a heap buffer owned here, so it is copied into the field before it is
    // freed.
    char *dos = toDosText(text);
    std::snprintf(field, size, "%s", dos ? dos : "");
    std::free(dos);
}

namespace {

template <class List, class Fn>
void eachId(const List &list, Fn fn)
{
    for (const auto *e : list)
        if (e != nullptr)
            fn(e->id);
}

// Every id the data file keeps: all but those of the detail points.
template <class Fn>
void eachKeptElementId(const MEBA95_DATA &d, Fn fn)
{
    // Joints are not walked, so their numbers play no part in the largest or the free id.
    fn(d.wall.id);
    eachId(d.openings, fn);
    eachId(d.beams, fn);
    eachId(d.lineSupports, fn);
    eachId(d.pointSupports, fn);
    eachId(d.areaLoads, fn);
    eachId(d.partLoads, fn);
    eachId(d.lineLoads, fn);
    eachId(d.singleLoads, fn);
    eachId(d.cutLines, fn);
    eachId(d.printScreens, fn);
}

// Calls fn with every element id of the project.
template <class Fn>
void eachElementId(const MEBA95_DATA &d, Fn fn)
{
    eachKeptElementId(d, fn);
    eachId(d.detailPoints, fn);
}

} // namespace

int largestElementId(const MEBA95_DATA &d, bool kept)
{
    int largest = -1;
    const auto raise = [&](int id) { largest = std::max(largest, id); };
    if (kept)
        eachKeptElementId(d, raise);
    else
        eachElementId(d, raise);
    return largest;
}

int nextElementId()
{
    const int id = nextTransientElementId();
    // The maximum keeps the stored counter from falling when a freed low id is handed out: with 40
    // stored and id 7 returned it stays 40.
    meba95_data.storedLastId = std::max(meba95_data.storedLastId, id);
    return id;
}

int nextTransientElementId()
{
    MEBA95_DATA &d = meba95_data;
    // A counter below -1 is lifted first, so the lowest id given out is 0.
    if (d.lastId < -1)
        d.lastId = -1;
    if (d.lastId < readIdLimit)
        return ++d.lastId;
    // The counter is at the top of the range: the smallest id no element has.
    std::vector<int> used;
    // Detail points count as well, since they draw their ids from the same counter.
    eachElementId(d, [&](int id) {
        if (id >= 0)
            used.push_back(id);
    });
    std::sort(used.begin(), used.end());
    int free = 0;
    // Ids 0, 1, 1, 3 move free to 1, then 2; the repeated 1 changes nothing and 3 ends the search
    // with 2. The counter stays put, so until the new element is in its list a second call returns
    // the same id.
    for (int id : used) {
        if (id > free)
            break;
        if (id == free)
            ++free;
    }
    return free;
}
