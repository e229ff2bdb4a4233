// The active annex's EN 1990 building factors in the check editor's Eurocode tables; see
// Apply_NAD_Factors in nadec0.h.
#include "nad/nadec0.h"
#include "nad/nadset.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwgen.h"
#include "nachweise/nchwwerte.h"
#include "nachweise/nchwzustand.h"

namespace {

// Entries 0-4 of a pair of gamma tables from rows 1-5 of a group, entry 5 as given.
void gammaPair(double *sup, double *inf, const double (*rows)[2], double last)
{
  for (int k = 0; k < 5; ++k) {
    sup[k] = rows[k][0];
    inf[k] = rows[k][1];
  }
  sup[5] = inf[5] = last;
}

// The building combination row of psi entry c: rows 1-6, then snow up to or above 1000 m, then
// wind, temperature, settlements and other actions.
int psiRow(int c, int aboveThousand)
{
  if (c < 6)
    return c;
  if (c == 6)
    return aboveThousand ? 7 : 6;
  return c + 1;
}

} // namespace

void Apply_NAD_Factors(void)
{
  const NadEc0Params *v = getEc0Nad();
  const int snow = Get_Nachweis_Snow();
  if (!v) {
    // Without an annex record only the snow entry follows the altitude switch.
    Eurocode_psi_0[6] = snow ? 0.7 : 0.5;
    Eurocode_psi_1[6] = snow ? 0.5 : 0.2;
    Eurocode_psi_2[6] = snow ? 0.2 : 0.0;
  } else {
    gammaPair(Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm, v->buildingPersistent, 0.0);
    gammaPair(Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec, v->buildingAccidental,
              v->buildingAccidental[NAD_EC0_ACCIDENTAL][0]);
    gammaPair(Eurocode_gamma_sup_erdbeben, Eurocode_gamma_inf_erdbeben, v->buildingEarthquake,
              v->buildingEarthquake[NAD_EC0_EARTHQUAKE][0]);
    gammaPair(Eurocode_gamma_sup_gebrauch, Eurocode_gamma_inf_gebrauch,
              v->buildingServiceability, 0.0);
    for (int c = 0; c < NCHW_PSI_WERTE; ++c) {
      const double *row = v->buildingPsi[psiRow(c, snow)];
      Eurocode_psi_0[c] = row[0];
      Eurocode_psi_1[c] = row[1];
      Eurocode_psi_2[c] = row[2];
      Eurocode_psi_erdbeben[c] = row[3];
    }
  }
  Regenerate_Nachweise();
  Refresh_Nchw_Extremierung_Page();
}
