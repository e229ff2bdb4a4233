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

// The joint check's input of a splice-board joint (types 0 to 2) with round values: a 160 mm
// board, the fasteners' levers e_D = 40 and e_Z = 20 mm (e_M 60 mm of one board, the boards' rest
// 52 mm), the net section along the joint A_n = 20000 mm2/m and W_n = 80000 mm3/m, the half
// board's 1000 mm2/m and 4000 mm3/m, the board's characteristic strengths (N/mm2: f_m 20, f_t 10,
// f_c 12, f_v 1 and 3.5; across 15, 8, 9) and the fastener's capacities (N: tension 10000, head
// 3000, lateral 2000, withdrawal 4000 and 5000, compression 6000, in the board 3500).
inline void spliceBoardCheckInput(FugeNachweisInput &in, int type)
{
    in.connectionType = type;
    in.boardWidth = 160.0;
    FugeNachweisBoardInput &b = in.values.board;
    b.fastenerType = 1;
    b.withdrawalBoard = 3500.0;
    b.headCapacity = 3000.0;
    b.leverBoard = 40.0;
    b.edgeDistanceCopy = 20.0;
    b.leverPanel = 60.0;
    b.restThickness = 52.0;
    const int o = type == FUGE_STOSSBRETT_BEIDSEITIG ? 0 : 1;
    if (o)
        b.section[0] = 60.0;
    b.section[o + 1] = 1000.0;
    b.section[o + 2] = 4000.0;
    b.section[o + 5] = 20000.0;
    b.section[o + 6] = 80000.0;
    const double l[5] = {20.0, 10.0, 12.0, 1.0, 3.5};
    for (int i = 0; i < 5; ++i)
        b.section[o + 8 + i] = l[i];
    b.section[o + 16] = 15.0;
    b.section[o + 17] = 8.0;
    b.section[o + 18] = 9.0;
    in.capacity.rtuk = 10000.0;
    in.capacity.fheadRk = 3000.0;
    in.capacity.capacity = 2000.0;
    in.capacity.faxkT1 = 4000.0;
    in.capacity.faxkT2 = 5000.0;
    in.capacity.faxkC = 6000.0;
}
