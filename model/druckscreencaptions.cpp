// Result key and line-plot rows of a print screen.
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/resultcaptions.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <initializer_list>

namespace {

struct Row {
    int type;
    int partner;
};

}  // namespace

void DRUCKSCREEN_DATA::buildCaptions(int screenType, int newTreeType, void *node, int sub,
                                     int newResultType, int newPartnerType)
{
    if (screenType < 0)
        screenType = kind;
    treeType = newTreeType;
    resultObject = node;
    resultType = newResultType;
    partnerType = newPartnerType;

    if (screenType >= 0 && screenType <= 2) {
        if (view) {
            if (!view->sharedCells) {
                delete view->nodeCell;
                delete view->resultTypeCell;
                delete view->subTypeCell;
                delete view->treeTypeCell;
                view->sharedCells = true;
            }
            view->nodeCell = &resultObject;
            view->resultTypeCell = &resultType;
            view->subTypeCell = &subType;
            view->treeTypeCell = &treeType;
        }
        return;
    }
    if (linePlot == nullptr)
        return;
    linePlot->captions.clear();
    linePlot->values1.clear();
    linePlot->partnerTypes.clear();
    linePlot->values2.clear();

    const int checkType = treeType == NachweisType ? Get_Nachweis_Typ(resultRecordCheck(node, sub))
                                                   : -1;
    const bool inPlane = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    const bool plate = calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;

    // Every row gets its own caption: a caption function that accepts a key without writing
    // leaves the row's caption empty.
    auto add = [this](bool ok, const QString &caption, int type, int partner) {
        if (!ok)
            return;
        linePlot->captions.append(caption);
        linePlot->values1.append(type);
        linePlot->partnerTypes.append(partner);
        linePlot->values2.append(1);
    };
    auto support = [&](int type, int partner) {
        QString c;
        add(supportResultCaption(c, type), c, type, partner);
    };
    auto beam = [&](int type, int partner) {
        QString c;
        add(beamResultCaption(c, treeType, checkType, type), c, type, partner);
    };
    auto cut = [&](int type) {
        QString c;
        add(resultCaption(c, nullptr, treeType, checkType, sub, type, false), c, type, -1);
    };
    auto rows = [](bool on, std::initializer_list<Row> list, auto &&f) {
        if (on)
            for (const Row &r : list)
                f(r.type, r.partner);
    };
    auto cuts = [&](bool on, std::initializer_list<int> list) {
        if (on)
            for (int t : list)
                cut(t);
    };
    const bool stressCheck = checkType == 221 || checkType == 222 || checkType == 224;

    switch (screenType) {
    case 4:
        if (resultType != -1) {
            support(resultType, partnerType);
        } else if (treeType == LastfallType) {
            rows(inPlane, {{6, -1}, {7, -1}, {11, -1}}, support);
            rows(plate, {{8, -1}, {9, -1}, {10, -1}}, support);
        }
        break;
    case 3:
        if (resultType != -1) {
            beam(resultType, partnerType);
        } else if (treeType == LastfallType) {
            rows(inPlane, {{6, -1}, {7, -1}, {11, -1}}, beam);
            rows(plate, {{8, -1}, {9, -1}, {10, -1}}, beam);
        } else if (treeType == NachweisType && (stressCheck || checkType == 211)) {
            rows(inPlane, {{6, 18}, {7, 19}, {11, 23}}, beam);
            rows(plate, {{8, 20}, {9, 21}, {10, 22}}, beam);
            if (checkType == 211) {
                rows(true, {{24, 25}, {26, -1}, {29, -1}, {28, -1}, {27, -1}}, beam);
            } else {
                rows(true, {{43, -1}, {44, -1}}, beam);
                rows(inPlane, {{46, -1}}, beam);
                rows(true, {{28, -1}, {30, -1}}, beam);
                rows(inPlane, {{31, -1}}, beam);
                rows(true, {{7, -1}}, beam);
            }
        }
        break;
    case 5:
        if (treeType == LastfallType) {
            cuts(inPlane, {6, 7, 8});
            cuts(plate, {9, 10, 11});
            cuts(inPlane, {0, 1});
            cuts(plate, {2});
        } else if (treeType == NachweisType && stressCheck) {
            cuts(inPlane, {6, 7, 8, 22, 23, 24});
            cuts(plate, {9, 10, 11, 25, 26, 27});
            if (checkType == 222) {
                cuts(inPlane, {37, 38, 41, 42, 45, 46, 49, 51});
                cuts(plate, {39, 40, 43, 44, 47, 48, 50, 52});
            } else {
                cuts(true, {38, 39, 40, 41, 47, 48});
                cuts(inPlane, {49, 43});
                cuts(true, {51, 52, 53, 54, 55, 36});
            }
        }
        break;
    default:
        break;
    }
}
