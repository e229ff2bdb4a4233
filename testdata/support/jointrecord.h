// The joint record the tests and the benchmark build most: a splice board on the panel's top
// face fixed by one row of wood screws of class 1A on each side of the joint. One builder, so
// that every test states only what its case changes.
#pragma once

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpfuge.h"

// The board and screws; the defaults a 24 x 160 mm C24 board with 6 x 100 mm screws (core 4 mm,
// thread l_ef 60 mm, head 12 mm, f_u,k 400 N/mm2) 30 mm from the board's edges at 100 mm.
struct ScrewedBoard {
    int material = MAT_NADELHOLZ;
    int grade = 5;  // C24
    double thickness = 24.0;
    double width = 160.0;
    double edgeDistance = 30.0;
    double spacing = 100.0;
    double d = 6.0;
    double d1 = 4.0;
    double length = 100.0;
    double lef = 60.0;
    double dk = 12.0;
    double fuk = 400.0;
    // Designed ("Fuge bemessen") and rigid in every direction, as the check tests want it.
    bool designedAndRigid = true;
};

// The joint of the full print list: the record's 24 x 100 mm plywood board (grade 2) with 5 x
// 80 mm screws (thread l_ef 50 mm, head 10 mm, no core diameter, f_u,k 800 N/mm2 as a new record
// has them).
inline ScrewedBoard printListBoard()
{
    ScrewedBoard b;
    b.material = MAT_SPERRHOLZ;
    b.grade = 2;
    b.width = 100.0;
    b.d = 5.0;
    b.d1 = 0.0;
    b.length = 80.0;
    b.lef = 50.0;
    b.dk = 10.0;
    b.fuk = 800.0;
    return b;
}

// Gives the joint the board and screws; the rest of the record stays as it is.
inline void makeScrewedBoard(KOLP_FUGE &joint, const ScrewedBoard &b = ScrewedBoard())
{
    joint.connectionType = FUGE_STOSSBRETT_OBEN;
    joint.boardMaterial = b.material;
    joint.boardGrade = b.grade;
    joint.boardThickness = b.thickness;
    joint.boardWidth = b.width;
    joint.edgeDistance = b.edgeDistance;
    joint.spacing = b.spacing;
    FugeFastenerData &f = joint.fastener;
    f.fastenerType = VM_SCHRAUBE_1A;
    f.d = b.d;
    f.d1 = b.d1;
    f.length = b.length;
    f.lef = b.lef;
    f.dk = b.dk;
    f.fuk = b.fuk;
    if (b.designedAndRigid) {
        joint.bemessen = 1;
        joint.modeCpl = joint.modeCpm = joint.modeCmn = FUGE_FEDER_STARR;
        joint.modeCpn = joint.modeCml = joint.modeCmm = FUGE_FEDER_STARR;
    }
}
