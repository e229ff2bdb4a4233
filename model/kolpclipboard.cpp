/*
 * Turns single element records into a QDataStream byte sequence and back. writeRecord and
 * readRecord wrap the stream in a Fields object whose direction flag decides whether a step sends
 * or receives, then run the record's fields overload over it. The stream carries no field tags and
 * no version, so the order of the calls in that overload is the format. A failed read returns
 * nothing to the caller: it shows in the stream's status, and the fields not yet read keep their
 * values.
 */
#include "model/kolpclipboard.h"

#include "model/kolpbase.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "platform/text/dostext.h"

#include <QDataStream>
#include <QIODevice>

const char *const elementMimeType = "application/7q-hmrz";

namespace {

// One pass over a record's streamed fields, writing or reading them: each record's field list
// exists once, so writer and reader cannot drift apart.
class Fields {
public:
    // Holds the stream by reference, so the object must not outlive it.
    Fields(QDataStream &stream, bool reading) : s(stream), reading(reading) {}

    // The value travels as 32 bits whatever the size of int. Reading goes through a local because
    // QDataStream sets its target to 0 when it fails, which would otherwise overwrite the record's
    // value.
    Fields &i(int &v)
    {
        if (!reading) {
            s << qint32(v);
        } else {
            qint32 r = 0;
            s >> r;
            if (ok())
                v = r;
        }
        return *this;
    }
    Fields &d(double &v)
    {
        if (!reading) {
            s << v;
        } else {
            double r = 0.0;
            s >> r;
            if (ok())
                v = r;
        }
        return *this;
    }
    // N comes from the array itself, so each field is cut to its own size on reading: a 100-byte
    // name takes at most 99 characters. The stream holds a QString, not the 8-bit bytes of the
    // field.
    template <std::size_t N> Fields &text(char (&field)[N])
    {
        if (!reading) {
            s << fromDosText(field);
        } else {
            QString t;
            s >> t;
            if (ok())
                setDosName(field, N, t);
        }
        return *this;
    }
    // A polygon is its point count followed by x and y of each point.
    Fields &points(QPolygonF &p)
    {
        if (!reading) {
            s << qint32(p.size());
            for (const QPointF &q : p)
                s << q.x() << q.y();
            return *this;
        }
        qint32 n = 0;
        s >> n;
        // A point takes two doubles of 8 bytes, so a count is accepted only if 16 bytes per point
        // are still there: with 100 bytes left 6 points pass (96) and 7 do not (112). This stops a
        // damaged count from driving a huge loop, and the 64-bit product cannot overflow. A
        // refused count keeps the old points; the polygon is the last field of both records that
        // have one, so no further field of that record follows it.
        const qint64 left = s.device() ? s.device()->bytesAvailable() : 0;
        if (!ok() || n < 0 || qint64(n) * 16 > left)
            return *this;
        QPolygonF read;
        for (qint32 k = 0; k < n; ++k) {
            double x = 0.0, y = 0.0;
            s >> x >> y;
            if (!ok())
                return *this;
            read << QPointF(x, y);
        }
        // Assigned only after the last point was read, so a stream that breaks off midway never
        // leaves half a polygon.
        p = read;
        return *this;
    }

private:
    // QDataStream keeps its first error until it is reset, so after one failure the later steps of
    // the pass leave their fields alone too.
    bool ok() const { return s.status() == QDataStream::Ok; }
    QDataStream &s;
    bool reading;
};

// The shape is carried twice; on reading the second copy is the one that stays. The two edge
// arrays go without a count, so their lengths are part of the format.
void fields(Fields &f, KOLP_LOCH &r)
{
    f.text(r.name).i(r.shape).d(r.b).d(r.h).d(r.factor1).d(r.factor2).d(r.x).d(r.y);
    f.i(r.shape).i(r.id).i(r.linkId);
    for (int &e : r.edgeBeam)
        f.i(e);
    for (int &e : r.edgeBeamFlag)
        f.i(e);
    f.d(r.x2).d(r.y2).d(r.sag1).d(r.sag2).points(r.points);
}

// The check settings, notRotated, glueLinesInPlane and raiseByKh are not in this list, so reading
// the fields does not bring them over from the copied beam.
void fields(Fields &f, KOLP_BEAM &r)
{
    f.text(r.name).text(r.profileName).d(r.x1).d(r.y1).d(r.x2).d(r.y2);
    f.i(r.materialType).i(r.grade).i(r.matOpt1).i(r.matOpt2).i(r.matOpt3);
    f.d(r.E).d(r.A).d(r.Iy).d(r.b).d(r.h).i(r.id).i(r.ownerOpening);
}

// The six modes and the six stiffnesses run in the same order of directions, with id and linkId
// between the two groups.
void fields(Fields &f, KOLP_LINESUPPORT &r)
{
    f.text(r.name).d(r.x1).d(r.y1).d(r.x2).d(r.y2);
    f.i(r.modeAlong).i(r.modeAcross).i(r.modeRotZ).i(r.modeZ).i(r.modeRotAlong)
        .i(r.modeRotAcross).i(r.id).i(r.linkId);
    f.d(r.kAlong).d(r.kAcross).d(r.kRotZ).d(r.kZ).d(r.kRotAlong).d(r.kRotAcross);
    f.i(r.cutWithOpenings);
}

void fields(Fields &f, KOLP_POINTSUPPORT &r)
{
    f.text(r.name).d(r.x).d(r.y).d(r.alpha);
    f.i(r.modeX).i(r.modeY).i(r.modeMz).i(r.modeZ).i(r.modeMx).i(r.modeMy).i(r.id).i(r.linkId);
    f.d(r.kX).d(r.kY).d(r.kMz).d(r.kZ).d(r.kMx).d(r.kMy);
}

void fields(Fields &f, KOLP_AREALOAD &r)
{
    // The unit weight is carried twice; both copies land in gamma.
    f.text(r.name).i(r.loadCase).d(r.val1).d(r.val2).i(r.id).i(r.linkId).i(r.kind).i(r.reserved);
    f.d(r.qx).d(r.qy).d(r.qz).d(r.gamma).d(r.gamma).i(r.weightDirection);
}

void fields(Fields &f, KOLP_PARTLOAD &r)
{
    f.text(r.name).i(r.loadCase).i(r.id).i(r.linkId).i(r.ref2).i(r.ref3);
    f.i(r.shape).i(r.constant).i(r.p1).i(r.p2).i(r.p3).i(r.opt2);
    f.d(r.b).d(r.h).d(r.x).d(r.y).d(r.r1).d(r.r2).d(r.r3).d(r.r4);
    f.d(r.qx1).d(r.qx2).d(r.qx3).d(r.qy1).d(r.qy2).d(r.qy3).d(r.qz1).d(r.qz2).d(r.qz3);
    f.points(r.points);
}

void fields(Fields &f, KOLP_LINELOAD &r)
{
    f.text(r.name).i(r.loadCase).d(r.x1).d(r.y1).d(r.x2).d(r.y2).i(r.id).i(r.linkId);
    f.d(r.qmStart).d(r.qmEnd).d(r.qlStart).d(r.qlEnd).d(r.qzStart).d(r.qzEnd);
    f.i(r.cutWithOpenings);
}

void fields(Fields &f, KOLP_SINGLELOAD &r)
{
    f.text(r.name).i(r.loadCase).d(r.x).d(r.y).i(r.id).i(r.linkId);
    f.d(r.fx).d(r.fy).d(r.mz).d(r.fz).d(r.mx).d(r.my);
    f.d(r.reserved).d(r.alpha).d(r.holeDiameter).i(r.inputMode).i(r.bearingForce);
}

// The fastener and the working records are not carried: a pasted joint keeps its constructor's,
// and with them no minimum the user kept a value below (its dialog asks anew).
// The fourth automatic switch is carried twice; both copies land in autoEdgeDistance.
void fields(Fields &f, KOLP_FUGE &r)
{
    f.text(r.name).d(r.x1).d(r.y1).d(r.x2).d(r.y2);
    f.i(r.connectionType).i(r.rowCount).i(r.boardMaterial).i(r.boardGrade).i(r.reservedFlag)
        .i(r.boardCrosswise).i(r.number).i(r.reservedId);
    f.i(r.autoA1).i(r.autoA2).i(r.autoBoard).i(r.autoEdgeDistance);
    f.d(r.reservedLength).d(r.spacing).d(r.rowSpacing);
    f.d(r.boardWidth).d(r.boardThickness).d(r.slotGap).d(r.slotDepth).d(r.minEdgeDistance);
    f.i(r.lineOrientation).i(r.lineInput).i(r.autoEdgeDistance);
    f.d(r.edgeDistance);
    f.i(r.bemessen).i(r.modeCpl).i(r.modeCpm).i(r.modeCmn).i(r.modeCpn).i(r.modeCml).i(r.modeCmm);
    f.d(r.userCpl).d(r.userCpm).d(r.userCmn).d(r.userCpn).d(r.userCml).d(r.userCmm);
    f.i(r.autoClip);
}

// One fields overload serves both directions and therefore takes a mutable reference, which is why
// the const record is cast below.
template <class R> void writeFields(QDataStream &s, const R &r)
{
    Fields f(s, false);
    fields(f, const_cast<R &>(r));  // the writer only reads the fields
}

// Ids come back exactly as written and no new number is drawn here, so a caller that adds the
// record beside its source has to renumber it.
template <class R> void readFields(QDataStream &s, R &r)
{
    Fields f(s, true);
    fields(f, r);
}

} // namespace

void writeRecord(QDataStream &s, const KOLP_LOCH &r) { writeFields(s, r); }
void writeRecord(QDataStream &s, const KOLP_BEAM &r) { writeFields(s, r); }
void writeRecord(QDataStream &s, const KOLP_LINESUPPORT &r) { writeFields(s, r); }
void writeRecord(QDataStream &s, const KOLP_POINTSUPPORT &r) { writeFields(s, r); }
void writeRecord(QDataStream &s, const KOLP_AREALOAD &r) { writeFields(s, r); }
void writeRecord(QDataStream &s, const KOLP_PARTLOAD &r) { writeFields(s, r); }
void writeRecord(QDataStream &s, const KOLP_LINELOAD &r) { writeFields(s, r); }
void writeRecord(QDataStream &s, const KOLP_SINGLELOAD &r) { writeFields(s, r); }
void writeRecord(QDataStream &s, const KOLP_FUGE &r) { writeFields(s, r); }

void readRecord(QDataStream &s, KOLP_LOCH &r) { readFields(s, r); }
void readRecord(QDataStream &s, KOLP_LINESUPPORT &r) { readFields(s, r); }
void readRecord(QDataStream &s, KOLP_POINTSUPPORT &r) { readFields(s, r); }
void readRecord(QDataStream &s, KOLP_AREALOAD &r) { readFields(s, r); }
void readRecord(QDataStream &s, KOLP_PARTLOAD &r) { readFields(s, r); }
void readRecord(QDataStream &s, KOLP_LINELOAD &r) { readFields(s, r); }
void readRecord(QDataStream &s, KOLP_SINGLELOAD &r) { readFields(s, r); }
void readRecord(QDataStream &s, KOLP_FUGE &r) { readFields(s, r); }

// The beam is read apart from the other records because its fields hold the profile only by name.
// Both steps after the fields also run when the read failed, then working on whatever the record
// holds.
void readRecord(QDataStream &s, KOLP_BEAM &r)
{
    readFields(s, r);
    // The profile row and the section values follow the name, material and size read.
    r.setProfile(fromDosText(r.profileName));
    r.calcSectionValues();
}
