// Access to the design settings of the current check definition, which the wall's check
// settings and the project reader write straight into it.
//
// Until the check definitions are built, no definition exists and getCheckParameterFields fills
// nothing; a test installs a source of fake fields through setCheckParameterFieldsSource.
#pragma once

// Fills the fifteen pointers with the addresses of the parameter fields of the current check
// definition: the service-class index (0 for service class 1), three further switches, then
// five reals and the six deflection limits l/n (w_inst normal and cantilever, w_fin normal and
// cantilever, w_net,fin normal and cantilever). Fills nothing while there is no definition or
// no EC5 annex. A null pointer argument is skipped.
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
