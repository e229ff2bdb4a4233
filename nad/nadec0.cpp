// Defaults of the load and combination factors of a national annex.
#include "nad/nadec0.h"

#include "nad/nadscan.h"
#include "nad/nadsection.h"

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// Fills, stores, compares and addresses the table of 383 partial safety and combination factors in
// a NadEc0Params record. initEc0Nad sets the defaults, which readEc0Factors then overwrites from a
// file, so fields an older block lacks keep what the record held before. Writer and reader share
// the group lists and must go through the tables in the same order, since the block is plain
// numbers without names. Comparison and copy run through one common visitor, and ec0Value maps a
// running number to a field in that same order.
template <size_t Rows, size_t Cols>
void setRows(double (&table)[Rows][Cols], const double (&values)[Rows][Cols])
{
  // Both dimensions are deduced from the table and from the braced list, so a list with a row or a
  // value too few does not compile. That is why zero rows are written out in full.
  std::memcpy(table, values, sizeof table);
}

// Bridge groups of the accidental, earthquake and serviceability situations.
void setBridgeUnitRows(double (&table)[15][2])
{
  // Rows 0 to 12 get F,sup 1.0 and rows 0 to 3 also F,inf 1.0: row 3 becomes {1, 1}, row 4 {1, 0}
  // and row 13 {0, 0}. The zeros fall on the same places as in bridgePersistent.
  for (int i = 0; i < 15; ++i) {
    table[i][0] = i < 13 ? 1.0 : 0.0;
    table[i][1] = i < 4 ? 1.0 : 0.0;
  }
}

} // namespace

NadEc0Params *initEc0Nad(NadEc0Params *r)
{
  if (!r)
    return nullptr;
  std::memset(r, 0, sizeof *r);
  // Version 0 marks a record filled from defaults; readEc0Factors replaces it once it reaches the
  // version line.
  r->version = 0;
  // EN 1990 Table A1.2(B); rows as NadEc0BuildingAction.
  setRows(r->buildingPersistent, {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0},
                                  {0, 0}, {0, 0}});
  // Row 5, the accidental actions, has factors only in this table, and row 6, the earthquake, only
  // in the next one; elsewhere both rows are zero.
  setRows(r->buildingAccidental, {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0},
                                  {1.0, 1.0}, {0, 0}});
  setRows(r->buildingEarthquake, {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0},
                                  {0, 0}, {1.0, 1.0}});
  setRows(r->buildingServiceability, {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0},
                                      {0, 0}, {0, 0}});
  // EN 1990 Table A1.1: categories A-B, C-D, E, F, G, H, snow up to and above 1000 m, wind,
  // temperature, settlements, other actions.
  setRows(r->buildingPsi, {{0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8},
                           {0.7, 0.7, 0.6, 0.6}, {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},
                           {0.5, 0.2, 0, 0.5}, {0.7, 0.5, 0.2, 0.5}, {0.6, 0.2, 0, 0},
                           {0.6, 0.5, 0, 0}, {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5}});
  // EN 1990 Table A2.4(B): gamma_Q 1.35 for road and pedestrian traffic, 1.45 for rail traffic
  // (LM71, SW/0), 1.20 for SW/2, 1.50 for other variable actions; settlements 1.20 linear,
  // 1.35 non-linear.
  setRows(r->bridgePersistent, {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0},
                                {1.35, 0}, {1.35, 0}, {1.35, 0}, {1.45, 0}, {1.2, 0}, {1.5, 0},
                                {1.5, 0}, {1.5, 0}, {0, 0}, {0, 0}});
  setBridgeUnitRows(r->bridgeAccidental);
  setBridgeUnitRows(r->bridgeEarthquake);
  setBridgeUnitRows(r->bridgeServiceability);
  // EN 1990 Tables A2.1 (road bridges), A2.2 (footbridges), A2.3 (railway bridges); the
  // negative psi1 values of railway rows 1, 2 and 9 stand for the note "a".
  setRows(r->roadPsi, {{0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0},
                       {0, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.6, 0.2, 0}, {0.8, 0, 0},
                       {1.0, 0, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0}});
  setRows(r->footPsi, {{0.4, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.3, 0.2, 0}, {0.6, 0.6, 0.5},
                       {0.8, 0, 0}, {1.0, 0, 1.0}});
  // The negative markers are stored like ordinary numbers, so they are written, read and compared
  // as they are; -0.1 goes to the file as -0.10.
  static const double rail[31][3] = {
      {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1.0, 0}, {1.0, 0, 0}, {1.0, 1.0, 0}, {1.0, 0.8, 0},
      {0.8, 0.5, 0}, {1.0, 1.0, 0}, {0.8, -0.2, 0}, {0.8, 0.5, 0},
      {0.8, 0.8, 0}, {0.8, 0.8, 0}, {0.8, 0.8, 0}, {0.8, 0.8, 0}, {0.8, 0.8, 0}, {0.8, 0.8, 0},
      {0.8, 0.8, 0},
      {0.8, 0.7, 0}, {0.8, 0.7, 0}, {0.8, 0.7, 0}, {0.8, 0.7, 0}, {0.8, 0.7, 0}, {0.8, 0.7, 0},
      {0.8, 0.6, 0}, {0.8, 0.5, 0}, {0.8, 0.5, 0}, {0.75, 0.5, 0}, {1.0, 0, 0}, {0.6, 0.6, 0.5},
      {0.8, 0, 0}, {1.0, 0, 1.0}};
  setRows(r->railPsi, rail);
  r->railAlpha[0] = 0.8;
  r->railAlpha[1] = 0.7;
  r->railAlpha[2] = 0.6;
  return r;
}

// ---- "#EC0" block ----------------------------------------------------------------------------

namespace {

// Stands between the building and the bridge values of a written block. readEc0Factors branches on
// it at 4 and 5, so a changed layout needs a higher number and a branch of its own.
const int kEc0BlockVersion = 5;

// The groups of partial factors in block order.
template <typename Rec>
auto buildingGroups(Rec *r)
{
  // Pointers to whole arrays keep the row and column counts, which writeRows and readRows deduce.
  // With a const record the element type becomes pointer to const, so writer and reader can share
  // this list.
  return std::array<decltype(&r->buildingPersistent), 4>{
      &r->buildingPersistent, &r->buildingAccidental, &r->buildingEarthquake,
      &r->buildingServiceability};
}

// Kept apart from the building groups because an array of 15 rows is another type than one of 7.
// The order here is the order in the file; swapping two entries would make existing blocks load
// into the wrong situation.
template <typename Rec>
auto bridgeGroups(Rec *r)
{
  return std::array<decltype(&r->bridgePersistent), 4>{
      &r->bridgePersistent, &r->bridgeAccidental, &r->bridgeEarthquake,
      &r->bridgeServiceability};
}

// A cols below Cols leaves out the last columns, as for psi2E of the building rows. Two decimals
// are kept: 1.354 is written as 1.35, and compareEc0Nad would then report a difference from the
// record in memory.
template <size_t Rows, size_t Cols>
void writeRows(FILE *fp, const double (&table)[Rows][Cols], size_t cols = Cols)
{
  for (size_t i = 0; i < Rows; ++i) {
    for (size_t j = 0; j < cols; ++j)
      std::fprintf(fp, " %.2f", table[i][j]);
    std::fprintf(fp, "\n");
  }
}

// Reads rows [first, first + count) with cols values each; false at the first failed scan.
template <size_t Rows, size_t Cols>
bool readRows(FILE *fp, double (&table)[Rows][Cols], size_t first = 0, size_t count = Rows,
              size_t cols = Cols)
{
  // The test against Rows keeps a too large first + count inside the table. Rows scanned before a
  // failure stay changed.
  for (size_t i = first; i < first + count && i < Rows; ++i)
    if (!nadScanDoubles(fp, table[i], static_cast<int>(cols)))
      return false;
  return true;
}

// Visits every value the block carries in both records, in one fixed order.
template <typename A, typename B, typename F>
void forEachEc0Value(A *a, B *b, F f)
{
  // The values are passed on as references, so the same walk can compare two const records or
  // write into the first one. The version is not visited.
  auto tables = [&](auto &ta, auto &tb) {
    for (size_t i = 0; i < std::size(ta); ++i)
      for (size_t j = 0; j < std::size(ta[i]); ++j)
        f(ta[i][j], tb[i][j]);
  };
  tables(a->buildingPersistent, b->buildingPersistent);
  tables(a->buildingAccidental, b->buildingAccidental);
  tables(a->buildingEarthquake, b->buildingEarthquake);
  tables(a->buildingServiceability, b->buildingServiceability);
  tables(a->buildingPsi, b->buildingPsi);
  tables(a->bridgePersistent, b->bridgePersistent);
  tables(a->bridgeAccidental, b->bridgeAccidental);
  tables(a->bridgeEarthquake, b->bridgeEarthquake);
  tables(a->bridgeServiceability, b->bridgeServiceability);
  tables(a->roadPsi, b->roadPsi);
  tables(a->footPsi, b->footPsi);
  tables(a->railPsi, b->railPsi);
  for (int i = 0; i < 3; ++i)
    f(a->railAlpha[i], b->railAlpha[i]);
}

} // namespace

void writeEc0Factors(FILE *fp, const NadEc0Params *r)
{
  if (!fp || !r)
    return;
  for (auto *group : buildingGroups(r))
    writeRows(fp, *group);
  // Only psi0 to psi2 go here; psi2E follows at the very end, where readers of blocks before
  // version 5 do not look for it.
  writeRows(fp, r->buildingPsi, 3);
  std::fprintf(fp, " %d\n", kEc0BlockVersion);
  for (auto *group : bridgeGroups(r))
    writeRows(fp, *group);
  writeRows(fp, r->roadPsi);
  writeRows(fp, r->footPsi);
  writeRows(fp, r->railPsi);
  std::fprintf(fp, " %.2f %.2f %.2f\n", r->railAlpha[0], r->railAlpha[1], r->railAlpha[2]);
  // The twelve psi2E values share one line, and no line end is written after the last.
  for (int i = 0; i < 12; ++i)
    std::fprintf(fp, " %.2f", r->buildingPsi[i][3]);
}

int readEc0Factors(FILE *fp, NadEc0Params *r, int mode)
{
  if (!fp || !r)
    return 0;
  // Stays 1 in mode 1, so the three further building groups are then read as well. In mode 0 the
  // section search receives its address, and a value of 0 or less leaves those groups as they
  // were.
  int buildingVersion = 1;
  if (mode == 0 &&
      Spool_To_Section(fp, " Lastfaktoren", "#NAD", &buildingVersion) != NAD_SECTION_FOUND)
    return 0;
  if (!readRows(fp, r->buildingPersistent))
    return 0;
  if (buildingVersion > 0) {
    if (!readRows(fp, r->buildingAccidental) || !readRows(fp, r->buildingEarthquake) ||
        !readRows(fp, r->buildingServiceability))
      return 0;
  }
  // Takes three of the four columns, so psi2E in column 3 is not touched here.
  if (!readRows(fp, r->buildingPsi, 0, 12, 3))
    return 0;
  r->version = 2;
  // Separates the building part from the bridge part. A block that ends here returns 0 with its
  // building values taken and the bridge tables unchanged.
  if (!nadScanInt(fp, &r->version))
    return 0;
  for (auto *group : bridgeGroups(r)) {
    // An old block has 14 rows per group. The first seven go to indices 0 to 6 and the other seven
    // to 8 to 14, so the eighth row of the file lands at index 8 and index 7 is filled from index
    // 6.
    if (r->version >= 4) {
      if (!readRows(fp, *group))
        return 0;
    } else {
      // Before the footbridge row: rows 1-7 and 9-15 are in the file, foot traffic takes the
      // road-traffic row.
      if (!readRows(fp, *group, 0, 7) || !readRows(fp, *group, 8, 7))
        return 0;
      (*group)[7][0] = (*group)[6][0];
      (*group)[7][1] = (*group)[6][1];
    }
  }
  if (!readRows(fp, r->roadPsi) || !readRows(fp, r->footPsi) || !readRows(fp, r->railPsi) ||
      !nadScanDoubles(fp, r->railAlpha, 3))
    return 0;
  // For version 4 and below the record keeps its psi2E, for instance the default 0.3 of the first
  // row if initEc0Nad ran before.
  if (r->version >= 5) {
    for (int i = 0; i < 12; ++i)
      if (!nadScanDouble(fp, &r->buildingPsi[i][3]))
        return 0;
  }
  return 1;
}

int compareEc0Nad(const NadEc0Params *a, const NadEc0Params *b)
{
  // Two null records also count as different.
  if (!a || !b)
    return 1;
  int differs = 0;
  forEachEc0Value(a, b, [&](double x, double y) {
    // The tolerance absorbs rounding: 1.35 and 1.35005 agree, 1.35 and 1.3502 differ. As the
    // version is not visited, a record from an old block can equal one from a new block.
    if (std::fabs(x - y) > 0.0001)
      differs = 1;
  });
  return differs;
}

void copyEc0Nad(NadEc0Params *dst, const NadEc0Params *src)
{
  if (!dst || !src)
    return;
  // The target keeps its own version, as the visitor passes over it.
  forEachEc0Value(dst, src, [](double &x, double y) { x = y; });
}

int checkEc0Nad(void)
{
  return 0;
}

namespace {

// One group of the record: its first value number and its table.
template <size_t Rows, size_t Cols>
double *inGroup(double (&table)[Rows][Cols], int first, int i, bool *hit)
{
  const int n = static_cast<int>(Rows * Cols);
  // The flag lets the first matching group claim the number; later calls then return null.
  if (*hit || i < first || i >= first + n)
    return nullptr;
  *hit = true;
  // Value 60 in the group starting at 57 gives k = 3, hence row 0, column 3, the psi2E of the
  // first combination row. Value 110 in the group starting at 105 gives k = 5, hence row 2, column
  // 1.
  const int k = i - first;
  return &table[k / Cols][k % Cols];
}

} // namespace

double *ec0Value(NadEc0Params *r, int i)
{
  if (!r || i < 1 || i > 383)
    return nullptr;
  // The alphas form a one-dimensional array, which inGroup cannot take, so they are handled first.
  if (i >= 381)
    return &r->railAlpha[i - 381];
  bool hit = false;
  double *v = nullptr;
  // Groups that do not match return null, which must not overwrite the pointer already found.
  auto take = [&](double *p) {
    if (p)
      v = p;
  };
  // Each start number is the previous one plus rows times columns, for example 57 + 12 * 4 = 105.
  // Resizing a table shifts every later start, the alpha range and the upper limit 383.
  take(inGroup(r->buildingPersistent, 1, i, &hit));
  take(inGroup(r->buildingAccidental, 15, i, &hit));
  take(inGroup(r->buildingEarthquake, 29, i, &hit));
  take(inGroup(r->buildingServiceability, 43, i, &hit));
  take(inGroup(r->buildingPsi, 57, i, &hit));
  take(inGroup(r->bridgePersistent, 105, i, &hit));
  take(inGroup(r->bridgeAccidental, 135, i, &hit));
  take(inGroup(r->bridgeEarthquake, 165, i, &hit));
  take(inGroup(r->bridgeServiceability, 195, i, &hit));
  take(inGroup(r->roadPsi, 225, i, &hit));
  take(inGroup(r->footPsi, 267, i, &hit));
  take(inGroup(r->railPsi, 288, i, &hit));
  return v;
}

const double *ec0Value(const NadEc0Params *r, int i)
{
  // The cast selects the overload above; without it this function would call itself endlessly. The
  // lookup only computes an address, and the result is handed back as const.
  return ec0Value(const_cast<NadEc0Params *>(r), i);
}
