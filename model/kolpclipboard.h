// The element clipboard's record streams: what copy and paste carry of each element record,
// field by field, in a QDataStream with Qt's default settings (big-endian int32 and 8-byte
// doubles, QString as length and UTF-16). Names travel as Qt strings (decoded 8-bit text) and
// are stored back cut to 99 characters (a profile name to 39).
//
// Reading: a stream that ends early leaves the fields after its end as they were (the
// constructor's values of a new record); a point count larger than the rest of the stream can
// hold is taken as a foreign stream and reads no points.
#pragma once

class QDataStream;
struct KOLP_AREALOAD;
struct KOLP_BEAM;
struct KOLP_LINELOAD;
struct KOLP_LINESUPPORT;
struct KOLP_LOCH;
struct KOLP_PARTLOAD;
struct KOLP_POINTSUPPORT;
struct KOLP_SINGLELOAD;

// The clipboard format of copied elements.
extern const char *const elementMimeType;  // "application/7q-hmrz"

void writeRecord(QDataStream &stream, const KOLP_LOCH &record);
void writeRecord(QDataStream &stream, const KOLP_BEAM &record);
void writeRecord(QDataStream &stream, const KOLP_LINESUPPORT &record);
void writeRecord(QDataStream &stream, const KOLP_POINTSUPPORT &record);
void writeRecord(QDataStream &stream, const KOLP_AREALOAD &record);
void writeRecord(QDataStream &stream, const KOLP_PARTLOAD &record);
void writeRecord(QDataStream &stream, const KOLP_LINELOAD &record);
void writeRecord(QDataStream &stream, const KOLP_SINGLELOAD &record);

// The beam takes its profile row from the catalogue by the name read and recomputes its
// section values.
void readRecord(QDataStream &stream, KOLP_LOCH &record);
void readRecord(QDataStream &stream, KOLP_BEAM &record);
void readRecord(QDataStream &stream, KOLP_LINESUPPORT &record);
void readRecord(QDataStream &stream, KOLP_POINTSUPPORT &record);
void readRecord(QDataStream &stream, KOLP_AREALOAD &record);
void readRecord(QDataStream &stream, KOLP_PARTLOAD &record);
void readRecord(QDataStream &stream, KOLP_LINELOAD &record);
void readRecord(QDataStream &stream, KOLP_SINGLELOAD &record);

// The load readers paste calls before it makes the load's element.
inline void streamInAreaLoad(QDataStream &stream, KOLP_AREALOAD *record) { readRecord(stream, *record); }
inline void streamInPartLoad(QDataStream &stream, KOLP_PARTLOAD *record) { readRecord(stream, *record); }
inline void streamInLineLoad(QDataStream &stream, KOLP_LINELOAD *record) { readRecord(stream, *record); }
inline void streamInSingleLoad(QDataStream &stream, KOLP_SINGLELOAD *record) { readRecord(stream, *record); }
