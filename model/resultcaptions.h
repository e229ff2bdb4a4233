// German captions of results: the name and unit of a result component for a load case or a
// design check, in three forms (caption on two lines, value form, unit alone), the captions of
// line-support and beam results, and the sigma and tau helpers.
#pragma once

#include <QString>

struct Nachweis;

// The stress unit: a blank, then "[N/mm²]".
QString stressUnitText();
// σ₀, σ₉₀ and τxy, followed by the stress unit when withUnit is set.
QString resultUnitCaption(bool withUnit);
QString sigma90Caption(bool withUnit);
QString tauXyCaption(bool withUnit);
// σ (τ) + name, then " = " + value + " " when a value is given, then the stress unit when
// withUnit is set.
QString sigmaCaption(const QString &name, const QString *value, bool withUnit);
QString tauCaption(const QString &name, const QString *value, bool withUnit);

// Writes the caption of a result key into out: with a value "name = value [unit]"; without one
// the unit alone (unitOnly) or name and unit on two lines. False only for a load case whose
// result type has no caption; every other key without caption returns true. Without a caption
// out keeps its text.
bool resultCaption(QString &out, const QString *value, int treeType, int checkType, int subType,
                   int resultType, bool unitOnly);
// The unit of a cut line's integral of the quantity over its stations in mm: the quantity's
// unit times mm ("[mm²]", "[N]", "[N/mm]", "[mm]"), for the moments per length "[kNm]", whose
// integral the cut line scales from kNm/m x mm to kNm. Out is emptied first; false for a load
// case without such a unit.
bool resultCaptionUnits(QString &out, int treeType, int checkType, int resultType);
// Captions of a line-support result and of a beam result; false (out unchanged) for a result
// type without caption. A beam key of another tree or check type returns true, out unchanged.
bool supportResultCaption(QString &out, int resultType);
bool beamResultCaption(QString &out, int treeType, int checkType, int resultType);

// The check that a result row record belongs to, by its sub-node type: an extremization's or a
// load collective's check; any other type names the check itself. Null for a null record.
const Nachweis *resultRecordCheck(const void *record, int subType);
// The check of the current check group that the record is, or whose extremization (at any depth)
// or own load collective it is, found by comparing pointers, so that a stale record is never
// followed. Null when no current check holds it.
const Nachweis *currentResultRecordCheck(const void *record);
