// Plate line elements: supports, spring lines, beams and line loads (see fe_plate.h).
#include "solvex/elements/fe_plate.h"

#include "solvex/elements/fe_field.h"
#include "solvex/elements/fe_instance.h"
#include "solvex/elements/fe_kernels.h"
#include "solvex/elements/fe_membrane.h"

#include <cmath>

namespace {

// Deflection, rotation along the line, rotation across the line; read when a tensor is built.
const double kDefaultThresholds[3] = {1.0e8, 1.0e7, 1.0e8};
// The limits in force, shared by all callers. A change affects only tensors built afterwards,
// because the outcome is kept as flag bits and the stiffness and reaction methods look at those
// bits, not at the limits.
double g_thresholds[3] = {1.0e8, 1.0e7, 1.0e8};

int init_line(FE_PLATE_LINE_ELEMENT *element, const double *coordinates, int stride)
{
    if (element == nullptr || coordinates == nullptr)
        return 0;
    FE_Init_Plate_Descriptors_Once();
    FE_Line_Geometry(&element->geometry, coordinates, coordinates + stride);
    FE_Init_Plate_Line2_Instance(&element->instance, FE_DKT_PLATE_LINE2, &element->geometry);
    return 1;
}

} // namespace

int FE_Init_Plate_Line2(FE_PLATE_LINE_ELEMENT *element, const double *coordinates, int stride)
{
    return init_line(element, coordinates, stride);
}

// A spring line is set up exactly like a plain line, from two end points. Its four nodes appear
// only later, when the two-node matrix is expanded and when the results take the difference
// between the two sides.
int FE_Init_Plate_SpringLine2(FE_PLATE_LINE_ELEMENT *element, const double *coordinates,
                              int stride)
{
    return init_line(element, coordinates, stride);
}

int FE_Spring_Tensor_Plate(FE_PLATE_SPRING_TENSOR *out, const double *deflection,
                           const double *rotation, double angle)
{
    if (out == nullptr)
        return 0;
    // Both parts are optional, so the record starts at zero; without any spring the result is
    // still FE_SPRING_TENSOR_SET, which tells it from the 0 of a null out.
    out->k_w = out->k11 = out->k12 = out->k22 = 0.0;
    int flags = FE_SPRING_TENSOR_SET;
    if (deflection != nullptr && *deflection != 0.0) {
        out->k_w = *deflection;
        flags = FE_SPRING_TRANSLATION | FE_SPRING_TENSOR_SET;
        if (*deflection >= g_thresholds[0])
            flags |= FE_RIGID_TRANSLATION;
    }
    if (rotation != nullptr && (rotation[0] != 0.0 || rotation[1] != 0.0)) {
        // The first value acts on the slope across the line (rotation about the line's axis),
        // the second on the slope along it.
        double K[3] = {rotation[1], 0.0, rotation[0]};
        // Compared before the turn, while K still holds the two given values unmixed. The limits
        // are crossed over like the values: rotation[1], along the line, meets g_thresholds[1],
        // and rotation[0], across it, meets g_thresholds[2]. One rigid value marks the whole
        // rotation as rigid.
        if (rotation[1] >= g_thresholds[1] || rotation[0] >= g_thresholds[2])
            flags |= FE_RIGID_ROTATION;
        if (angle != 0.0)
            FE_Rotate_Line_Tensor(K, angle, 1.0);
        out->k11 = K[0];
        out->k12 = K[1];
        out->k22 = K[2];
        // The translation bit is set even when k_w is 0; the stiffness then runs its deflection
        // branch with a zero spring.
        flags |= FE_SPRING_TRANSLATION | FE_SPRING_ROTATION;
    }
    return flags;
}

int FE_Set_Plate_Rigid_Thresholds(const double *triple)
{
    const double *source = triple != nullptr ? triple : kDefaultThresholds;
    for (int k = 0; k < 3; ++k)
        g_thresholds[k] = source[k];
    return 1;
}

int FE_Get_Plate_Rigid_Thresholds(double *triple)
{
    if (triple == nullptr)
        return 0;
    for (int k = 0; k < 3; ++k)
        triple[k] = g_thresholds[k];
    return 1;
}

int FE_Init_Plate_Support(const FE_PLATE_LINE_ELEMENT *element, FE_PLATE_SUPPORT *support,
                          const FE_PLATE_SPRING_TENSOR *tensor, int flags)
{
    if (element == nullptr || support == nullptr || tensor == nullptr)
        return 0;
    // Turned from the line's axes into global axes in a copy, so the caller's tensor stays as it
    // was and can serve lines of other directions.
    double K[3] = {tensor->k11, tensor->k12, tensor->k22};
    FE_Rotate_Line_Tensor(K, FE_Line_Angle(&element->geometry), 1.0);
    support->k_w = tensor->k_w;
    support->K[0] = K[0];
    support->K[1] = K[1];
    support->K[2] = K[1];
    support->K[3] = K[2];
    // Stored as passed, not derived from the tensor. The stiffness and the reactions choose their
    // branches by these bits, so they have to match the tensor.
    support->flags = flags;
    return 1;
}

// Works on three 3 x 3 blocks stored by columns: the first end with itself at 0, the coupling of
// the two ends at 9, the second end with itself at 18. Deflection and rotation parts add into
// them, which is why they are cleared first; the last step packs them into 21 values.
void FE_Plate_Line_Support_Stiffness(const FE_PLATE_LINE_ELEMENT *element,
                                     const FE_PLATE_SUPPORT *support, double *out)
{
    const FE_INSTANCE *instance = &element->instance;
    double blocks[27];
    FE_Instance_Clear_Result(instance, blocks);
    const double L = element->geometry.length;
    if (support->flags & FE_SPRING_TRANSLATION) {
        const double k = support->k_w * L;
        // With k_w = 1.2e8 and L = 3, k is 3.6e8: each end gets 1.2e8 and the coupling 0.6e8.
        // Counting the coupling twice, as the full symmetric matrix does, the entries sum to k
        // again.
        if (support->flags & FE_RIGID_TRANSLATION) {
            // The linear consistent weights on the deflections only.
            blocks[0] += k / 3.0;
            blocks[18] += k / 3.0;
            blocks[9] += k / 6.0;
        } else {
            FE_Instance_Spring_Field2(instance, &k, blocks);
        }
    }
    if (support->flags & FE_SPRING_ROTATION) {
        double KL[4];
        for (int k = 0; k < 4; ++k)
            KL[k] = L * support->K[k];
        if (support->flags & FE_RIGID_ROTATION) {
            // Half of K L on each end's slopes, nothing between the ends.
            for (int node = 0; node < 2; ++node) {
                // The tensor goes on rows and columns 1 and 2, the slopes of the node; row 0 and
                // column 0 belong to the deflection and stay untouched.
                double *block = blocks + (node == 0 ? 0 : 18);
                block[1 + 3 * 1] += 0.5 * KL[0];
                block[2 + 3 * 1] += 0.5 * KL[2];
                block[1 + 3 * 2] += 0.5 * KL[1];
                block[2 + 3 * 2] += 0.5 * KL[3];
            }
        } else {
            FE_Instance_Spring_Field1(instance, KL, blocks);
        }
    }
    FE_Instance_Pack_Result(&element->instance, blocks, out);
}

int FE_Plate_Line_Support_Stiffness_Guarded(const FE_PLATE_LINE_ELEMENT *element,
                                            const FE_PLATE_SUPPORT *support, double *out)
{
    if (element == nullptr || support == nullptr || out == nullptr)
        return 0;
    FE_Plate_Line_Support_Stiffness(element, support, out);
    return 1;
}

int FE_Plate_Spring_Line_Stiffness(const FE_PLATE_LINE_ELEMENT *element,
                                   const FE_PLATE_SUPPORT *support, double *out)
{
    if (element == nullptr || support == nullptr || out == nullptr)
        return 0;
    double K6[21];
    // K6 is the 21-value matrix of a two-node line; the expansion turns it into the 78 values of
    // four nodes with twelve freedoms.
    FE_Plate_Line_Support_Stiffness(element, support, K6);
    FE_Spring_Line_Expand(K6, out);
    return 1;
}

int FE_Plate_Beam_Rigidities(double *out, double a, double b, double c, double d)
{
    if (out == nullptr)
        return 0;
    out[0] = a * c;
    out[1] = 0.0;
    out[2] = b * d;
    // fabs keeps the root real for a negative c. With a = 2, b = 3, c = 4 and d = 5 the four
    // values are 8, 0, 15 and 6.
    out[3] = b * std::sqrt(std::fabs(c));
    return 1;
}

int FE_Init_Plate_Beam(const FE_PLATE_LINE_ELEMENT *element, FE_PLATE_BEAM_SECTION *section,
                       const double *tensor, int kind)
{
    if (element == nullptr || section == nullptr || tensor == nullptr)
        return 0;
    double turned[4] = {tensor[0], tensor[1], tensor[2], tensor[3]};
    FE_Rotate_Plate_Beam_Tensor(turned, FE_Line_Angle(&element->geometry), 1.0, 1.0);
    FE_Plate_Beam_Section(section, &element->geometry, turned);
    // Has to follow FE_Plate_Beam_Section, which fills the record. Only the result values change
    // sign; section->stiffness is left as built for FE_Plate_Beam_Stiffness.
    FE_Vec_Negate(section->results, 4);
    section->kind = kind;
    return 1;
}

int FE_Plate_Beam_Stiffness(const FE_PLATE_LINE_ELEMENT *element,
                            const FE_PLATE_BEAM_SECTION *section, double *out)
{
    if (element == nullptr || section == nullptr || out == nullptr)
        return 0;
    double blocks[27];
    FE_Plate_Stiffness(&element->instance, section->stiffness, blocks);
    FE_Instance_Pack_Result(&element->instance, blocks, out);
    return 1;
}

int FE_Plate_Line2_Load(const FE_PLATE_LINE_ELEMENT *element, const double *loads, int stride,
                        double *out)
{
    if (element == nullptr || loads == nullptr || out == nullptr)
        return 0;
    double q[6], moments[6];
    FE_Line_Value_Differences(loads, stride, q, 3, 3);
    FE_Vec_Scale(element->geometry.length, q, 6);
    // Each row of q holds the transverse load and then the two moment loads, so the deflection
    // field reads from q and the slope field from q + 1, both in steps of 3. The slope part goes
    // into a scratch array first and is then added to out.
    FE_Instance_Load(&element->instance, 2, q, 3, out, 2);
    FE_Instance_Load(&element->instance, 1, q + 1, 3, moments, 2);
    FE_Vec_Accumulate(moments, out, 6);
    return 1;
}

int FE_Plate_Support_Reactions(const FE_PLATE_LINE_ELEMENT *element,
                               const FE_PLATE_SUPPORT *support, const double *freedoms,
                               int stride, double *out, int out_stride)
{
    if (element == nullptr || support == nullptr || freedoms == nullptr || out == nullptr)
        return 0;
    const FE_INSTANCE *instance = &element->instance;
    const double *u1 = freedoms, *u2 = freedoms + stride;
    const int flags = support->flags;
    if (!(flags & FE_SPRING_TRANSLATION)) {
        out[0] = 0.0;
        out[out_stride] = 0.0;
    } else if (flags & FE_RIGID_TRANSLATION) {
        // The weights 7 and 5 sum to 12, so a uniform deflection u gives -k_w u at both ends. With
        // u1 = 1 and u2 = 0 the ends get -7/12 k_w and -5/12 k_w, which together is still -k_w (u1
        // + u2).
        out[0] = -support->k_w * (7.0 * u1[0] + 5.0 * u2[0]) / 12.0;
        out[out_stride] = -support->k_w * (5.0 * u1[0] + 7.0 * u2[0]) / 12.0;
    } else {
        FE_Instance_Line_Reactions(instance, &support->k_w, freedoms, stride, out, out_stride);
    }
    if ((flags & FE_SPRING_ROTATION) && (flags & FE_RIGID_ROTATION)) {
        const double *K = support->K;
        for (int end = 0; end < 2; ++end) {
            // The weights of the rigid deflection again, mirrored for the second end; the tensor
            // is applied to the weighted slopes afterwards.
            const double wa = end == 0 ? 7.0 : 5.0, wb = end == 0 ? 5.0 : 7.0;
            const double bx = wa * u1[1] + wb * u2[1];
            const double by = wa * u1[2] + wb * u2[2];
            out[end * out_stride + 1] = -(K[0] * bx + K[1] * by) / 12.0;
            out[end * out_stride + 2] = -(K[2] * bx + K[3] * by) / 12.0;
        }
    } else {
        FE_Instance_Line_Values(instance, (flags & FE_SPRING_ROTATION) ? support->K : nullptr,
                                freedoms, stride, out + 1, out_stride);
    }
    return 1;
}

int FE_Plate_Spring_Line_Results(const FE_PLATE_LINE_ELEMENT *element,
                                 const FE_PLATE_SUPPORT *support, const double *freedoms,
                                 int stride, double *out, int out_stride)
{
    if (element == nullptr || support == nullptr || freedoms == nullptr || out == nullptr)
        return 0;
    double d[6];
    // The springs feel the jump across the line: nodes 3 and 4 minus nodes 1 and 2, packed with
    // stride 3. With w = 0.001 at node 1 and 0.003 at node 3, d[0] is 0.002.
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k < 3; ++k)
            d[3 * end + k] = freedoms[(end + 2) * stride + k] - freedoms[end * stride + k];
    const int flags = support->flags;
    FE_Instance_Line_Reactions(&element->instance,
                               (flags & FE_SPRING_TRANSLATION) ? &support->k_w : nullptr, d, 3,
                               out, out_stride);
    FE_Instance_Line_Values(&element->instance,
                            (flags & FE_SPRING_ROTATION) ? support->K : nullptr, d, 3, out + 1,
                            out_stride);
    return 1;
}

int FE_Plate_Beam_Results(const FE_PLATE_LINE_ELEMENT *element,
                          const FE_PLATE_BEAM_SECTION *section, const double *freedoms,
                          int stride, double *out, int out_stride)
{
    if (element == nullptr || freedoms == nullptr || out == nullptr)
        return 0;
    const FE_INSTANCE *instance = &element->instance;
    // The moments must stand at out + 1 before the shear force is derived from them below. With a
    // null section, the values the caller left there are used.
    if (section != nullptr)
        FE_Instance_Moments(instance, section->results, freedoms, stride, out + 1, out_stride);
    const double direction[2] = {element->geometry.xi_x, element->geometry.xi_y};
    FE_Plate_Shear_Forces_DKT(instance, direction, out + 1, out_stride, out, out_stride);
    return 1;
}

int FE_Rotate_Plate_Line_Vectors(const FE_PLATE_LINE_ELEMENT *element, double *vectors,
                                 int stride, int count)
{
    if (element == nullptr || vectors == nullptr)
        return 0;
    for (int k = 0; k < count; ++k) {
        double *v = vectors + k * stride + 1;
        FE_Line_Rotate_Vectors(&element->geometry, v, 0, 1);
        // Both components are saved first, since writing v[0] would destroy p1. A pair that reads
        // (3, 4) in the line's axes becomes (4, -3).
        const double p1 = v[0], p2 = v[1];
        v[0] = p2;
        v[1] = -p1;
    }
    return 1;
}
