// Access to the design settings of the current check group (the settings record of
// Global_NachweisGruppe), which the wall's check settings and the project reader write straight
// into it, so that the next design-check run hands them to the check library.
//
// A test installs a source of fake fields through setCheckParameterFieldsSource; without one the
// fields are those of the settings record.
#pragma once

// Fills the fifteen pointers with the addresses of the settings fields: "Holz" integers 1 to 3
// (the first the service-class index, 0 for service class 1), the "more" integer, "Holz" reals
// 1 to 3 (gamma_M), the first modification factor, "Holz" real 4 (kdef) and the six "more"
// reals, the divisors of the deflection limits l/n (w_inst normal and cantilever, w_fin normal
// and cantilever, w_net,fin normal and cantilever). Fills nothing while there is no check group
// with settings or no active EC5 annex record. A null pointer argument is skipped.
void getCheckParameterFields(int **serviceClassIndex, int **switch2, int **switch3,
                             int **moreSwitch, double **real1, double **real2, double **real3,
                             double **further1, double **real4, double **limitInstN,
                             double **limitInstK, double **limitFinN, double **limitFinK,
                             double **limitNetFinN, double **limitNetFinK);

// The fifteen fields in the order above; null members are not offered.
struct CheckParameterFields {
    int *ints[4];
    double *reals[11];
};
// Test seam: a function that fills the record (null: no definition).
void setCheckParameterFieldsSource(bool (*source)(CheckParameterFields *fields));
