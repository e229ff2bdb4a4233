// Membrane line element: supports, spring lines, beams, chains and line loads (see
// fe_membrane.h).
#include "solvex/elements/fe_membrane.h"

#include "solvex/elements/fe_field.h"
#include "solvex/elements/fe_instance.h"
#include "solvex/elements/fe_kernels.h"
#include "solvex/elements/fe_sm3m.h"

#include <cmath>

namespace {

// Process-wide rigid thresholds (translational, rotational) and their defaults. Read when a
// tensor is built: flag words already stored keep their bits when the thresholds change.
const double kDefaultThresholds[2] = {1.0e8, 1.0e7};
// Held as a pair so that one call swaps both; the tensor builder compares translations with the
// first value and the rotation with the second.
double g_thresholds[2] = {1.0e8, 1.0e7};

// Shared body of both public set-ups. The stride counts doubles from the first node's x to the
// second node's x, so the nodes may sit in a larger coordinate table. A null pointer returns 0
// before anything is written.
int init_line(FE_MEMBRANE_LINE_ELEMENT *element, const double *coordinates, int stride)
{
    if (element == nullptr || coordinates == nullptr)
        return 0;
    // The order matters: the descriptors must be bound before an instance is made from them, and
    // the geometry must be filled before the instance is set up on it.
    FE_Init_Membrane_Descriptors_Once();
    FE_Line_Geometry(&element->geometry, coordinates, coordinates + stride);
    FE_Init_Membrane_Line2_Instance(&element->instance, FE_FF_MEMBRANE_LINE2, &element->geometry);
    return 1;
}

// Support stiffness in node-pair block storage (27 values, cleared first).
void support_blocks(const FE_MEMBRANE_LINE_ELEMENT *element, const FE_SUPPORT *support,
                    double *blocks)
{
    const FE_INSTANCE *instance = &element->instance;
    // The 27 values are three 3x3 blocks. Those at 0 and 18 belong to node 1 and node 2 alone, the
    // one at 9 couples them. Everything below adds to the blocks, so they have to start from zero.
    FE_Instance_Clear_Result(instance, blocks);
    const double L = element->geometry.length;
    if (support->flags & FE_SPRING_TRANSLATION) {
        double KL[4];
        // The tensor is per unit length, so L turns it into the stiffness of the whole line. A
        // zero-length line therefore contributes nothing.
        for (int k = 0; k < 4; ++k)
            KL[k] = support->K[k] * L;
        // The rigid bit is looked at only once the translation bit is set; on its own it adds no
        // stiffness.
        if (support->flags & FE_RIGID_TRANSLATION) {
            // Lumped: half of K L on each node's translations, no coupling between the nodes.
            for (int node = 0; node < 2; ++node) {
                double *block = blocks + (node == 0 ? 0 : 18);
                // Within a block, entries 0, 1, 3, 4 are the translations and 8 is the drilling
                // rotation. With k = 3.0e8 along x and L = 2, each node receives 3.0e8 on its own
                // diagonal, half of 6.0e8.
                block[0] += 0.5 * KL[0];
                block[1] += 0.5 * KL[2];
                block[3] += 0.5 * KL[1];
                block[4] += 0.5 * KL[3];
            }
        } else {
            // The consistent form integrates over the displacement field, whose normal part is
            // cubic with the drilling rotations as end slopes, so this branch can also couple
            // translations with rotations. The lumped branch cannot.
            FE_Instance_Spring_Field2(instance, KL, blocks);
        }
    }
    if (support->flags & FE_SPRING_ROTATION) {
        const double kL = support->k_rot * L;
        if (support->flags & FE_RIGID_ROTATION) {
            blocks[8] += 0.5 * kL;
            blocks[18 + 8] += 0.5 * kL;
        } else {
            FE_Instance_Spring_Field1(instance, &kL, blocks);
        }
    }
}

} // namespace

int FE_Init_Membrane_Line2(FE_MEMBRANE_LINE_ELEMENT *element, const double *coordinates,
                           int stride)
{
    return init_line(element, coordinates, stride);
}

int FE_Init_Membrane_SpringLine2(FE_MEMBRANE_LINE_ELEMENT *element, const double *coordinates,
                                 int stride)
{
    return init_line(element, coordinates, stride);
}

// Builds the tensor and the flag word together; the flags later decide which parts enter the
// stiffness and which recovery rule applies, so they should travel with the tensor into the
// support record.
int FE_Spring_Tensor_Membrane(FE_SPRING_TENSOR *out, const double *translation,
                              const double *rotation, double angle)
{
    if (out == nullptr)
        return 0;
    // Cleared first, so an absent or all-zero part leaves zeros behind and its flag bit unset.
    out->k_rot = out->k11 = out->k12 = out->k22 = 0.0;
    int flags = FE_SPRING_TENSOR_SET;
    if (translation != nullptr && (translation[0] != 0.0 || translation[1] != 0.0)) {
        double K[3] = {translation[0], 0.0, translation[1]};
        flags = FE_SPRING_TRANSLATION | FE_SPRING_TENSOR_SET;
        // Tested on the values in the pair's own axes, before turning, so the angle cannot change
        // the outcome. One value at or above the threshold makes both directions rigid: (1.0e8, 0)
        // with the default limits yields all three translation bits.
        if (translation[0] >= g_thresholds[0] || translation[1] >= g_thresholds[0])
            flags |= FE_RIGID_TRANSLATION;
        // Turning a pair (5, 0) by a right angle moves the stiffness across the line: k11 becomes
        // 0 and k22 becomes 5, up to rounding. Angles in between also fill k12.
        if (angle != 0.0)
            FE_Rotate_Line_Tensor(K, angle, 1.0);
        out->k11 = K[0];
        out->k12 = K[1];
        out->k22 = K[2];
    }
    if (rotation != nullptr && *rotation != 0.0) {
        out->k_rot = *rotation;
        flags |= FE_SPRING_ROTATION;
        if (*rotation >= g_thresholds[1])
            flags |= FE_RIGID_ROTATION;
    }
    return flags;
}

int FE_Set_Rigid_Thresholds(const double *pair)
{
    const double *source = pair != nullptr ? pair : kDefaultThresholds;
    g_thresholds[0] = source[0];
    g_thresholds[1] = source[1];
    return 1;
}

int FE_Get_Rigid_Thresholds(double *pair)
{
    if (pair == nullptr)
        return 0;
    pair[0] = g_thresholds[0];
    pair[1] = g_thresholds[1];
    return 1;
}

// The line's own angle brings the tensor into global axes, so the geometry must be set up
// beforehand. The flags are stored as passed and not derived from the tensor: stiffness without
// its bit is ignored later.
int FE_Init_Membrane_Support(const FE_MEMBRANE_LINE_ELEMENT *element, FE_SUPPORT *support,
                             const FE_SPRING_TENSOR *tensor, int flags)
{
    if (element == nullptr || support == nullptr || tensor == nullptr)
        return 0;
    double K[3] = {tensor->k11, tensor->k12, tensor->k22};
    FE_Rotate_Line_Tensor(K, FE_Line_Angle(&element->geometry), 1.0);
    support->flags = flags;
    support->k_rot = tensor->k_rot;
    support->K[0] = K[0];
    support->K[1] = K[1];
    support->K[2] = K[1];
    support->K[3] = K[2];
    return 1;
}

int FE_Membrane_Line_Support_Stiffness(const FE_MEMBRANE_LINE_ELEMENT *element,
                                       const FE_SUPPORT *support, double *out)
{
    if (element == nullptr || support == nullptr || out == nullptr)
        return 0;
    double blocks[27];
    support_blocks(element, support, blocks);
    FE_Instance_Pack_Result(&element->instance, blocks, out);
    return 1;
}

// The same 6x6 matrix as for a support, but acting on the difference between the joined node
// pairs. Equal movement of both pairs thus produces no force.
int FE_Membrane_Spring_Stiffness(const FE_MEMBRANE_LINE_ELEMENT *element,
                                 const FE_SUPPORT *support, double *out)
{
    if (element == nullptr || support == nullptr || out == nullptr)
        return 0;
    double blocks[27], K6[21];
    support_blocks(element, support, blocks);
    FE_Instance_Pack_Result(&element->instance, blocks, K6);
    FE_Spring_Line_Expand(K6, out);
    return 1;
}

// Translation and rotation choose their recovery rule separately, each by its own rigid bit,
// matching the choice made in the stiffness. Results are densities per length, so L does not enter
// here.
int FE_Membrane_Support_Forces(const FE_MEMBRANE_LINE_ELEMENT *element, const FE_SUPPORT *support,
                               const double *displacements, int stride, double *out,
                               int out_stride)
{
    if (element == nullptr || support == nullptr || displacements == nullptr || out == nullptr)
        return 0;
    const FE_INSTANCE *instance = &element->instance;
    const double *u1 = displacements, *u2 = displacements + stride;
    const int flags = support->flags;
    const bool translation = (flags & FE_SPRING_TRANSLATION) != 0;
    if (translation && (flags & FE_RIGID_TRANSLATION)) {
        const double *K = support->K;
        for (int end = 0; end < 2; ++end) {
            double v[2];
            for (int a = 0; a < 2; ++a) {
                // The weights come to 7/12 for the near node and 5/12 for the far one:
                // displacements 12 and 0 give a mean of 6 and d = -1, hence 7 and 5. They sum to
                // 1, so a uniform displacement is kept, and the mean of both ends stays (u1 + u2)
                // / 2, which preserves the lumped total force.
                const double mean = (u1[a] + u2[a]) / 2.0;
                const double d = (u2[a] - u1[a]) / 12.0;
                v[a] = end == 0 ? mean - d : mean + d;
            }
            double *o = out + end * out_stride;
            // The minus sign makes this the reaction of the spring, opposed to the displacement.
            o[0] = -(K[0] * v[0] + K[1] * v[1]);
            o[1] = -(K[2] * v[0] + K[3] * v[1]);
        }
    } else {
        FE_Instance_Line_Reactions(instance, translation ? support->K : nullptr, displacements,
                                   stride, out, out_stride);
    }
    const bool rotation = (flags & FE_SPRING_ROTATION) != 0;
    if (rotation && (flags & FE_RIGID_ROTATION)) {
        const double k = support->k_rot;
        // The same 7/12 and 5/12 weights as for the translations, written out, applied to the
        // drilling rotations in slot 2 of each node.
        out[2] = -k * (7.0 / 12.0 * u1[2] + 5.0 / 12.0 * u2[2]);
        out[out_stride + 2] = -k * (5.0 / 12.0 * u1[2] + 7.0 / 12.0 * u2[2]);
    } else {
        FE_Instance_Line_Values(instance, rotation ? &support->k_rot : nullptr, displacements,
                                stride, out + 2, out_stride);
    }
    return 1;
}

int FE_Membrane_Spring_Forces(const FE_MEMBRANE_LINE_ELEMENT *element, const FE_SUPPORT *support,
                              const double *displacements, int stride, double *out,
                              int out_stride)
{
    if (element == nullptr || support == nullptr || displacements == nullptr || out == nullptr)
        return 0;
    // Relative displacements of the joined nodes, taken as the displacements of a line.
    double d[6];
    // Nodes 0 and 1 are the first line, 2 and 3 their partners: end 0 takes node 2 minus node 0,
    // end 1 takes node 3 minus node 1. The result is packed with three values per node, hence the
    // stride of 3 in the call below.
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k < 3; ++k)
            d[3 * end + k] =
                displacements[(end + 2) * stride + k] - displacements[end * stride + k];
    // The forces follow from the relative displacements by the rule the spring was assembled
    // with: a rigid spring is lumped at the nodes, so its forces are recovered lumped as well (a
    // consistent recovery of a lumped rigid spring turns the nodes' drilling rotations into large
    // forces that are not in equilibrium with the load).
    return FE_Membrane_Support_Forces(element, support, d, 3, out, out_stride);
}

int FE_Rotate_Membrane_Line_Vectors(const FE_MEMBRANE_LINE_ELEMENT *element, double *vectors,
                                    int stride, int count)
{
    if (element == nullptr || vectors == nullptr)
        return 0;
    FE_Line_Rotate_Vectors(&element->geometry, vectors, stride, count);
    return 1;
}

// The bending rigidity comes first and the axial one second, the order FE_Init_Membrane_Beam
// reads. The bits test the products, so a zero or negative product is still stored but leaves its
// part switched off.
int FE_Beam_Rigidities(double *out, double E, double A, double I)
{
    if (out == nullptr)
        return 0;
    out[0] = E * I;
    out[1] = E * A;
    int flags = FE_SPRING_TENSOR_SET;
    if (out[1] > 0.0)
        flags |= FE_SPRING_TRANSLATION;
    if (out[0] > 0.0)
        flags |= FE_SPRING_ROTATION;
    return flags;
}

int FE_Init_Membrane_Beam(const FE_MEMBRANE_LINE_ELEMENT *element, FE_MEMBRANE_BEAM *beam,
                          const double *rigidities, int flags)
{
    if (element == nullptr || beam == nullptr || rigidities == nullptr)
        return 0;
    const double EI = rigidities[0], EA = rigidities[1];
    // Stiffness along the line only; turning it gives a rank-one tensor in global axes, which has
    // no ordinary inverse. For E A = 10 on a line along y it is (0, 0, 10), and the pseudo-inverse
    // is (0, 0, 0.1).
    double t[3] = {EA, 0.0, 0.0};
    FE_Rotate_Line_Tensor(t, FE_Line_Angle(&element->geometry), 1.0);
    for (int k = 0; k < 3; ++k)
        beam->axial[k] = t[k];
    FE_Sym2_Pseudo_Inverse(t, beam->axial_inverse);
    const double L = element->geometry.length;
    // Taking 1/L as 0 lets a zero-length beam end up with zero stiffness and zero forces instead
    // of infinities.
    const double r = L != 0.0 ? 1.0 / L : 0.0;
    const double tl[4] = {t[0] * r, t[1] * r, t[1] * r, t[2] * r};
    for (int k = 0; k < 4; ++k)
        beam->forces[k] = beam->stiffness[k] = tl[k];
    beam->rotation[0] = EI;
    beam->rotation[1] = EI != 0.0 ? 1.0 / EI : 0.0;
    beam->rotation[2] = EI * r;
    // L r is 1 up to rounding for a real line and 0 for a zero-length one. With E I = 8 and L = 4
    // the four values are 8, 0.125, 2 and 2. The moment recovery uses the third, the stiffness the
    // fourth.
    beam->rotation[3] = (L * r) * (EI * r);
    beam->flags = flags;
    return 1;
}

int FE_Membrane_Beam_Stiffness(const FE_MEMBRANE_LINE_ELEMENT *element,
                               const FE_MEMBRANE_BEAM *beam, double *out)
{
    if (element == nullptr || beam == nullptr || out == nullptr)
        return 0;
    const FE_INSTANCE *instance = &element->instance;
    double blocks[27];
    FE_Instance_Clear_Result(instance, blocks);
    if (beam->flags & FE_SPRING_TRANSLATION)
        FE_Instance_Stiffness_Field2(instance, beam->stiffness, blocks);
    if (beam->flags & FE_SPRING_ROTATION)
        FE_Instance_Stiffness_Field1(instance, &beam->rotation[3], blocks);
    FE_Instance_Pack_Result(&element->instance, blocks, out);
    return 1;
}

int FE_Membrane_Beam_Forces(const FE_MEMBRANE_LINE_ELEMENT *element, const FE_MEMBRANE_BEAM *beam,
                            const double *displacements, int stride, double *out, int out_stride)
{
    if (element == nullptr || displacements == nullptr || out == nullptr)
        return 0;
    const FE_INSTANCE *instance = &element->instance;
    // A null beam is accepted here and stands for zero forces and moments. The flag bits are not
    // consulted in the recovery; the stored rigidities alone determine the result.
    if (beam != nullptr) {
        FE_Instance_Field_Stresses(instance, 2, beam->forces, displacements, stride, out,
                                   out_stride);
        FE_Instance_Moments(instance, &beam->rotation[2], displacements, stride, out + 2,
                            out_stride);
    } else {
        FE_Vec_Zero(out, 3);
        FE_Vec_Zero(out + out_stride, 3);
    }
    const double direction[2] = {element->geometry.xi_x, element->geometry.xi_y};
    // Has to come last: it reads the end moments just written to slot 2 and adds its shear to the
    // force pairs already in out.
    FE_Membrane_Line_Shear_Forces(instance, direction, out + 2, out_stride, out, out_stride);
    return 1;
}

int FE_Membrane_Line_Load(const FE_MEMBRANE_LINE_ELEMENT *element, const double *loads,
                          int stride, double *out)
{
    if (element == nullptr || loads == nullptr || out == nullptr)
        return 0;
    double p1[2], p2[2];
    FE_Line_End_Points(&element->geometry, p1, p2);
    const double x[2] = {p1[0], p2[0]}, y[2] = {p1[1], p2[1]};
    // Gathered into one contiguous array in node order, since the loads of the two ends may lie
    // any stride apart.
    const double q[6] = {loads[0],          loads[1],          loads[2],
                         loads[stride + 0], loads[stride + 1], loads[stride + 2]};
    // One-based positions of the six freedoms in the load vector; the identity order puts node 1's
    // three loads first, then node 2's.
    const int ls[6] = {1, 2, 3, 4, 5, 6};
    const int length = 6;
    FE_Vec_Zero(out, 6);
    char status[10];
    SM3LL("FF   ", "A", q, x, y, ls, out, &length, status, static_cast<int>(sizeof status));
    return 0;
}
