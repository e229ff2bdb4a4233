// What the design-check run takes from the project: the input records of the panel, the check
// points and the beams, and the lookup of the beam or joint behind an FE line of the results.
#pragma once

#include <QList>

struct FeSpringResult;
struct Nachweis;

struct BeamNachweisInput;
struct DeflectionPointInput;
struct FugeNachweisInput;
struct KOLP_FUGE;
struct KOLP_WAND_NW_VERF_PLATTE_POINT;
struct KOLP_WAND_NW_VERF_SCHEIBE_POINT;
struct WandNachweisInput;

// Panel input from the wall record of meba95_data.
void fillWandNachweisInput(WandNachweisInput *input);
// Point input; point may be null (then l -1, cantilever 0 and, in-plane, alpha 0). flags is the
// check's flag word: bit 0x1000 selects w_inst, else 0x2000 w_fin, else 0x4000 w_net,fin.
void fillScheibePointInput(int flags, DeflectionPointInput *input,
                           const KOLP_WAND_NW_VERF_SCHEIBE_POINT *point);
void fillPlattePointInput(int flags, DeflectionPointInput *input,
                          const KOLP_WAND_NW_VERF_PLATTE_POINT *point);

// The two parts of a deflection check (type 222): the in-plane deflection at the wall's check
// points ("Nachweispunkte Scheibe") and the plate deflection at the plate's ("Nachweispunkte
// Platte").
enum DeflectionPart { DEFLECTION_IN_PLANE = 0, DEFLECTION_PLATE = 1 };
// Whether the calculation mode has the part (in-plane: Scheibe and Faltwerk, plate: Platte and
// Faltwerk).
bool deflectionPartInMode(int part);
// Whether one of the part's check points gives a span (l > 0): without one the part is made
// nowhere.
bool deflectionPartHasSpan(int part);
// Whether a combination of the deflection check selects a deflection kind the check asks for
// (w_inst, w_fin or w_net,fin; deflectionKindFlag). combination is one of the check's
// extremizations or load collectives; null stands for the whole check: some combination of it
// (an extremization, a load collective or a group's envelope) selects one.
bool deflectionCombinationHasKind(const Nachweis *check, const void *combination);
// Whether the part of the check is made for the combination (null: the whole check): the wall's
// deflection check is switched on, the mode has the part, a check point of it gives a span and
// the combination selects a deflection kind.
bool deflectionPartMade(const Nachweis *check, int part, const void *combination);

// The FE lines of a joint in chain order (FeModel::orderedGroupLines of the last model build):
// all ids of its group when it has pieces, else the group's own id; empty without a group.
QList<int> jointFeLines(const KOLP_FUGE *joint);
// Sum of the positions of the joint's valid spring result records (its result points).
int jointResultPointCount(const KOLP_FUGE *joint);
// Orientation of a spring result record along its joint: -1 when the record's first node lies
// within 0.1 mm of the joint's start point in x and in y, else +1 (as for line supports).
int jointOrientation(const KOLP_FUGE *joint, const FeSpringResult &result);
// Index in the beam (joint) list of the element whose FE lines hold the 0-based line; -1 if none.
int beamIndexByFeLine(int line);
int jointIndexByFeLine(int line);

// Fills the member-check input from the beam of the beam-result entry; false (nothing filled)
// when the entry does not exist or its line belongs to no beam.
bool fillBeamNachweisInput(int entry, BeamNachweisInput *input, bool fireCase);
// Fills the joint-check input of the joint at jointIndex for the spring-result entry; a joint
// found from the entry's line that differs from jointIndex is reported on standard output.
void fillFugeNachweisInput(int entry, int jointIndex, FugeNachweisInput *input);
