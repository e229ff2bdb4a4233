// The DIN 1054 safety factor records: standard values, initialisation, copies, comparisons and
// their storage in versioned data files; see tsb1054.h.
#include "geo/tsb1054.h"

#include "mutools/datafile.h"
#include "mutools/ttool.h"

#include <cmath>
#include <cstring>

namespace {

// DIN 1054:2021-04, tables A 2.1 (actions) and A 2.2 / A 2.3 (resistances): BS-P, BS-T, BS-A, BS-E.
const TSB_1054_EC7_STANDARD STANDARD_2021 = {
    {
        {1.10, 1.05, 1.00, 1.00},  // EQU gamma G,dst
        {0.90, 0.90, 0.95, 0.95},  // EQU gamma G,stb
        {1.50, 1.25, 1.00, 1.00},  // EQU gamma Q,dst
        {1.35, 1.20, 1.10, 1.10},  // GEO-2 gamma G
        {1.00, 1.00, 1.00, 1.00},  // GEO-2 gamma G,inf
        {1.20, 1.10, 1.00, 1.00},  // GEO-2 gamma G,E0
        {1.50, 1.30, 1.10, 1.10},  // GEO-2 gamma Q
        {1.00, 1.00, 1.00, 1.00},  // GEO-3 gamma G
        {1.30, 1.20, 1.00, 1.00},  // GEO-3 gamma Q
    },
    1.00,
    1.00,
    {
        {1.00, 1.00, 1.00, 1.00},  // GEO-2 gamma phi
        {1.00, 1.00, 1.00, 1.00},  // GEO-2 gamma c, gamma cu
        {1.25, 1.15, 1.10, 1.10},  // GEO-3 gamma phi
        {1.25, 1.15, 1.10, 1.10},  // GEO-3 gamma c, gamma cu
        {1.40, 1.30, 1.20, 1.20},  // gamma R,e, gamma R,v
        {1.10, 1.10, 1.10, 1.10},  // gamma R,h
        {1.10, 1.10, 1.10, 1.10},  // compression piles, load tests
        {1.15, 1.15, 1.15, 1.10},  // tension piles, load tests
        {1.40, 1.40, 1.40, 1.40},  // compression piles, experience values
        {1.50, 1.50, 1.50, 1.50},  // tension piles, experience values
        {1.40, 1.30, 1.20, 1.20},  // GEO-2 nails
        {1.10, 1.10, 1.10, 1.10},  // GEO-2 grout bodies
        {1.40, 1.30, 1.20, 1.20},  // GEO-2 flexible reinforcement
        {1.40, 1.30, 1.20, 1.20},  // GEO-3 nails
        {1.10, 1.10, 1.10, 1.10},  // GEO-3 grout bodies
        {1.40, 1.30, 1.20, 1.20},  // GEO-3 flexible reinforcement
    },
};

// DIN 1054:2010-12: the 2021 values with 1.00 for every BS-E factor.
TSB_1054_EC7_STANDARD standard2010()
{
    TSB_1054_EC7_STANDARD s = STANDARD_2021;
    // Column 3 is BS-E. In the first table this turns 1.10 of GEO-2 gamma G into 1.00 and also
    // raises 0.95 of EQU gamma G,stb to 1.00; the other three columns and the SLS pair stay as
    // copied.
    for (auto &row : s.actions)
        row[3] = 1.00;
    for (auto &row : s.resistances)
        row[3] = 1.00;
    return s;
}
// Filled by a function call at start-up from STANDARD_2021, which is defined earlier in the same
// file and so is ready by then. A static initialiser in another source file must not rely on this
// table being filled already.
const TSB_1054_EC7_STANDARD STANDARD_2010 = standard2010();

// DIN 1054:2005-01, tables 2 and 3: LF 1, LF 2, LF 3.
const double ACTIONS_2005[TSB_2005_ACTION_ROWS][TSB_LOAD_CASES] = {
    {0.95, 0.95, 0.95},  // GZ 1A gamma G,stb
    {1.05, 1.05, 1.00},  // GZ 1A gamma G,dst
    {1.50, 1.30, 1.00},  // GZ 1A gamma Q,dst
    {1.35, 1.30, 1.20},  // GZ 1A gamma H,inf
    {1.80, 1.60, 1.35},  // GZ 1A gamma H
    {1.35, 1.20, 1.10},  // GZ 1B gamma G
    {1.20, 1.10, 1.00},  // GZ 1B gamma E0g
    {1.00, 1.00, 1.00},  // GZ 1B gamma G,inf
    {1.50, 1.30, 1.10},  // GZ 1B gamma Q
    {1.00, 1.00, 1.00},  // GZ 1C gamma G
    {1.30, 1.20, 1.00},  // GZ 1C gamma Q
};
// Index 0 belongs to slsG and index 1 to slsQ. Initialisation, comparison and the defaults for
// reading all take the pair from here.
const double SLS_2005[2] = {1.00, 1.00};
const double RESISTANCES_2005[TSB_2005_RESISTANCE_ROWS][TSB_LOAD_CASES] = {
    {1.40, 1.30, 1.20},  // gamma Ep, gamma Gr
    {1.10, 1.10, 1.10},  // gamma Gl
    {1.20, 1.20, 1.20},  // gamma Pc
    {1.30, 1.30, 1.30},  // gamma Pt
    {1.40, 1.40, 1.40},  // gamma P
    {1.15, 1.15, 1.15},  // gamma M
    {1.10, 1.10, 1.10},  // gamma A
    {1.25, 1.15, 1.10},  // GZ 1C gamma phi
    {1.25, 1.15, 1.10},  // GZ 1C gamma c, gamma cu
    {1.40, 1.30, 1.20},  // gamma N, gamma Z
    {1.10, 1.10, 1.10},  // gamma A
    {1.40, 1.30, 1.20},  // gamma B
};

// DIN 1054:1976-11: global safety factors, LF 1, LF 2, LF 3.
const double FACTORS_1976[GSB_1976_ROWS][TSB_LOAD_CASES] = {
    {2.00, 1.50, 1.30},  // bearing failure, load
    {1.25, 1.15, 1.10},  // bearing failure, friction angle
    {2.00, 1.50, 1.30},  // bearing failure, cohesion
    {1.50, 1.35, 1.20},  // sliding
    {1.10, 1.10, 1.05},  // buoyancy
    {2.00, 1.75, 1.50},  // compression piles
    {2.00, 2.00, 1.75},  // tension piles up to 2:1
    {1.75, 1.75, 1.50},  // tension piles 1:1
    {2.00, 2.00, 1.75},  // alternating load
};

// Shared by both EC7 editions, which differ only in the table passed as s. A half that is not
// selected keeps what the record held before, so a fresh record needs both halves set at least
// once.
void initEC7(TSB_1054_EC7 *r, const TSB_1054_EC7_STANDARD &s, int setActions,
             int setResistances, int flags)
{
    if (setActions) {
        // The size is taken from the destination, so record and standard table must keep the same
        // dimensions and the same row order.
        std::memcpy(r->actions, s.actions, sizeof r->actions);
        r->slsG = s.slsG;
        r->slsQ = s.slsQ;
    }
    if (setResistances)
        std::memcpy(r->resistances, s.resistances, sizeof r->resistances);
    r->flags = flags;
    for (auto &group : r->rowSwitches)
        for (int &sw : group)
            sw = 1;
}

// Compares one column only, for the rows first to last with both ends included, and stops at the
// first difference.
bool rowsEqual(const double (*values)[TSB_EC7_SITUATIONS],
               const double (*standard)[TSB_EC7_SITUATIONS], int first, int last, int situation)
{
    for (int row = first; row <= last; ++row)
        if (!Equals_1054_Standard(values[row][situation], standard[row][situation]))
            return false;
    return true;
}

// Only groups whose flag bit is set are compared, so edited factors of an unused group do not make
// the record non-standard. The three row ranges 0-2, 3-6 and 7-8 together cover the nine action
// rows and must follow any change of the table layout.
int standardActions(const TSB_1054_EC7 *r, const TSB_1054_EC7_STANDARD &s)
{
    for (int bs = 0; bs < TSB_EC7_SITUATIONS; ++bs) {
        if ((r->flags & TSB_EC7_EQU) && !rowsEqual(r->actions, s.actions, 0, 2, bs))
            return 0;
        if ((r->flags & TSB_EC7_GEO2) && !rowsEqual(r->actions, s.actions, 3, 6, bs))
            return 0;
        if ((r->flags & TSB_EC7_GEO3) && !rowsEqual(r->actions, s.actions, 7, 8, bs))
            return 0;
    }
    // The SLS pair has no design situation, so it is tested once, outside the loop.
    if ((r->flags & TSB_EC7_SLS) &&
        (!Equals_1054_Standard(r->slsG, s.slsG) || !Equals_1054_Standard(r->slsQ, s.slsQ)))
        return 0;
    return 1;
}

// Works like standardActions, but the rows of GEO-2 and GEO-3 are interleaved in the table, hence
// several ranges per flag. The row switches of the record play no part. With flags 0x204 (GEO-2,
// no piles) the rows 0, 1, 4, 5 and 10-12 are compared, seven of the sixteen.
int standardResistances(const TSB_1054_EC7 *r, const TSB_1054_EC7_STANDARD &s)
{
    const bool geo2 = (r->flags & TSB_EC7_GEO2) != 0;
    const bool geo3 = (r->flags & TSB_EC7_GEO3) != 0;
    // This bit has the opposite sense of the others: when set, it takes rows out. It matters only
    // together with GEO-2, since rows 6-9 are tested under that flag alone.
    const bool piles = (r->flags & TSB_EC7_NO_PILES) == 0;
    for (int bs = 0; bs < TSB_EC7_SITUATIONS; ++bs) {
        // Captures bs by reference, so each call compares the column of the current situation.
        const auto equal = [&](int first, int last) {
            return rowsEqual(r->resistances, s.resistances, first, last, bs);
        };
        if (geo2 && !equal(0, 1))
            return 0;
        if (geo3 && !equal(2, 3))
            return 0;
        if (geo2 && (!equal(4, 5) || (piles && !equal(6, 9)) || !equal(10, 12)))
            return 0;
        if (geo3 && !equal(13, 15))
            return 0;
    }
    return 1;
}

// Every value of a table against its standard table.
int allEqual(const double *values, const double *standard, int n)
{
    // Walks a two-dimensional table as one run of n doubles. This works because the rows lie one
    // after another without gaps, so n has to be rows times columns.
    for (int i = 0; i < n; ++i)
        if (!Equals_1054_Standard(values[i], standard[i]))
            return 0;
    return 1;
}

}  // namespace

int Equals_1054_Standard(double value, double standard)
{
    // The difference is rounded, not the two values. 1.354 against 1.35 differs by 0.004, which
    // rounds to 0.00 and counts as equal; 1.36 differs by 0.01 and does not.
    return Round_Decimals(std::fabs(value - standard), 2) == 0.0 ? 1 : 0;
}

const TSB_1054_EC7_STANDARD *Standard_TSB_1054_2021(void)
{
    // The caller gets a pointer to the table itself, which lives as long as the program and must
    // not be freed.
    return &STANDARD_2021;
}

const TSB_1054_EC7_STANDARD *Standard_TSB_1054_2010(void)
{
    return &STANDARD_2010;
}

void Init_TSB_1054_2021(TSB_1054_EC7 *r, int setActions, int setResistances, int flags)
{
    initEC7(r, STANDARD_2021, setActions, setResistances, flags);
}

void Init_TSB_1054_2010(TSB_1054_EC7 *r, int setActions, int setResistances, int flags)
{
    initEC7(r, STANDARD_2010, setActions, setResistances, flags);
}

void Copy_TSB_1054_EC7(TSB_1054_EC7 *destination, const TSB_1054_EC7 *source)
{
    // The assignment copies the arrays too, as they are members of the struct, and with them the
    // flags and the row switches. Copying a record onto itself does nothing.
    if (destination != source)
        *destination = *source;
}

void Copy_TSB_1054_2010(TSB_1054_EC7 *destination, const TSB_1054_EC7 *source)
{
    // Both EC7 editions use the same record type, so one copy routine serves them.
    Copy_TSB_1054_EC7(destination, source);
}

int Is_Standard_Actions_1054_2021(const TSB_1054_EC7 *r)
{
    return standardActions(r, STANDARD_2021);
}

int Is_Standard_Actions_1054_2010(const TSB_1054_EC7 *r)
{
    return standardActions(r, STANDARD_2010);
}

int Is_Standard_Resistances_1054_2021(const TSB_1054_EC7 *r)
{
    return standardResistances(r, STANDARD_2021);
}

int Is_Standard_Resistances_1054_2010(const TSB_1054_EC7 *r)
{
    return standardResistances(r, STANDARD_2010);
}

void Init_TSB_1054_2005(TSB_1054_2005 *r, int setActions, int setResistances, int flags)
{
    // As with the EC7 records, a half not selected is left alone, while the flags are replaced in
    // every case.
    if (setActions) {
        std::memcpy(r->actions, ACTIONS_2005, sizeof r->actions);
        r->slsG = SLS_2005[0];
        r->slsQ = SLS_2005[1];
    }
    if (setResistances)
        std::memcpy(r->resistances, RESISTANCES_2005, sizeof r->resistances);
    r->flags = flags;
}

void Copy_TSB_1054_2005(TSB_1054_2005 *destination, const TSB_1054_2005 *source)
{
    if (destination != source)
        *destination = *source;
}

int Is_Standard_Actions_1054_2005(const TSB_1054_2005 *r)
{
    // Compares 11 * 3 = 33 action factors and then the SLS pair; the first difference ends the
    // test.
    return allEqual(&r->actions[0][0], &ACTIONS_2005[0][0],
                    TSB_2005_ACTION_ROWS * TSB_LOAD_CASES) &&
                   Equals_1054_Standard(r->slsG, SLS_2005[0]) &&
                   Equals_1054_Standard(r->slsQ, SLS_2005[1])
               ? 1
               : 0;
}

int Is_Standard_Resistances_1054_2005(const TSB_1054_2005 *r)
{
    return allEqual(&r->resistances[0][0], &RESISTANCES_2005[0][0],
                    TSB_2005_RESISTANCE_ROWS * TSB_LOAD_CASES);
}

// The 1976 record has neither halves nor flags, so all 27 factors are always overwritten.
void Init_GSB_1054_1976(GSB_1054_1976 *r)
{
    std::memcpy(r->factors, FACTORS_1976, sizeof r->factors);
}

void Copy_GSB_1054_1976(GSB_1054_1976 *destination, const GSB_1054_1976 *source)
{
    if (destination != source)
        *destination = *source;
}

int Is_Standard_GSB_1054_1976(const GSB_1054_1976 *r)
{
    return allEqual(&r->factors[0][0], &FACTORS_1976[0][0], GSB_1976_ROWS * TSB_LOAD_CASES);
}

const double (*Standard_Actions_1054_2005(void))[TSB_LOAD_CASES]
{
    // The result points to the first row of three and is indexed as [row][load case]. The type
    // does not carry the number of rows; the caller has to stop at TSB_2005_ACTION_ROWS.
    return ACTIONS_2005;
}

const double (*Standard_Resistances_1054_2005(void))[TSB_LOAD_CASES]
{
    return RESISTANCES_2005;
}

const double (*Standard_GSB_1054_1976(void))[TSB_LOAD_CASES]
{
    return FACTORS_1976;
}

// ---- storage ------------------------------------------------------------------------------------

namespace {

// Stops at the first failure, with the values before it already handed to the data file.
int writeValues(const double *values, int n)
{
    for (int i = 0; i < n; ++i)
        if (Write_Data_Value(&values[i], 'd') != 0)
            return 1;
    return 0;
}

// One double: stored since the version (else the default); not finite counts as unreadable. A
// failed read keeps the destination.
int readValue(double *destination, double since, double defaultValue)
{
    double v = 0.0;
    if (Read_Data_Value(&v, 'd', since, defaultValue) != 0 || !std::isfinite(v))
        return 1;
    *destination = v;
    return 0;
}

// The writer stamps this version on the structure, and the reader passes it as the newest one it
// knows. A newly stored row needs a higher number here and the same number in resistanceSince,
// otherwise older files would be read out of step.
const double EC7_VERSION = 1.2;

// Structure version since which a resistance row is stored.
double resistanceSince(int row)
{
    // A structure of version 1.0 holds rows 0-5, 8 and 9 only, eight per situation; rows 6 and 7
    // then come from the standard table.
    if (row == 6 || row == 7)
        return 1.1;
    // Rows 10-15 are the last addition, so a version 1.1 structure holds ten resistance rows per
    // situation and the reader fills six.
    if (row >= 10)
        return 1.2;
    return 1.0;
}

// Stores 4 * (9 + 16) factors, the SLS pair and the flags, in the order readEC7 expects. A null
// file means nested: the values go to the data file already being written, which the caller must
// have begun.
int writeEC7(FILE *file, const TSB_1054_EC7 *r)
{
    if (r == nullptr)
        return 1;
    if (file != nullptr)
        Begin_Data_Write(file, 1.0);
    if (Begin_Struct_Write(EC7_VERSION) != 0)
        return 1;
    for (int bs = 0; bs < TSB_EC7_SITUATIONS; ++bs) {
        // The record is laid out by factor and the file by design situation, so one column of each
        // table is gathered before writing.
        double actions[TSB_EC7_ACTION_ROWS], resistances[TSB_EC7_RESISTANCE_ROWS];
        for (int row = 0; row < TSB_EC7_ACTION_ROWS; ++row)
            actions[row] = r->actions[row][bs];
        for (int row = 0; row < TSB_EC7_RESISTANCE_ROWS; ++row)
            resistances[row] = r->resistances[row][bs];
        if (writeValues(actions, TSB_EC7_ACTION_ROWS) != 0)
            return 1;
        Write_Data_Newline();
        if (writeValues(resistances, 4) != 0)
            return 1;
        Write_Data_Newline();
        // Rows 4-15. The first four rows went on a line of their own.
        if (writeValues(resistances + 4, TSB_EC7_RESISTANCE_ROWS - 4) != 0)
            return 1;
        Write_Data_Newline();
    }
    if (Write_Data_Value(&r->slsG, 'd') != 0 || Write_Data_Value(&r->slsQ, 'd') != 0)
        return 1;
    Write_Data_Newline();
    if (Write_Data_Value(&r->flags, 'i') != 0)
        return 1;
    Write_Data_Newline();
    // Values may still sit in the stream's buffer, so flushing here lets a late error, such as a
    // full disk, be returned as 1. The file stays open and belongs to the caller.
    if (file != nullptr && (std::fflush(file) != 0 || std::ferror(file)))
        return 1;
    return 0;
}

// Fills the record in place. After a return of 1 the values read before the failure are already in
// it, so a caller that needs the old state must keep a copy. The row switches are not touched and
// have to be set beforehand, for example by the edition's Init function.
int readEC7(FILE *file, TSB_1054_EC7 *r, const TSB_1054_EC7_STANDARD &s)
{
    if (r == nullptr)
        return 1;
    if (file != nullptr)
        Begin_Data_Read(file, 1.0);
    if (Begin_Struct_Read(EC7_VERSION) != 0)
        return 1;
    // The order of situations, actions and resistances must mirror writeEC7, as the values carry
    // no names to match them by.
    for (int bs = 0; bs < TSB_EC7_SITUATIONS; ++bs) {
        for (int row = 0; row < TSB_EC7_ACTION_ROWS; ++row)
            if (readValue(&r->actions[row][bs], 1.0, s.actions[row][bs]) != 0)
                return 1;
        // Each row passes its own version, so a missing row takes its default. For row 10 in BS-E
        // of a version 1.1 structure that is 1.20 with the 2021 table and 1.00 with the 2010
        // table.
        for (int row = 0; row < TSB_EC7_RESISTANCE_ROWS; ++row)
            if (readValue(&r->resistances[row][bs], resistanceSince(row),
                          s.resistances[row][bs]) != 0)
                return 1;
    }
    if (readValue(&r->slsG, 1.0, s.slsG) != 0 || readValue(&r->slsQ, 1.0, s.slsQ) != 0)
        return 1;
    // Read into a local first, so the record's flags change only when the read succeeds.
    int flags = 0;
    if (Read_Data_Value(&flags, 'i', 1.0, 0.0) != 0)
        return 1;
    r->flags = flags;
    End_Struct_Read();
    return 0;
}

// Used by both the writer and the reader of the 2005 record; the two must agree on it.
const double VERSION_2005 = 1.3;

// Plays the part of resistanceSince for the 2005 actions. A version 1.1 structure lacks rows 3 and
// 4, so gamma H for LF 1 becomes 1.80 from the standard table; version 1.0 lacks row 7 as well.
// The 2005 resistances are all stored since 1.0.
double actionSince2005(int row)
{
    if (row == 3 || row == 4)
        return 1.2;
    if (row == 7)
        return 1.1;
    return 1.0;
}

}  // namespace

int Write_TSB_1054_EC7(FILE *file, const TSB_1054_EC7 *r)
{
    // The edition is not written to the file. Whoever reads the structure chooses the 2010 or 2021
    // reader, and that choice decides only which defaults fill missing values.
    return writeEC7(file, r);
}

int Write_TSB_1054_EC7_Nested(const TSB_1054_EC7 *r)
{
    return writeEC7(nullptr, r);
}

int Write_TSB_1054_2010(FILE *file, const TSB_1054_EC7 *r)
{
    return writeEC7(file, r);
}

int Write_TSB_1054_2010_Nested(const TSB_1054_EC7 *r)
{
    return writeEC7(nullptr, r);
}

int Read_TSB_1054_2021(FILE *file, TSB_1054_EC7 *r)
{
    return readEC7(file, r, STANDARD_2021);
}

int Read_TSB_1054_2021_Nested(TSB_1054_EC7 *r)
{
    // A null file skips Begin_Data_Read, so a data file must already be open for reading and stand
    // at this structure.
    return readEC7(nullptr, r, STANDARD_2021);
}

int Read_TSB_1054_2010(FILE *file, TSB_1054_EC7 *r)
{
    return readEC7(file, r, STANDARD_2010);
}

int Read_TSB_1054_2010_Nested(TSB_1054_EC7 *r)
{
    return readEC7(nullptr, r, STANDARD_2010);
}

// Unlike the EC7 structure, the SLS pair comes first here, followed by the actions and resistances
// of each load case.
int Write_TSB_1054_2005(const TSB_1054_2005 *r)
{
    if (r == nullptr || Begin_Struct_Write(VERSION_2005) != 0)
        return 1;
    if (Write_Data_Value(&r->slsG, 'd') != 0 || Write_Data_Value(&r->slsQ, 'd') != 0)
        return 1;
    Write_Data_Newline();
    // Needs to be a variable because Write_Data_Value takes an address.
    const double placeholder = 0.0;
    for (int lf = 0; lf < TSB_LOAD_CASES; ++lf) {
        for (int row = 0; row < TSB_2005_ACTION_ROWS; ++row)
            if (Write_Data_Value(&r->actions[row][lf], 'd') != 0)
                return 1;
        Write_Data_Newline();
        for (int row = 0; row < TSB_2005_RESISTANCE_ROWS; ++row) {
            // An extra 0.0 goes between rows 6 and 7, so each load case stores 13 resistance
            // values for 12 rows. It is part of the file layout: dropping it would shift the
            // values that follow when the structure is read.
            if (row == 7 && Write_Data_Value(&placeholder, 'd') != 0)
                return 1;
            if (Write_Data_Value(&r->resistances[row][lf], 'd') != 0)
                return 1;
        }
        Write_Data_Newline();
    }
    return 0;
}

// Leaves the record's flags as they are, so the caller has to set them. As in readEC7, a failure
// part way leaves the earlier values already replaced.
int Read_TSB_1054_2005(TSB_1054_2005 *r)
{
    if (r == nullptr || Begin_Struct_Read(VERSION_2005) != 0)
        return 1;
    if (readValue(&r->slsG, 1.0, SLS_2005[0]) != 0 || readValue(&r->slsQ, 1.0, SLS_2005[1]) != 0)
        return 1;
    for (int lf = 0; lf < TSB_LOAD_CASES; ++lf) {
        for (int row = 0; row < TSB_2005_ACTION_ROWS; ++row)
            if (readValue(&r->actions[row][lf], actionSince2005(row), ACTIONS_2005[row][lf]) != 0)
                return 1;
        for (int row = 0; row < TSB_2005_RESISTANCE_ROWS; ++row) {
            double placeholder = 0.0;
            // Takes up the extra value before row 7 and discards it. It must still be readable and
            // finite, or the whole read fails.
            if (row == 7 && readValue(&placeholder, 1.0, 0.0) != 0)
                return 1;
            if (readValue(&r->resistances[row][lf], 1.0, RESISTANCES_2005[row][lf]) != 0)
                return 1;
        }
    }
    End_Struct_Read();
    return 0;
}

int Write_GSB_1054_1976(const GSB_1054_1976 *r)
{
    if (r == nullptr || Begin_Struct_Write(1.0) != 0)
        return 1;
    // Load case outside, row inside: the nine factors of LF 1 come first, then those of LF 2 and
    // LF 3, all 27 on one line.
    for (int lf = 0; lf < TSB_LOAD_CASES; ++lf)
        for (int row = 0; row < GSB_1976_ROWS; ++row)
            if (Write_Data_Value(&r->factors[row][lf], 'd') != 0)
                return 1;
    Write_Data_Newline();
    return 0;
}

int Read_GSB_1054_1976(GSB_1054_1976 *r)
{
    if (r == nullptr || Begin_Struct_Read(1.0) != 0)
        return 1;
    // Same nesting as in Write_GSB_1054_1976; swapping the loops on one side only would scatter
    // the factors over wrong rows and load cases without any error.
    for (int lf = 0; lf < TSB_LOAD_CASES; ++lf)
        for (int row = 0; row < GSB_1976_ROWS; ++row)
            if (readValue(&r->factors[row][lf], 1.0, FACTORS_1976[row][lf]) != 0)
                return 1;
    End_Struct_Read();
    return 0;
}
