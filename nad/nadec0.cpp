// Defaults of the load and combination factors of a national annex.
#include "nad/nadec0.h"

#include <cstring>

namespace {

template <size_t Rows, size_t Cols>
void setRows(double (&table)[Rows][Cols], const double (&values)[Rows][Cols])
{
  std::memcpy(table, values, sizeof table);
}

// Bridge groups of the accidental, earthquake and serviceability situations.
void setBridgeUnitRows(double (&table)[15][2])
{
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
  r->version = 0;
  // EN 1990 Table A1.2(B); rows as NadEc0BuildingAction.
  setRows(r->buildingPersistent, {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0},
                                  {0, 0}, {0, 0}});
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
  setRows(r->bridgePersistent, {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0},
                                {1.35, 0}, {1.5, 0}, {1.5, 0}, {1.45, 0}, {1.2, 0}, {1.5, 0},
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
