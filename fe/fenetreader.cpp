// The net file reader.
#include "fe/fenetreader.h"

#include "fe/fetextread.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtread.h"
#include "model/kolpdata.h"
#include "platform/os/readrule.h"

#include <QFile>

#include <cstdio>
#include <string>

namespace {

// Count of the section; 0 when it is missing or its head carries no count.
int sectionCount(const char *keyword, FILE *fp)
{
    int count = 0;
    if (!Find_Keyword_Value(keyword, fp, &count))
        return 0;
    return count;
}

void readNodes(FILE *fp, const std::string &file, double factor, MEBA95_KOLP &kolp)
{
    const int count = sectionCount("NODES", fp);
    for (int i = 0; i < count; ++i) {
        double v[6] = {};
        const int got = readLineValues(fp, "iddiid", v);
        if (got < 5)
            return;
        FeNetNode node;
        node.number = int(v[0]);
        node.x = v[1] * factor;
        node.y = v[2] * factor;
        // A node beyond the range of the net generator ends the section as a damaged line does.
        if (!readAccepts(node.x, readCoordinate) || !readAccepts(node.y, readCoordinate)) {
            const bool x = !readAccepts(node.x, readCoordinate);
            readRefuse(file, readLineAt(fp) - 1, x ? "Knoten x" : "Knoten y", x ? node.x : node.y,
                       readStops);
            return;
        }
        node.ownerKind = int(v[3]);
        node.ownerNumber = int(v[4]);
        node.pointNumber = node.lineNumber = node.areaNumber = 0;
        switch (node.ownerKind) {
        case 1:
            node.pointNumber = node.ownerNumber;
            break;
        case 2:
            // The node lies on a line. Without its parameter the node keeps 0 (never a value of
            // another node) and, as any short line, ends the section.
            node.lineNumber = node.ownerNumber;
            node.lineParameter = got >= 6 ? v[5] : 0.0;
            if (got < 6) {
                kolp.netNodes.append(node);
                return;
            }
            break;
        case 3:
            node.areaNumber = node.ownerNumber;
            break;
        case 4:
            if (const FeNetNode *source = kolp.findNetNode(node.ownerNumber)) {
                node.pointNumber = source->pointNumber;
                node.lineNumber = source->lineNumber;
                node.areaNumber = source->areaNumber;
            }
            break;
        default:
            break;
        }
        kolp.netNodes.append(node);
    }
}

void readElements(FILE *fp, MEBA95_KOLP &kolp)
{
    const int count = sectionCount("ELEMENTS", fp);
    for (int i = 0; i < count; ++i) {
        double v[5] = {};
        if (readLineValues(fp, "iiiii", v) < 5)
            return;
        FeNetElement element;
        element.number = int(v[0]);
        element.areaNumber = int(v[4]);
        for (int k = 0; k < 3; ++k)
            element.nodes[k] = kolp.findNetNode(int(v[1 + k]));
        kolp.netElements.append(element);
    }
}

}  // namespace

int readNetFileFrom(const QString &path, bool unitsKNm, MEBA95_KOLP &kolp, bool nodes,
                    bool elements)
{
    FILE *fp = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (fp == nullptr)
        return 1;
    // The elements point at the nodes: a new node list always goes with a new element list.
    if (nodes || elements)
        kolp.netElements.clear();
    if (nodes)
        kolp.netNodes.clear();
    if (nodes)
        readNodes(fp, QFile::encodeName(path).toStdString(), unitsKNm ? 1000.0 : 1.0, kolp);
    if (elements)
        readElements(fp, kolp);
    readClose(fp);
    return 0;
}

int readNetFile(MEBA95_KOLP &kolp, bool readNodes, bool readElements)
{
    return readNetFileFrom(fem_base_name + QStringLiteral(".net"), meba95_data.unitsKNm != 0, kolp,
                           readNodes, readElements);
}
