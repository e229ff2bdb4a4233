// readfuzz: reads one outside file with one of the program's readers, for the mutation runs of
// scripts/fuzz-readers.py. Prints "nonfinite" when a number that is not finite (or a coordinate
// beyond the net generator's range) reached the model, and ends with 0; a crash or a hang is
// seen by the script.
//
//     readfuzz data <file.inp>     project data file: read, outline, save, saved text checked
//     readfuzz pvl <file.pvl>      print list: read, laid out, the first pages painted
//     readfuzz val <folder>        NACHWEIS.VAL of the folder
//     readfuzz def <folder>        nachweis.def of the folder
//     readfuzz nail <folder>       ec5_nagel.dat of the folder
//     readfuzz param <file>        a parameter list with its counts
//     readfuzz actions <file>      an action group
//     readfuzz net <file.net>      a net file (N and mm)
//     readfuzz result <folder>     B1_00_fem.net and B1_00_fem.fem of the folder, in-plane pass
#include "Meba76qt/fastener/fastenercatalog.h"
#include "fe/fecalc.h"
#include "fe/fenetreader.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtparam.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolprecords.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwwerte.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "platform/orvowin/curob.h"
#include "platform/os/readrule.h"
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/pvlview/pvlpainter.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

bool bad = false;

void need(double v, ReadRange range = readAnyValue)
{
    if (!readAccepts(v, range))
        bad = true;
}

void data(const char *file)
{
    const QFileInfo info(QString::fromLocal8Bit(file));
    const QString base = info.absolutePath() + "/" + info.fileName().section('_', 0, 0);
    setComponentFileNames(base, 0);
    KVTSetComponentPath(QFile::encodeName(base).constData());
    data_file_name = info.absoluteFilePath();
    MEBA95_DATA &d = meba95_data;
    d.read_data();
    need(d.wall.width, readCoordinate);
    need(d.wall.height, readCoordinate);
    for (const QPointF &p : d.wall.outline) {
        need(p.x(), readCoordinate);
        need(p.y(), readCoordinate);
    }
    for (const KOLP_LOCH *o : d.openings)
        for (double v : {o->x, o->y, o->h, o->b, o->x2, o->y2, o->sag1, o->sag2})
            need(v, readCoordinate);
    const QPolygonF outline = wallOutlinePolygon(d);
    for (const QPointF &p : outline) {
        need(p.x());
        need(p.y());
    }
    if (d.write_data() == 0) {
        QFile saved(data_file_name);
        if (saved.open(QIODevice::ReadOnly)) {
            const QByteArray text = saved.readAll().toLower();
            if (text.contains("nan") || text.contains("inf"))
                bad = true;
        }
    }
}

void pvl(const char *file)
{
    PvlDocument doc;
    doc.read(QString::fromLocal8Bit(file));
    PvlLayout layout(doc);
    PvlPainter painter(layout);
    for (int page = 0; page < 3 && page < static_cast<int>(layout.pages().size()); ++page)
        painter.render(page, 20);
}

void values()
{
    readCheckValues();
    int n = 0;
    const NchwWerteTabelle *t = Nchw_Werte_Tabellen(&n);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < t[i].count; ++k)
            need(t[i].values[k], readFactor);
}

void types()
{
    Load_Nachweis_Def();
    for (NchwTypDef *t = First_Nchw_Typ(); t; t = t->next)
        need(t->charScale, readFactor);
    Free_Nchw_Tree();
}

void nails()
{
    loadFastenerCatalogue();
    for (int i = 0; i < nagelCatalogue.count; ++i) {
        const FastenerCatalogueEntry &e = nagelCatalogue.entries[i];
        need(e.d, readLength);
        need(e.dk, readLength);
        for (int k = 0; k < e.n_l; ++k)
            need(e.l[k], readLength);
    }
}

void param(const char *file)
{
    FILE *fp = std::fopen(file, "r");
    if (!fp)
        return;
    KVTParam list;
    Read_KVTParam(fp, 0, 0, 0, &list, KVTPARAM_STREAM_COUNTS);
    for (int i = 0; i < list.nDoubles && list.doubles; ++i)
        need(list.doubles[i]);
    Free_KVTParam(&list);
    std::fclose(fp);
}

void actions(const char *file)
{
    FILE *fp = std::fopen(file, "r");
    if (!fp)
        return;
    Free_EinwirkungsGruppe(Read_EinwirkungsGruppe(fp));
    std::fclose(fp);
}

void net(const char *file)
{
    MEBA95_KOLP kolp;
    readNetFileFrom(QString::fromLocal8Bit(file), false, kolp, true, true);
    for (const FeNetNode &n : kolp.netNodes) {
        need(n.x, readCoordinate);
        need(n.y, readCoordinate);
    }
}

void result(const char *folder)
{
    const QString base = QString::fromLocal8Bit(folder) + "/B1";
    setComponentFileNames(base, 0);
    KVTSetComponentPath(QFile::encodeName(base).constData());
    MEBA95_DATA &d = meba95_data;
    readNetFile(d.kolp, true, true);
    d.kolp.loadCaseNumbers = {1, 2};
    d.read_FEM_kolp(d.kolp, CALC_SCHEIBE);
    for (const FeNetNode &n : d.kolp.netNodes)
        for (const QVector<double> &row : n.inPlaneResults)
            for (double v : row)
                if (!std::isfinite(v))
                    bad = true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "readfuzz <art> <Datei oder Ordner>\n");
        return 2;
    }
    const char *kind = argv[1];
    const char *path = argv[2];
    if (!std::strcmp(kind, "val") || !std::strcmp(kind, "def") || !std::strcmp(kind, "nail")) {
        Set_CurOb_Privat_Datapath(path);
        qputenv("DATA", path);
    }
    if (!std::strcmp(kind, "data"))
        data(path);
    else if (!std::strcmp(kind, "pvl"))
        pvl(path);
    else if (!std::strcmp(kind, "val"))
        values();
    else if (!std::strcmp(kind, "def"))
        types();
    else if (!std::strcmp(kind, "nail"))
        nails();
    else if (!std::strcmp(kind, "param"))
        param(path);
    else if (!std::strcmp(kind, "actions"))
        actions(path);
    else if (!std::strcmp(kind, "net"))
        net(path);
    else if (!std::strcmp(kind, "result"))
        result(path);
    else
        return 2;
    if (bad)
        std::printf("nonfinite\n");
    return 0;
}
