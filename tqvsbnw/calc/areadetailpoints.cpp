// The detail points of the panel in the check input file; see areakind.h. (Kept apart from the
// area kind's engine code, which must not see the Qt keywords of the project data.)
#include "tqvsbnw/calc/areakind.h"

#include "model/kolpdata.h"
#include "model/kolppoints.h"

#include <cstdio>

void areaDetailSettings(int level, int settings[18])
{
    for (int k = 0; k < 18; ++k)
        settings[k] = 0;
    auto set = [settings](int k, int v) { settings[k - 1] = v; };
    for (int k : {1, 11, 13, 15, 18})
        set(k, 1);
    if (level >= 1)
        for (int k : {2, 3, 4, 12})
            set(k, 1);
    if (level >= 2)
        for (int k : {5, 6, 7, 8, 9, 10})
            set(k, 1);
}

int writeAreaDetailPoints(FILE *file)
{
    if (!file)
        return 0;
    const QVector<DetailPunkt *> &points = meba95_data.detailPoints;
    int count = 0;
    for (const DetailPunkt *p : points)
        count += p ? 1 : 0;
    // No element entries; one point entry per detail point, bound by the reader to the nearest
    // net node (every net node carries the key 1).
    std::fprintf(file, "1DETAILPOINTS\n 0\n %d\n", count);
    for (const DetailPunkt *p : points) {
        if (!p)
            continue;
        int settings[18];
        areaDetailSettings(p->level, settings);
        std::fprintf(file, " 1 %.6f %.6f 18", p->x * 0.001, p->y * 0.001);
        for (int v : settings)
            std::fprintf(file, " %d", v);
        std::fputs("\n", file);
    }
    return std::ferror(file) ? 0 : 1;
}

